/*
 * Swallows items into a bin and throws them out again on a click. An item placed inside shrinks
 * and is then switched off, though it stays in the container. ThrowOut takes items from the end of
 * that container, switches them on, restores their scale and sends them to a random point in a
 * return area. Avatars are sent out the same way as soon as they are dropped in.
 */
#include "rooms/bins/trash_bin_controller.h"

#include "foundation/sound/sound_manager.h"
#include "items/drag/item_draggable.h"
#include "items/interactions/overlap_interaction.h"
#include "items/model/click_pointer_events.h"
#include "items/model/items_container.h"
#include "items/placement/placement_base.h"

namespace rozized {

using engine::Ref;

ENGINE_REGISTER(TrashBinController);

void TrashBinController::ClickableColliders::Describe(engine::Type<ClickableColliders>& type) {
    type.Field("clickPointerEvents", &ClickableColliders::clickPointerEvents).Required();
    type.Field("throwOutAmount", &ClickableColliders::throwOutAmount);
}

void TrashBinController::ReturnArea::Describe(engine::Type<ReturnArea>& type) {
    type.Field("leftPoint", &ReturnArea::leftPoint).Required();
    type.Field("rightPoint", &ReturnArea::rightPoint).Required();
}

void TrashBinController::Describe(engine::Type<TrashBinController>& type) {
    using Self = TrashBinController;
    type.Field("scaleDuration", &Self::scaleDuration);
    type.Field("container", &Self::container).Wire(engine::Wiring::Children).Required();
    type.Field("placement", &Self::placement).Wire(engine::Wiring::Children).Required();
    type.Field("overlap", &Self::overlap).Required();
    type.Field("clickableColliders", &Self::clickableColliders);
    type.Field("returnAreas", &Self::returnAreas).Required();
}

void TrashBinController::OnCreate() {
    // The scale is handled here instead: it shrinks on the way in, and ThrowOut resets it.
    placement->SetModifyScale(false);
    container->OnItemPlacementStart.Add(this, &TrashBinController::OnItemPlacementStart);
    for (const ClickableColliders& part : clickableColliders) {
        // Copied for the callback, so each clickable part keeps its own amount.
        const int amount = part.throwOutAmount;
        part.clickPointerEvents->OnPointerClickActions.Add(
            this, [this, amount](const engine::PointerEvent&) { ThrowOut(amount); });
    }
}

engine::Vec2 TrashBinController::RandomReturnPosition() const {
    // With no return area the bin's own position serves as the target.
    if (returnAreas.empty()) return engine::Vec2(Position());
    const ReturnArea& area = returnAreas[engine::Random::Index(returnAreas.size())];
    const engine::Vec3 a = area.leftPoint->Position(), b = area.rightPoint->Position();
    // The two points may be given in either order. From (5, 1) and (2, 3) comes an x between 2 and
    // 5 and a y between 1 and 3.
    return {engine::Random::Range(std::min(a.x, b.x), std::max(a.x, b.x)),
            engine::Random::Range(std::min(a.y, b.y), std::max(a.y, b.y))};
}

void TrashBinController::OnItemPlacementStart(ItemBase& item, bool onSceneStart) {
    // Goes through the connected items too, so an avatar that is attached to a dropped object is
    // sent out while the object stays.
    for (ItemBase* connected : item.GetAllConnectedItems()) {
        if (!connected->IsAvatar()) continue;
        if (auto* avatar = dynamic_cast<ItemDraggable*>(connected))
            avatar->FindPlacementAtTargetPos(engine::Vec2(avatar->Position()), RandomReturnPosition());
    }
    OnItemPlacedToTrashBin.Raise(item);
    // An avatar dropped in by itself has just been thrown out again, and stays as it is.
    if (!container->Contains(item)) return;
    // Items restored with the scene disappear at once, without sound or shrinking.
    if (onSceneStart) return item.GetEntity().SetActive(false);
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_TrashCanUse, GetEntity());
    const Ref<ItemBase> swallowed(&item);
    const Ref<ItemsContainer> bin = container;
    item.AnimateScale(engine::Vec2(0), scaleDuration, engine::Ease::InQuad, [swallowed, bin] {
        // The item may have been destroyed or thrown out while it shrank. Without the Contains
        // check, one already back in the room would be switched off there.
        if (swallowed && bin && bin->Contains(*swallowed)) swallowed->GetEntity().SetActive(false);
    });
}

void TrashBinController::ThrowOut(int amount) {
    if (placement->BlockInteraction() || amount <= 0) return;
    for (int i = 0; i < amount && container->HasItemsInside(); ++i) {
        // The last item in the container comes out first.
        ItemBase* last = container->GetItems().back();
        // Empty entries are cleared away before the next pass looks at the end of the list again.
        if (!last) {
            container->RemoveNullItems();
            continue;
        }
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_TrashCanTakeOut, GetEntity());
        // The overlap is blocked just while the item looks for its new place, since it sets out
        // from where it lay in the bin.
        overlap->SetBlockInteraction(true);
        // Undoes both effects of being swallowed: the item was switched off and shrunk to 0.
        last->GetEntity().SetActive(true);
        last->ResetScale();
        if (auto* draggable = dynamic_cast<ItemDraggable*>(last))
            draggable->FindPlacementAtTargetPos(engine::Vec2(draggable->Position()), RandomReturnPosition());
        overlap->SetBlockInteraction(false);
        OnItemsRemoved.Raise(amount);
    }
}

}  // namespace rozized
