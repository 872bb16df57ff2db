/*
 * Four independent components that react to the events of a container or a placement: destroying
 * what goes in, switching off its interactions, drawing it through a mask, or playing particles.
 * Each subscribes in OnCreate and none calls another. The interaction and mask components work
 * with pairs of events, where the handler for removal takes back what the one for placement did.
 */
#include "foundation/motion/position_recorder.h"
#include "items/model/item_base.h"
#include "items/model/item_sprite_renderers_original.h"
#include "items/model/items_container.h"
#include "items/placement/placement_base.h"
#include "platform/particles/particle_emitter.h"
#include "platform/render/sprite_renderer.h"

// Components that follow what is put into a container. They listen from their creation, so as to hear of the items
// that the save system restores too.
namespace rozized {

using namespace engine;

/// Swallows whatever is put in, after a move if it has one.
class DestroyOnPlacement : public Component {
public:
    static void Describe(Type<DestroyOnPlacement>& type) {
        type.Field("placementContainer", &DestroyOnPlacement::container).Wire(Wiring::Nearby).Required();
        type.Field("objectMoveAnim", &DestroyOnPlacement::objectMoveAnim);
    }

private:
    void OnCreate() override {
        // Reacts to the start of a placement, so the item need not have come to rest.
        container->OnItemPlacementStart.Add(this, [this](ItemBase& item, bool) { Swallow(item); });
        if (objectMoveAnim) objectMoveAnim->SetToInitial();
    }

    void Swallow(ItemBase& item) {
        // Comes before both ways of destroying, so that what is stacked on the item is let go
        // while the item still exists.
        item.DropStackedItems();
        if (!objectMoveAnim) return item.DestroyItem(true);
        objectMoveAnim->AnimateToTarget([this] {
            // Everything inside at the end of the move is destroyed, including items that arrived
            // during it. The item itself is not captured, so it may be gone by then. The loop runs
            // over a copy because destroying an item can change the container's own list.
            for (ItemBase* inside : container->GetItemsCopy()) inside->DestroyItem(true);
            objectMoveAnim->SetToInitial();
        });
    }

    Ref<ItemsContainer> container;
    Ref<PositionRecorder> objectMoveAnim;
};

/// What rests in the container takes part in no interactions.
class DisableItemOverlapController : public Component {
public:
    static void Describe(Type<DisableItemOverlapController>& type) {
        type.Field("container", &DisableItemOverlapController::container).Wire(Wiring::Nearby).Required();
    }

private:
    void OnCreate() override {
        container->OnItemPlaced.Add(this,
                                    [](ItemBase& item) { item.SetDisableState(ItemDisableType::DisableInteractions); });
        // The counterpart of the state set above; without it an item would stay out of play after
        // it was taken out.
        container->OnItemRemoved.Add(this, [](ItemBase& item) { item.EnableItem(); });
    }

    Ref<ItemsContainer> container;
};

/// Draws what is in the container, at any depth, through a mask.
class MaskOnPlacementController : public Component {
public:
    static void Describe(Type<MaskOnPlacementController>& type) {
        type.Field("maskInteractionType", &MaskOnPlacementController::maskInteractionType);
        type.Field("container", &MaskOnPlacementController::container).Wire(Wiring::Nearby).Required();
        type.Field("maskObject", &MaskOnPlacementController::maskObject).Required();
    }

private:
    void OnCreate() override {
        container->OnItemPlacedToChain.Add(this, [this](ItemBase& item) { SetMask(item, maskInteractionType); });
        // Leaving sets None, not whatever value a picture had before it came in.
        container->OnItemRemovedFromChain.Add(this, [this](ItemBase& item) { SetMask(item, MaskInteraction::None); });
    }
    // A container that starts empty has raised no event yet, so the mask object is brought in line
    // here.
    void OnStart() override { UpdateMaskObject(); }

    void SetMask(ItemBase& item, MaskInteraction interaction) {
        // The items connected to this one are treated with it, so a pile that moves as a whole
        // changes its mask as a whole.
        for (const ItemBase* each : item.GetAllConnectedItemsHashSet()) {
            const ItemSpriteRenderersOriginal* pictures = each->GetItemSpriteRenderers();
            // Items without a set of pictures are passed over, and so are empty entries within a
            // set.
            if (!pictures) continue;
            for (SpriteRenderer* picture : pictures->SpriteRenderers()) {
                if (picture) picture->SetMaskInteraction(interaction);
            }
        }
        UpdateMaskObject();
    }
    // The mask object is active exactly when the container held something at the last update, so
    // each change of the content has to end with this call.
    void UpdateMaskObject() { maskObject->SetActive(container->HasItemsInside()); }

    MaskInteraction maskInteractionType = MaskInteraction::VisibleInsideMask;
    Ref<ItemsContainer> container;
    Ref<Entity> maskObject;
};

// Plays the particles whenever the placement reports an item as placed. It listens to the
// placement, where the components above listen to a container, and makes no use of the item.
class OnItemPlacementParticlesController : public Component {
public:
    static void Describe(Type<OnItemPlacementParticlesController>& type) {
        type.Field("placement", &OnItemPlacementParticlesController::placement).Wire(Wiring::Nearby).Required();
        type.Field("particles", &OnItemPlacementParticlesController::particles).Wire(Wiring::Nearby).Required();
    }

private:
    void OnCreate() override {
        placement->OnItemPlaced.Add(this, [this] { particles->Play(); });
    }

    Ref<PlacementBase> placement;
    Ref<ParticleEmitter> particles;
};

ENGINE_REGISTER(DestroyOnPlacement);
ENGINE_REGISTER(DisableItemOverlapController);
ENGINE_REGISTER(MaskOnPlacementController);
ENGINE_REGISTER(OnItemPlacementParticlesController);

}  // namespace rozized
