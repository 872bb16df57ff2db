/*
 * Chooses a dragged avatar's clips from the way the finger moves, plays its landing in the
 * selection bar, and fits the touch box to its pose. Drag events add to movement, which OnUpdate
 * turns into a clip and clears once the period has passed, while isDragging and canAnimate both
 * hold. Clips start through PlayDragAnimation, which gives way to item and pose animations.
 * OnCreate has to record the box before OnStart or a drag refits it.
 */
#include "avatar/animation/character_drag_animations_controller.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/animation/avatars_bar_drag.h"
#include "avatar/body/avatar_state_controller.h"
#include "avatar/body/flip_on_drag_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "items/avatars/animation_settings.h"
#include "items/drag/drag_controller.h"
#include "items/drag/item_draggable.h"
#include "items/model/click_pointer_events.h"
#include "items/placement/placement_reaction_data.h"
#include "platform/physics/collider.h"

namespace rozized {
namespace {

// In seconds, compared with summed frame times. With frames of 0.02 the sum reaches 0.06 on the
// third update, and the fourth one chooses.
constexpr float kChoicePeriod = 0.05f;
// Sideways travel within one period, in pixels.
constexpr float kSlowSwing = 2;
constexpr float kFastSwing = 120;
// How far the legs of a seated avatar hang below its seat, where a hand may lift it by them as well.
constexpr float kSeatedLegs = 2.4f;

}  // namespace

ENGINE_REGISTER(CharacterDragAnimationsController);

void CharacterDragAnimationsController::Describe(engine::Type<CharacterDragAnimationsController>& type) {
    using Self = CharacterDragAnimationsController;
    type.Field("objectToFlip", &Self::objectToFlip).Required();
    type.Field("animationController", &Self::animationController).Wire(engine::Wiring::Nearby).Required();
    type.Field("itemDraggable", &Self::itemDraggable).Wire(engine::Wiring::Parents).Required();
    type.Field("boundsCollider", &Self::boundsCollider).Required();
    type.Field("flipOnDragController", &Self::flipOnDragController).Wire(engine::Wiring::Nearby).Required();
    type.Field("clips", &Self::clips).Required();
}

// Each fit starts from these two values and not from the collider's present ones, so that fitting
// twice does not add the legs twice.
void CharacterDragAnimationsController::OnCreate() {
    boundSize = boundsCollider->Size();
    boundOffset = boundsCollider->Offset();
}

void CharacterDragAnimationsController::OnStart() {
    DragControllerBase& drag = itemDraggable->GetDragController();
    drag.OnDraggingStarted.Add(this, &CharacterDragAnimationsController::OnDraggingStarted);
    drag.OnDraggingStopped.Add(this, [this] { isDragging = false; });
    for (const auto& part : itemDraggable->GetClickPointerEvents()) {
        part->OnDragActions.Add(this, &CharacterDragAnimationsController::OnDrag);
    }
    itemDraggable->OnItemPlaced.Add(this, &CharacterDragAnimationsController::OnItemPlaced);
    AvatarStateController& states = animationController->GetSavableAvatar().GetAvatarStateController();
    states.OnStateChanged.Add(this, [this](AvatarState) { FitBoundsToPose(); });
    FitBoundsToPose();
    if (IsAvatarInsideContainer()) objectToFlip->SetLocalScale(AVATAR_SCALE_IN_CONTAINER);
    // An avatar that is taken from a shelf is made in mid-drag.
    if (drag.IsDragging()) OnDraggingStarted();
}

void CharacterDragAnimationsController::OnDraggingStarted() {
    // Back to full size, with the facing kept in the sign: an x of -0.85 becomes -1, while y and z
    // become 1.
    objectToFlip->SetLocalScale({engine::Sign(objectToFlip->LocalScale().x), 1, 1});
    lying = false;
    boundsCollider->SetSize(boundSize);
    boundsCollider->SetOffset(boundOffset);
    animationController->OnDragStart();
    const engine::PlaybackPtr opening = PlayDragAnimation(DragAnimationName::DragMiddle);
    // Null means that no opening clip was started. There is then no completion to wait for, so
    // choosing may begin at once.
    canAnimate = !opening;
    if (opening) opening->OnComplete.Add(this, [this] { canAnimate = true; });
    movement = {};
    isDragging = true;
    if (IsAvatarInsideContainer()) {
        // The bar closes up on the place that the avatar leaves as it is lifted out of it.
        IAvatarsBarDrag::Current()->CloseUpBehind(animationController->GetSavableAvatar());
    }
}

// The distance adds up sizes while the rise keeps its sign: 10 up and then 12 down give a distance
// of 22 and a rise of -2. Of the sideways steps only the latest is kept, as the direction of the
// swing.
void CharacterDragAnimationsController::OnDrag(const engine::PointerEvent& event) {
    movement.lastStepX = event.delta.x;
    movement.rise += event.delta.y;
    movement.distance += glm::abs(event.delta);
}

void CharacterDragAnimationsController::OnUpdate() {
    if (!isDragging || !canAnimate) return;
    if (movement.duration <= kChoicePeriod) {
        movement.duration += engine::Time::Delta();
        return;
    }
    PlayDragAnimation(ChooseAnimation());
    movement = {};
}

// Mainly vertical travel goes by the sign of the rise, other travel by its sideways distance. With
// 50 sideways, 10 vertical, an x scale of 1 and a last step of -4, the product is negative and
// gives DragSide03; an x scale of -1 gives DragSide01. A finger at rest leaves zeros, which end at
// DragMiddle.
DragAnimationName CharacterDragAnimationsController::ChooseAnimation() const {
    using enum DragAnimationName;
    if (movement.distance.x < movement.distance.y) return movement.rise > 0 ? DragUp : DragDown;
    if (movement.distance.x > kFastSwing) return DragSide02;
    if (movement.distance.x <= kSlowSwing) return DragMiddle;
    return objectToFlip->LocalScale().x * movement.lastStepX < 0 ? DragSide03 : DragSide01;
}

// Returns null when another animation has precedence, when the clip is already the current one, or
// when the track does not take it. The lower pose does not count as busy for a seated avatar, so
// it can still dangle.
engine::PlaybackPtr CharacterDragAnimationsController::PlayDragAnimation(DragAnimationName name) {
    AnimationController& animations = *animationController;
    const bool busy =
        animations.IsAnimationPlaying(TrackName::Item) || animations.IsAnimationPlaying(TrackName::PoseBody) ||
        animations.IsAnimationPlaying(TrackName::PoseUpper) ||
        (animations.IsAnimationPlaying(TrackName::PoseLower) && animations.GetAvatarState() != AvatarState::Sit);
    const bool landing = name == DragAnimationName::DragDrop;
    if (busy || animations.IsPersistentAnimationPlaying()) {
        // Something may have started in mid-air; the dangling must end all the same.
        if (landing) OnDropCompleted();
        return nullptr;
    }
    if (name == currentDragAnimation) return nullptr;
    if (!landing) currentDragAnimation = name;

    const engine::PlaybackPtr entry = animations.TrySetAnimation(TrackName::Dragging, clips.At(name), !landing);
    if (!entry) return nullptr;
    entry->mixDuration = AnimationController::ANIM_MIX_DURATION;
    if (landing) entry->OnComplete.Add(this, &CharacterDragAnimationsController::OnDropCompleted);
    return entry;
}

// Reached when the landing clip completes, or straight from PlayDragAnimation when something else
// keeps the landing from playing.
void CharacterDragAnimationsController::OnDropCompleted() {
    animationController->AddEmptyAnimation(TrackName::Dragging);
    animationController->TryUnPauseAnimations();
}

void CharacterDragAnimationsController::OnItemPlaced(const PlacementReactionData& data) {
    if (data.CharacterState == AvatarState::CheckoutConveyer) flipOnDragController->SetToDefaultOrientation(true);
    if (data.CharacterState != AvatarState::AvatarSelection) return;

    AvatarItemsController& hands = animationController->GetAvatarItemsController();
    // The item's animation has usually been stopped by now, so the item is asked as well.
    const auto staysOutside = [](ItemBase* item) {
        return item->HasAnimationWithSettingOfType<AnimationSettingDropItemFromCharacterSelection>();
    };
    if (animationController->IsPlayingAnimationOfType<AnimationSettingDropItemFromCharacterSelection>() ||
        std::ranges::any_of(hands.GetHeldItems(), staysOutside)) {
        hands.DropHeldItems();
        // This comes before the landing, because PlayDragAnimation counts a playing item track as
        // busy and would then skip the clip.
        animationController->StopAnimation(TrackName::Item);
    }
    PlayDragAnimation(DragAnimationName::DragDrop);
    flipOnDragController->SetToDefaultOrientation(true);
    objectToFlip->SetLocalScale(AVATAR_SCALE_IN_CONTAINER);
}

void CharacterDragAnimationsController::OnAnimationStarted(AnimationData& data) {
    if (!IsPoseTrack(data.TrackName)) return;
    lying = !data.VerticalRotation;
    FitBoundsToPose();
}

// Lying takes precedence over sitting. For a seated avatar the box grows by 2.4 and its centre
// drops by 1.2, so the top edge stays put: a height of 6 at offset 1 spans -2 to 4, and becomes
// 8.4 at -0.2, spanning -4.4 to 4.
void CharacterDragAnimationsController::FitBoundsToPose() {
    if (lying) {
        boundsCollider->SetSize({boundSize.y, 2 * boundSize.x});
        boundsCollider->SetOffset(boundOffset);
    } else if (animationController->GetAvatarState() == AvatarState::Sit) {
        boundsCollider->SetSize({boundSize.x, boundSize.y + kSeatedLegs});
        boundsCollider->SetOffset({boundOffset.x, boundOffset.y - kSeatedLegs / 2});
    } else {
        boundsCollider->SetSize(boundSize);
        boundsCollider->SetOffset(boundOffset);
    }
}

bool CharacterDragAnimationsController::IsAvatarInsideContainer() const {
    const IAvatarsBarDrag* bar = IAvatarsBarDrag::Current();
    return bar && bar->IsShowingAvatars() && IsAvatarInsideContainer(GetEntity());
}

bool CharacterDragAnimationsController::IsAvatarInsideContainer(const engine::Entity& avatar) {
    // The bound itself is outside: -12 gives false, -12.5 gives true.
    return avatar.Position().y < AVATAR_CONTAINER_Y_POS;
}

}  // namespace rozized
