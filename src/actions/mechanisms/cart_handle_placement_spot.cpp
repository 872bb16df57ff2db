/*
 * Sends a dropped avatar to a standing place beside a cart's handle and, once it has landed, puts
 * the cart in its left hand. StartAction records the approach, sets the place by the way the cart
 * faces and starts the move; OnArrived ends the approach and hands over the cart. A new drag
 * before that ends the approach without a handover. The list of approaches is static, so all
 * handles share it and refuse an avatar that is already on its way to one of them.
 */
#include "actions/mechanisms/cart_handle_placement_spot.h"

#include "avatar/body/flip_on_drag_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/saving/savable_avatar.h"
#include "foundation/helpers/transform_extensions.h"
#include "items/drag/drag_controller.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "items/placement/placement_base.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(CartHandlePlacementSpot);

void CartHandlePlacementSpot::Describe(Type<CartHandlePlacementSpot>& type) {
    type.Base<PlacementBase>();
    type.Field("placeSpot", &CartHandlePlacementSpot::placeSpot).Required();
    type.Field("visualFlipTransform", &CartHandlePlacementSpot::visualFlipTransform).Required();
}

bool CartHandlePlacementSpot::CanInteractWith(ItemBase& item) {
    // A cart that itself lies in a container has no usable handle.
    return !IsApproaching(item) && PlacementBase::CanInteractWith(item) && !SelfItem().IsInsideContainer();
}

void CartHandlePlacementSpot::StartAction(ItemBase& item) {
    auto* draggable = dynamic_cast<ItemDraggable*>(&item);
    if (!draggable || IsApproaching(item)) return;
    // Recorded before the search below begins, since CanInteractWith refuses the avatar only once
    // it is in the list.
    approaches.push_back({draggable, this});

    const bool facesRight = visualFlipTransform->LocalScale().x > 0;
    // The absolute value lets the place change sides on repeated use: from 0.5 or -0.5 alike, a
    // cart that faces right gives -0.5 and one that faces left 0.5.
    const float distance = std::abs(placeSpot->LocalPosition().x);
    TransformExtensions::SetLocalPositionX(*placeSpot, facesRight ? -distance : distance);
    if (auto* flip = item.GetEntity().GetComponentInChildren<FlipOnDragController>()) {
        facesRight ? flip->SetToDefaultOrientation(true) : flip->SetToFlipped();
    }

    item.OnItemPlaced.Add(this, [this, draggable] { OnArrived(*draggable); });
    draggable->GetDragController().OnDraggingStarted.Add(this, [this, draggable] { EndApproach(*draggable); });
    draggable->FindPlacementAtTargetPos(item.Position(), placeSpot->Position());
}

bool CartHandlePlacementSpot::IsApproaching(const ItemBase& item) {
    // Entries whose avatar or handle is gone are dropped first, or an avatar whose handle was
    // destroyed on the way would be refused by all handles from then on.
    std::erase_if(approaches, [](const Approach& each) { return !each.avatar || !each.handle; });
    return std::ranges::any_of(approaches, [&](const Approach& each) { return each.avatar == &item; });
}

void CartHandlePlacementSpot::EndApproach(ItemDraggable& avatar) {
    std::erase_if(approaches, [&](const Approach& each) { return each.avatar == &avatar; });
    avatar.OnItemPlaced.RemoveAll(this);
    avatar.GetDragController().OnDraggingStarted.RemoveAll(this);
}

void CartHandlePlacementSpot::OnArrived(ItemDraggable& item) {
    // The approach ends before the checks, so that an arrival that yields no cart still frees the
    // avatar and removes both listeners.
    EndApproach(item);
    auto* avatar = dynamic_cast<SavableAvatar*>(item.GetSavableItem());
    auto* cart = dynamic_cast<ItemDraggable*>(&SelfItem());
    // The cart may have been picked up or put away since the approach began; the avatar then just
    // stays where it landed.
    if (!avatar || !cart || cart->IsDragging() || cart->IsInsideContainer()) return;
    AvatarItemsController& hands = avatar->GetItemController();
    hands.RemoveAllHeldItems();
    hands.RemoveStylingItemsWithAnimations();
    hands.AddItemToHand(*cart, AnimatedBodyPart::LeftArm);
}

void CartHandlePlacementSpot::OnCreate() {
    PlacementBase::OnCreate();
    // What is placed in the spot's own container leaves it at once, so the handle does not stay
    // occupied.
    objectContainer->OnItemPlaced.Add(this, [this](ItemBase& item) { objectContainer->RemoveItem(item); });
}

}  // namespace rozized
