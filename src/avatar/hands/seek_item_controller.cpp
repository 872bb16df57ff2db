/*
 * Moves an arm's bone handle towards a dragged item and lets it sink back afterwards. StartAction
 * remembers the item and switches the handle from Follow to Override; OnUpdate then moves it each
 * frame, and after StopAction fades its weight and returns it to `restPosition`, where it follows
 * the clips again. An item carried with both hands takes another path: its own animation opens the
 * arms, and this code does not switch the handle to Override for it.
 */
#include "avatar/hands/seek_item_controller.h"

#include "avatar/body/avatar_placeholder.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/hands/avatar_parts.h"
#include "avatar/hands/held_items.h"
#include "foundation/helpers/transform_extensions.h"
#include "items/avatars/animation_settings.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"
#include "platform/skeleton/bone_handle.h"

namespace rozized {
namespace {

using Mode = engine::BoneHandle::Mode;

// Units per second: at 60 frames a second a step is about 0.117.
constexpr float kSeekSpeed = 7;
/// How far behind the avatar an item may be for it to open both arms.
constexpr float kSeekDistanceOffset = 0.75f;
constexpr float kRightHandRestX = 1;
/// A hand that has not gone further than this lets go by half at once.
constexpr float kDistanceToReduceWeight = 1.4f;
constexpr float kReducedWeight = 0.5f;

}  // namespace

ENGINE_REGISTER(SeekItemController);

void SeekItemController::Describe(engine::Type<SeekItemController>& type) {
    type.Base<ActionBase>();
    type.Field("handle", &SeekItemController::handle).Required();
    type.Field("itemsContainer", &SeekItemController::itemsContainer).Required();
    type.Field("animationController", &SeekItemController::animationController).Wire(engine::Wiring::Nearby).Required();
    type.Field("allowPet", &SeekItemController::allowPet);
    type.Method("IsReaching", &SeekItemController::IsReaching);
}

bool SeekItemController::CanInteractWith(ItemBase& other) {
    if (!other.IsDragging() || other.IsAvatar() || itemsContainer->HasItemsInside()) return false;
    const bool atCheckout = animationController->GetAvatarState() == AvatarState::CheckoutConveyer;
    if (other.GetItemType() == ItemType::Pet && (!allowPet || atCheckout)) return false;
    return !animationController->AvatarHandsAreBlocked() && !other.GetActionOfType<INotReachedFor>() &&
           !StandsIn(other);
}

// True when the item lies in the same container that the avatar itself is in, so that arms do not
// reach for a neighbour.
bool SeekItemController::StandsIn(const ItemBase& other) const {
    return SelfItem().IsInsideContainer() && other.HasContainer(SelfItem().GetParentContainer());
}

void SeekItemController::StartAction(ItemBase& other) {
    if (other.GetItemType() == ItemType::Pet && !allowPet) return;
    item = &other;
    if (auto* carrying = AvatarItemsController::FindAnimationWithSetting<AnimationSettingHoldWithBothHands>(other)) {
        if (!StandsIn(other)) TryPlayCustomSeekAnimation(other, *carrying);
    } else if (handle->mode == Mode::Follow) {
        // Taken only when leaving Follow. A new reach during the way back keeps the first rest
        // position, not a point halfway.
        restPosition = handle->GetEntity().LocalPosition();
        handle->mode = Mode::Override;
    }
}

void SeekItemController::TryPlayCustomSeekAnimation(const ItemBase& other, AnimationData& animation) {
    AvatarItemsController& hands = animationController->GetAvatarItemsController();
    const float facing = hands.GetAvatarPlaceholder().IsFlipped() ? -1 : 1;
    // Facing right, an item 1 unit to the left gives -1, which is below -0.75, so the arms stay
    // down; at 0.5 to the left they still open. `facing` mirrors this for a flipped avatar.
    if ((other.Position().x - SelfItem().Position().x) * facing < -kSeekDistanceOffset) return;
    if (animationController->IsAnimationPlaying(animation)) return;
    // Remembered only when this hand starts the animation, so StopAction leaves alone one that was
    // already playing.
    itemAnimation = &animation;
    hands.RemoveAllHeldItems();
    animationController->PlayAnimation(&animation);
}

void SeekItemController::StopAction(ItemBase& other) {
    if (item != &other) return;
    item = nullptr;
    // The hand pose that went with the reach must not outlast it.
    animationController->SetEmptyAnimation(TrackName::OverrideHandAnimations, 0);
    if (AnimationData* animation = std::exchange(itemAnimation, nullptr)) {
        // While the item is still dragged it has merely moved out of reach, so the animation ends
        // now. Once let go, it may have landed in the hands, which is checked a frame later.
        if (other.IsDragging()) {
            animationController->StopAnimation(*animation);
        } else {
            Start(StopUnlessCaught(animation));
        }
    }
    if (restPosition.x > 0) restPosition.x = kRightHandRestX;
    if (glm::length(engine::Vec2(handle->GetEntity().LocalPosition() - restPosition)) < kDistanceToReduceWeight) {
        handle->weight = std::min(handle->weight, kReducedWeight);
    }
}

engine::Routine SeekItemController::StopUnlessCaught(engine::Ref<AnimationData> animation) {
    co_await engine::NextFrame();
    // A caught item needs the animation to go on, so it is stopped only if the hands are still
    // empty.
    if (animation && animationController->GetAvatarItemsController().GetHeldItems().empty()) {
        animationController->StopAnimation(*animation);
    }
}

void SeekItemController::SetFollowBoneMode() { handle->mode = Mode::Follow; }

void SeekItemController::OnUpdate() {
    if (handle->mode == Mode::Follow) return;
    engine::Entity& grip = handle->GetEntity();
    const float step = kSeekSpeed * engine::Time::Delta();
    if (item) {
        handle->weight = 1;
        // Only x and y come from the item; the handle keeps its depth.
        const engine::Vec3 target(engine::Vec2(item->Position()), grip.Position().z);
        TransformExtensions::SetPosition(grip, engine::MoveTowards(grip.Position(), target, step),
                                         TransformActionTag::SeekItem);
        return;
    }
    // The weight shrinks by a share of itself, to about 0.883 of its value per frame at 60 frames
    // a second. The clamp keeps it from turning negative in a long frame.
    handle->weight *= 1 - engine::Clamp01(step);
    const engine::Vec3 next = engine::MoveTowards(grip.LocalPosition(), restPosition, step);
    TransformExtensions::SetLocalPosition(grip, next, TransformActionTag::SeekItem);
    if (glm::distance(next, restPosition) < 1e-5f) SetFollowBoneMode();
}

}  // namespace rozized
