/*
 * Puts a dropped item into a hand of the avatar, sets how it lies there, and starts what the
 * avatar does with it. A drop comes in through StartAction and food from the mouth through
 * SetItemPos; both let HandFor choose the hand and then run the base placement on that hand. The
 * container's events then start or end what goes with holding, while the placement's own
 * OnItemPlaced event starts the meal. Only SetItemPos sets `meal`, so a plain drop is held and not
 * eaten.
 */
#include "avatar/hands/hand_placement.h"

#include "avatar/body/avatar_placeholder.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/hands/avatar_parts.h"
#include "avatar/hands/held_items.h"
#include "avatar/hands/mouth_placement.h"
#include "avatar/hands/seek_items_manager.h"
#include "items/avatars/animation_settings.h"
#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "items/rotation/action_fully_rotate.h"
#include "items/rotation/action_match_avatar_direction.h"
#include "platform/skeleton/bone_anchor.h"

namespace rozized {

ENGINE_REGISTER(ActionBlockPlacementToHand);
ENGINE_REGISTER(HandPlacement);

void HandPlacement::Describe(engine::Type<HandPlacement>& type) {
    using enum engine::Wiring;
    type.Base<PlacementSpecificSpot>();
    type.Field("animationController", &HandPlacement::animationController).Wire(Nearby).Required();
    type.Field("avatarPlaceholder", &HandPlacement::avatarPlaceholder).Wire(Nearby).Required();
    type.Field("boneFollower", &HandPlacement::boneFollower).Wire(Parents).Required();
    type.Field("redirectHandPlacement", &HandPlacement::redirectHandPlacement);
    type.Field("seekItemsManager", &HandPlacement::seekItemsManager).Wire(Nearby).Required();
    type.Field("AnimatedBodyPart", &HandPlacement::bodyPart).Required();
}

void HandPlacement::OnCreate() {
    PlacementSpecificSpot::OnCreate();
    Container()->OnItemPlaced.Add(this, &HandPlacement::OnItemPlacedInHand);
    Container()->OnItemRemoved.Add(this, &HandPlacement::OnItemRemoved);
    OnItemPlaced.Add(this, &HandPlacement::PlayAnimationOnItemPlaced);
}

// Rescales the held items only when the bone's scale has moved by 1e-4 or more. While the hand is
// empty, `appliedScale` keeps its old value, so a change in that time is caught up with once an
// item is inside.
void HandPlacement::OnUpdate() {
    if (!Container()->HasItemsInside() || std::abs(appliedScale - CustomScale()) < 1e-4f) return;
    appliedScale = CustomScale();
    for (ItemBase* item : Container()->GetItemsCopy()) FixItemScale(*item);
}

bool HandPlacement::CanInteractWith(ItemBase& item) {
    if (item.IsAvatar() || item.HasActionOfType<ActionBlockPlacementToHand>()) return false;
    if (animationController->AvatarHandsAreBlocked()) return false;
    // A pet needs both hands free, so one item in either hand is enough to refuse it.
    if (item.GetItemType() == ItemType::Pet && animationController->GetAvatarItemsController().HasItem()) return false;
    if (animationController->GetAvatarState() == AvatarState::AvatarSelection &&
        item.HasAnimationWithSettingOfType<AnimationSettingDropItemFromCharacterSelection>()) {
        return false;
    }
    return PlacementSpecificSpot::CanInteractWith(item);
}

// For a left hand, an item whose two-handed animation names another arm goes to
// `redirectHandPlacement`; if it names LeftArm, the item stays. Without a redirect this hand takes
// everything. The callers run the base StartAction on the result, so the second hand does not
// redirect again and two hands that point at each other cannot loop.
HandPlacement& HandPlacement::HandFor(ItemBase& item) {
    const auto* carrying = AvatarItemsController::FindAnimationWithSetting<AnimationSettingHoldWithBothHands>(item);
    const bool passOn = item.GetItemType() == ItemType::Pet || (carrying && carrying->AnimatedBodyPart != bodyPart);
    return passOn && redirectHandPlacement ? *redirectHandPlacement : *this;
}

void HandPlacement::StartAction(ItemBase& item) {
    meal = nullptr;
    HandFor(item).PlacementSpecificSpot::StartAction(item);
}

void HandPlacement::SetItemPos(ItemBase& item) {
    HandPlacement& hand = HandFor(item);
    // The mark goes on the hand that receives the item, since it is that hand's OnItemPlaced that
    // looks for it, and it is set before the placement can raise the event.
    hand.meal = &item;
    hand.PlacementSpecificSpot::StartAction(item);
}

engine::Vec2 HandPlacement::GetPlacePos(ItemDraggable& item) {
    if (item.GetItemType() == ItemType::Pet) {
        // The hold pose moves the arm, so it is started and the follower updated before the spot's
        // position is read below. It skips the intro, and with `tryStop` false a hold that is
        // already active is not stopped.
        animationController->PlayAnimation(AnimationName::PetHold, true, false);
        boneFollower->Follow();
    }
    return engine::Vec2(placeSpot->Position()) + GetItemOffset(item, item.handPlacementPivot);
}

PlacementReactionData HandPlacement::GetPlacementReactionData(float fallDistance, bool isAvatar) {
    PlacementReactionData data = PlacementSpecificSpot::GetPlacementReactionData(fallDistance, isAvatar);
    data.avatarAnimations = animationController;
    return data;
}

void HandPlacement::FitToGrip(ItemBase& item) { AvatarItemsController::FixItemPositionInHand(&item); }

float HandPlacement::CustomScale() const { return boneFollower->GetBone()->frame.Scale().y; }

void HandPlacement::FixItemScale(ItemBase& item) const { item.GetEntity().SetLocalScale(engine::Vec3(CustomScale())); }

engine::Vec2 HandPlacement::GetItemOffset(ItemDraggable& item, HandPlacementPivot pivot) {
    // Unfolding and turning come first, because the height is measured from the collider further
    // down.
    if (auto* unfold = item.GetActionOfType<IUnfoldsWhenHeld>()) unfold->OnGetHooked();
    if (auto* rotate = item.GetActionOfType<ActionFullyRotate>()) rotate->OnHandPlacementAction();

    // With a custom offset of (1, 2), a bone scale of 0.5, a flipped avatar, a height of 4 and the
    // pivot Top, the offset goes from (0.5, 1) to (-0.5, 1) and then (-0.5, -3); an avatar scale
    // of 2 makes it (-1, -6). Bottom takes off no height, and a pivot other than Top or Bottom
    // takes off half.
    engine::Vec2 offset = item.CustomHandPlacementOffset * CustomScale();
    if (avatarPlaceholder->IsFlipped()) offset.x = -offset.x;
    const float height = item.GetBoundsCollider().GetSize(true).y;
    if (pivot != HandPlacementPivot::Bottom) offset.y -= pivot == HandPlacementPivot::Top ? height : height / 2;
    return offset * avatarPlaceholder->GetEntity().LocalScale().y;
}

void HandPlacement::OnItemPlacedInHand(ItemBase& item) {
    using StartsInHand = AnimationSettingSetAnimationOnPlacedInHand;
    AnimationData* data = AvatarItemsController::FindAnimationWithSetting<StartsInHand>(item);
    if (data && data->AnimatedBodyPart == bodyPart) {
        // The arms must follow the clips again before this one plays, or a reach still under way
        // would hold them in place.
        seekItemsManager->DisableHandOverriding();
        animationController->StopAnimation(TrackName::PoseUpper, false);
        // PlayAnimation stops an active definition by default, so one that the reach has already
        // started must not be asked for again.
        if (!animationController->IsAnimationPlaying(*data)) animationController->PlayAnimation(data);
    }
    if (auto* own = item.GetActionOfType<IHandAnimation>()) own->StartAnimation();
    if (auto* facing = item.GetActionOfType<ActionMatchAvatarDirection>()) {
        facing->SetAvatarPlaceholder(&avatarPlaceholder->GetEntity(), bodyPart);
    }
    animationController->GetCategoriesController().ResetCurrentPageID(bodyPart);
}

void HandPlacement::OnItemRemoved(ItemBase& item) {
    if (auto* facing = item.GetActionOfType<ActionMatchAvatarDirection>()) {
        facing->SetAvatarPlaceholder(nullptr, AnimatedBodyPart::LeftArm);
    }
    boneFollower->GetEntity().SetEulerAngles({});
    // No definition goes with a removal, so the reset is forced; unforced, it would depend on one
    // that changes layers.
    if (!item.IsBeingDestroyed()) animationController->GetAnimationEventsController().ResetLayers(nullptr, true);
    if (auto* own = item.GetActionOfType<IHandAnimation>()) own->StopAnimation();
}

void HandPlacement::PlayAnimationOnItemPlaced(ItemBase& item) {
    // Whatever arrives clears the mark, so a meal is eaten only if it is the next item placed
    // here.
    if (std::exchange(meal, nullptr) != &item) return;
    AvatarItemsController& hands = animationController->GetAvatarItemsController();
    AnimationData* data = MouthPlacement::GetAvailableAnimation(item, hands);
    if (!data) return;

    ItemDraggable* food = &dynamic_cast<ItemDraggable&>(item);
    if (auto* wrapped = food->GetClickActionOfType<IWrappedFood>()) {
        wrapped->Unwrap();
        // Unwrapping puts another item in the hand, so `food` is read again. The animation, the
        // picker and the grip must all get the new item, not the packet.
        food = hands.GetItemFromHand(bodyPart);
        AvatarItemsController::FixItemPositionInHand(food);
    }
    data->SetItemBase(food, animationController->AvatarId());
    animationController->GetCategoriesController().SetItemDraggable(food);
    animationController->PlayAnimation(data, false, false);
}

}  // namespace rozized
