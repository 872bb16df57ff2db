#include "avatar/body/flip_on_drag_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "foundation/helpers/transform_extensions.h"
#include "items/containers/items_container.h"
#include "items/drag/drag_controller.h"
#include "items/drag/item_draggable.h"
#include "items/placement/placement_base.h"
#include "save/items/savable_avatar.h"

namespace rozized {

using namespace engine;

/// The handle of a cart. An avatar that is dropped here lands on the floor behind it and takes the cart in its hand.
class CartHandlePlacementSpot : public PlacementBase {
public:
    static void Describe(Type<CartHandlePlacementSpot>& type) {
        type.Base<PlacementBase>();
        type.Field("placeSpot", &CartHandlePlacementSpot::placeSpot).Required();
        type.Field("visualFlipTransform", &CartHandlePlacementSpot::visualFlipTransform).Required();
    }

    bool CanInteractWith(ItemBase& item) override {
        return !IsApproaching(item) && PlacementBase::CanInteractWith(item) && !SelfItem().IsInsideContainer();
    }

    void StartAction(ItemBase& item) override {
        auto* draggable = dynamic_cast<ItemDraggable*>(&item);
        if (!draggable || IsApproaching(item)) return;
        approaches.push_back({draggable, this});

        const bool facesRight = visualFlipTransform->LocalScale().x > 0;
        const float distance = std::abs(placeSpot->LocalPosition().x);
        TransformExtensions::SetLocalPositionX(*placeSpot, facesRight ? -distance : distance);
        if (auto* flip = item.GetEntity().GetComponentInChildren<FlipOnDragController>()) {
            facesRight ? flip->SetToDefaultOrientation(true) : flip->SetToFlipped();
        }

        item.OnItemPlaced.Add(this, [this, draggable] { OnArrived(*draggable); });
        draggable->GetDragController().OnDraggingStarted.Add(this, [this, draggable] { EndApproach(*draggable); });
        draggable->FindPlacementAtTargetPos(item.Position(), placeSpot->Position());
    }

    Vec2 GetPlacePos(ItemDraggable&) override { return placeSpot->Position(); }

private:
    struct Approach {
        Ref<ItemDraggable> avatar;
        Ref<CartHandlePlacementSpot> handle;
    };

    /// To any handle: the search for a place to stand must not find one again.
    static bool IsApproaching(const ItemBase& item) {
        std::erase_if(approaches, [](const Approach& each) { return !each.avatar || !each.handle; });
        return std::ranges::any_of(approaches, [&](const Approach& each) { return each.avatar == &item; });
    }

    void EndApproach(ItemDraggable& avatar) {
        std::erase_if(approaches, [&](const Approach& each) { return each.avatar == &avatar; });
        avatar.OnItemPlaced.RemoveAll(this);
        avatar.GetDragController().OnDraggingStarted.RemoveAll(this);
    }

    void OnArrived(ItemDraggable& item) {
        EndApproach(item);
        auto* avatar = dynamic_cast<SavableAvatar*>(item.GetSavableItem());
        auto* cart = dynamic_cast<ItemDraggable*>(&SelfItem());
        if (!avatar || !cart || cart->IsDragging() || cart->IsInsideContainer()) return;
        AvatarItemsController& hands = avatar->GetItemController();
        hands.RemoveAllHeldItems();
        hands.RemoveStylingItemsWithAnimations();
        hands.AddItemToHand(*cart, AnimatedBodyPart::LeftArm);
    }

    void OnCreate() override {
        PlacementBase::OnCreate();
        objectContainer->OnItemPlaced.Add(this, [this](ItemBase& item) { objectContainer->RemoveItem(item); });
    }

    static inline std::vector<Approach> approaches;
    Ref<Entity> placeSpot;
    Ref<Entity> visualFlipTransform;
};

ENGINE_REGISTER(CartHandlePlacementSpot);

}  // namespace rozized
