/*
 * Accepts an item at the mouth if the avatar can eat, drink or chew it, but does not keep it.
 * StartAction clears the left hand and gives the item to `handPlacement`, which marks it as a meal
 * and, once it has arrived, asks GetAvailableAnimation here for the clip to play. The mouth itself
 * starts no animation.
 */
#include "avatar/hands/mouth_placement.h"

#include "avatar/hands/avatar_items_controller.h"
#include "avatar/hands/avatar_parts.h"
#include "avatar/hands/hand_placement.h"
#include "items/avatars/animation_settings.h"
#include "items/drag/item_draggable.h"

namespace rozized {
namespace {

bool IsAllowed(const AnimationData* data) {
    using enum AnimationName;
    constexpr std::array kAllowed{
        ItemEatingBigFull,     ItemEatingSmallFull,   ItemDrinkingFull,     ItemDrinkingBigFull,     ItemDrinkingEmpty,
        ItemBubbleGumBlueFull, ItemBubbleGumPinkFull, ItemBubbleGumRedFull, ItemBubbleGumYellowFull, ItemEatUnpack};
    return std::ranges::count(kAllowed, data->AnimationName) > 0;
}

}  // namespace

ENGINE_REGISTER(MouthPlacement);

void MouthPlacement::Describe(engine::Type<MouthPlacement>& type) {
    type.Base<PlacementBase>();
    type.Field("animationController", &MouthPlacement::animationController).Wire(engine::Wiring::Nearby).Required();
    type.Field("handPlacement", &MouthPlacement::handPlacement).Required();
}

bool MouthPlacement::CanInteractWith(ItemBase& item) {
    const AvatarItemsController& hands = animationController->GetAvatarItemsController();
    if (item.IsAvatar() || hands.HasPet() || animationController->GetAvatarState() == AvatarState::CheckoutConveyer ||
        animationController->IsPlayingAnimationOfType<AnimationSettingHoldWithBothHands>()) {
        return false;
    }
    // The hands are blocked while they let something go, which must not come straight back by way of the mouth.
    if (handPlacement->BlockInteraction() || !PlacementBase::CanInteractWith(item)) return false;
    // This test is wider than the one in GetAvailableAnimation, which goes by the list alone. An
    // item that offers only a bubble animation outside the list is accepted, but then just stays
    // in the hand.
    return std::ranges::any_of(hands.GetAvailableAnimationsFromItem(item, true), [](const AnimationData* data) {
        return IsAllowed(data) || IsBubbleAnimation(data->AnimationName);
    });
}

void MouthPlacement::StartAction(ItemBase& item) {
    AvatarItemsController& hands = animationController->GetAvatarItemsController();
    const AnimationData* playing = animationController->GetActiveAnimationData(TrackName::Item);
    // Or the last meal would still be eaten, from the floor.
    if (playing && playing->AnimatedBodyPart == AnimatedBodyPart::LeftArm) {
        animationController->StopAnimation(TrackName::Item, false, IHandsAnimations::ANIM_MIX_DURATION);
    }
    // The hand must be empty before it is given the next item. This call clears the left arm only.
    hands.RemoveItemsFromHand(AnimatedBodyPart::LeftArm);
    handPlacement->SetItemPos(item);
}

// The item's own position is returned, so the mouth does not pull it anywhere; the hand moves it.
engine::Vec2 MouthPlacement::GetPlacePos(ItemDraggable& item) { return item.Position(); }

AnimationData* MouthPlacement::GetAvailableAnimation(ItemBase& item, const AvatarItemsController& hands) {
    const AnimationList offered = hands.GetAvailableAnimationsFromItem(item, false);
    // The order of the offered animations decides, not the order of the list in IsAllowed.
    const auto found = std::ranges::find_if(offered, IsAllowed);
    return found == offered.end() ? nullptr : *found;
}

}  // namespace rozized
