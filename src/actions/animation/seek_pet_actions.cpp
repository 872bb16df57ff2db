/*
 * Makes an avatar reach for a pet that comes near and hold it once it is placed. The pet's action
 * passes the start and stop of a contact on to the receiver on the avatar, which decides whether
 * the seeking animation plays. The receiver keeps the pet in followingItem to tell, when the
 * contact ends, whether it is still being dragged. Placement takes another path: OnPlaced starts
 * the holding animation on the avatar and matching clips on the pet's skeleton.
 */
#include "actions/animation/seek_pet_actions.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/body/outfit.h"
#include "avatar/hands/avatar_items_controller.h"
#include "items/drag/drag_controller.h"
#include "items/model/item_base.h"
#include "items/placement/placement_reaction_data.h"
#include "platform/skeleton/puppet.h"

namespace rozized {
namespace {

/// How far behind its middle an avatar still reaches for a pet.
constexpr float kReachBehind = 0.75f;

}  // namespace

ENGINE_REGISTER(ActionSeekPet);

void ActionSeekPet::Describe(engine::Type<ActionSeekPet>& type) {
    type.Base<ActionBase>();
    type.Field("animationData", &ActionSeekPet::animationData).Required();
    // Not marked Required, unlike the animation data, so each use of the skeleton tests it for
    // null first.
    type.Field("skeletonAnimation", &ActionSeekPet::skeletonAnimation).Wire(engine::Wiring::Children);
    type.Field("animGettingPetted", &ActionSeekPet::animGettingPetted);
    type.Field("animIdle", &ActionSeekPet::animIdle);
    type.Field("animHoldStart", &ActionSeekPet::animHoldStart);
    type.Field("animHoldIdle", &ActionSeekPet::animHoldIdle);
}

void ActionSeekPet::OnCreate() {
    ActionBase::OnCreate();
    selfItem->OnItemPlaced.Add(this, &ActionSeekPet::OnPlaced);
    // A pet without a drag controller still seeks and can be placed; it just does not go to its
    // idle clip when a drag starts.
    if (auto* drag = selfItem->GetComponent<DragController>()) {
        drag->OnDraggingStarted.Add(this, &ActionSeekPet::PlayIdleAnimation);
    }
}

bool ActionSeekPet::CanInteractWith(ItemBase& item) { return item.HasActionOfType<ActionSeekPetReceiver>(); }

void ActionSeekPet::StartAction(ItemBase& item) {
    if (auto* receiver = item.GetActionOfType<ActionSeekPetReceiver>()) receiver->TryStartSeekAnimation(*selfItem);
}

void ActionSeekPet::StopAction(ItemBase& item) {
    if (auto* receiver = item.GetActionOfType<ActionSeekPetReceiver>()) receiver->TryStopSeekAnimation();
}

void ActionSeekPet::OnPlaced(const PlacementReactionData& data) {
    // Null when the pet was not placed with an avatar or when the animation did not start. The
    // pet's clips then stay as they are.
    const engine::PlaybackPtr holding = data.avatarAnimations ? data.TryPlayAnimation(*animationData) : nullptr;
    if (!holding || !skeletonAnimation) return;
    // Starts the pet's clip at the time the avatar's has reached, which keeps the two in step:
    // with the avatar at 0.2, the pet begins at 0.2 as well. The looping hold clip is queued
    // behind it.
    skeletonAnimation->Tracks().Set(0, animHoldStart)->SetTime(holding->Time());
    skeletonAnimation->Tracks().Add(0, animHoldIdle, true);
}

void ActionSeekPet::Loop(const std::string& clip) {
    if (skeletonAnimation) skeletonAnimation->Tracks().Set(0, clip, true);
}

ENGINE_REGISTER(ActionSeekPetReceiver);

void ActionSeekPetReceiver::Describe(engine::Type<ActionSeekPetReceiver>& type) {
    type.Base<PassiveAction>();
    type.Field("animationController", &ActionSeekPetReceiver::animationController)
        .Wire(engine::Wiring::Nearby)
        .Required();
    type.Field("animationData", &ActionSeekPetReceiver::animationData).Required();
}

void ActionSeekPetReceiver::TryStartSeekAnimation(ItemBase& pet) {
    AvatarItemsController& hands = animationController->GetAvatarItemsController();
    if (animationController->GetAvatarState() == AvatarState::CheckoutConveyer || hands.HasPet()) return;
    const float facing = animationController->GetOutfit().IsFlipped() ? -1 : 1;
    // Multiplying by the facing turns the distance into "in front" or "behind". With the avatar at
    // 3 and the pet at 2, facing 1 gives -1, which is below -0.75 and refused. Flipped, the same
    // place gives 1 and is accepted.
    if ((pet.Position().x - selfItem->Position().x) * facing < -kReachBehind) return;
    if (animationController->IsAnimationPlaying(*animationData)) return;

    followingItem = &pet;
    // Comes after the refusals above, so an avatar that does not seek keeps what it holds.
    hands.RemoveAllHeldItems();
    animationController->PlayAnimation(animationData.Get(), false, false);
}

void ActionSeekPetReceiver::TryStopSeekAnimation() {
    if (animationController->GetAvatarItemsController().HasPet()) return;
    // A pet that is still dragged has merely moved away, so the animation can blend out at once.
    // One that was let go may be about to land in the hands, which takes a closer look.
    if (followingItem && followingItem->IsDragging()) {
        animationController->StopAnimation(*animationData, true, AnimationController::ANIM_MIX_DURATION);
    } else {
        Start(StopUnlessCaught());
    }
    // Can be cleared while the routine is still waiting, because the routine does not read it.
    followingItem = nullptr;
}

engine::Routine ActionSeekPetReceiver::StopUnlessCaught() {
    // Leaves a frame for the placement to put the pet into the hands before they are checked.
    co_await engine::NextFrame();
    // Any held item keeps the animation from being stopped here. The hands were emptied when the
    // seeking began, so what they hold now arrived later.
    if (animationController->GetAvatarItemsController().GetHeldItems().empty()) {
        animationController->StopAnimation(*animationData);
    }
}

}  // namespace rozized
