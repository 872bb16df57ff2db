/*
 * Opens a gift box in two halves. The constructor records how the box is drawn and takes it out of
 * play, and RemoveBox later shrinks and destroys it using those recorded values. GrowIn is static
 * and shares no state with either.
 */
#include "stations/unboxing.h"

#include "foundation/sound/sound_manager.h"
#include "items/drag/item_draggable.h"
#include "items/effects/effects_manager.h"
#include "items/model/items_container.h"
#include "items/model/order_controller.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/sorting_group.h"

namespace rozized {

using namespace engine;

Unboxing::Unboxing(ItemDraggable& opened) : box(&opened) {
    // Copied before the box is switched off and leaves the game, because RemoveBox draws and
    // parents by these values afterwards.
    const OrderController& order = opened.GetOrderController();
    sortingOrder = order.GetSortingOrder();
    sortingLayer = order.GetSortingLayerID();
    container = order.CurrentContainer();
    opened.SetDisableState(ItemDisableType::DisableBoth);
    opened.DropStackedItems();
    // An open box is gone, though it still shrinks: a save meanwhile must not keep it to be opened again.
    opened.LeaveTheGame();
}

void Unboxing::RemoveBox(float duration, Ease ease, const Template<ParticleEmitter>& particles) {
    if (!box) return;
    box->GetOrderController().SetSortingOrder(sortingOrder + 1);
    // The callback holds its own Ref instead of this object, so an Unboxing may go before the
    // animation ends.
    box->AnimateScale(Vec2(0), duration, ease, [item = box] {
        if (item) item->DestroyItem();
    });
    SoundManager::PlaySound(AudioClipName::SFX_CreatedObjectAppear);

    if (!particles) return;
    ParticleEmitter& emitter = EffectsManager::SpawnParticlesForItem(*box, particles);
    // Parented to the container and not to the box, whose destruction would otherwise take the
    // particles along.
    emitter.GetEntity().SetParent(container ? &container->GetEntity() : nullptr);
    SortingGroup* group = emitter.GetEntity().GetComponent<SortingGroup>();
    if (!group) group = &emitter.GetEntity().AddComponent<SortingGroup>();
    group->SetSortingOrder(sortingOrder + 1);
    group->SetSortingLayer(SortingLayer{sortingLayer});
}

void Unboxing::GrowIn(ItemBase& item, float duration, Ease ease) {
    item.SetDisableState(ItemDisableType::DisableBoth);
    item.SetScale({0, 0});
    // The item may be destroyed while it still grows.
    item.AnimateScale(Vec2(1), duration, ease, [grown = Ref(&item)] {
        if (grown) grown->SetDisableState(ItemDisableType::None);
    });
}

}  // namespace rozized
