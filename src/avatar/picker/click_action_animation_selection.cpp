/*
 * Opens and closes an avatar's picker on taps, and closes it on a press elsewhere or when an item
 * drag starts. All instances share activeSelection, the picker opened last, and each one reacts to
 * presses and drags only while that is its own. It is not cleared on closing, so its users also
 * check IsOpen. Ordinary closing goes through TryCloseAnimationSelection, which may refuse.
 */
#include "avatar/picker/click_action_animation_selection.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/picker/animation_select_controller_ui.h"
#include "avatar/picker/page_turning.h"
#include "foundation/sound/sound_manager.h"
#include "items/drag/item_draggable.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace rozized {
namespace {

constexpr float kOpenDuration = 0.3f;

}  // namespace

ENGINE_REGISTER(ClickActionAnimationSelection);

void ClickActionAnimationSelection::Describe(engine::Type<ClickActionAnimationSelection>& type) {
    type.Field("animationSelection", &ClickActionAnimationSelection::animationSelection)
        .Wire(engine::Wiring::Nearby)
        .Required();
}

void ClickActionAnimationSelection::OnCreate() {
    ClickActionBase::OnCreate();
    // Picking anything up closes the open picker.
    ItemDraggable::OnAnyDragStarted.Add(this, [this] {
        if (activeSelection == animationSelection) TryCloseAnimationSelection(animationSelection);
    });
}

void ClickActionAnimationSelection::ExecuteClickAction() {
    // Both early returns come before the sound, so a tap that is ignored, as during the opening or
    // closing animation, is silent.
    if (animationSelection->GetAnimationController().GetAvatarState() == AvatarState::AvatarSelection) return;
    if (animationSelection->State() != SelectionUIState::Clickable) return;
    if (animationSelection->IsOpen()) {
        TryCloseAnimationSelection(animationSelection);
    } else {
        OpenAnimationSelection();
    }
    SoundManager::PlaySound(AudioClipName::UI_MenuClick);
}

void ClickActionAnimationSelection::OpenAnimationSelection() {
    // Even one that is still opening, since nothing would close it later.
    if (activeSelection && activeSelection->IsOpen() &&
        activeSelection->State() != SelectionUIState::PlayingCloseAnimation) {
        // Called directly because TryCloseAnimationSelection refuses a picker that is not
        // Clickable, such as one still opening.
        activeSelection->DisableAnimationSelection();
    }
    activeSelection = animationSelection;
    animationSelection->OpenAnimationSelection(kOpenDuration);
}

// Does nothing for null, for a closed picker, or while the picker is opening or closing.
void ClickActionAnimationSelection::TryCloseAnimationSelection(AnimationSelectControllerUI* selection) {
    if (!selection || !selection->IsOpen() || selection->State() != SelectionUIState::Clickable) return;
    const AvatarState state = selection->GetAnimationController().GetAvatarState();
    // During a swipe the first call only ends the swipe and leaves the picker open; a later one
    // can close it. While the avatar is dragged or in AvatarSelection the swipe does not hold the
    // closing back.
    if (SwipeController::IsSwipingStarted() && state != AvatarState::Drag && state != AvatarState::AvatarSelection) {
        return SwipeController::CompleteSwipe();
    }
    selection->DisableAnimationSelection();
}

void ClickActionAnimationSelection::OnUpdate() {
    if (activeSelection == animationSelection && engine::Input::WasPrimaryPressed() && !IsClickOnAnimationSelection()) {
        TryCloseAnimationSelection(animationSelection);
    }
}

// Needs both tests: a collider on the UI layer 9 units from the middle belongs to something else,
// as the wheel reaches no further than 7, and a point within 7 units may still fall between the
// wheel's parts.
bool ClickActionAnimationSelection::IsClickOnAnimationSelection() const {
    const engine::Vec2 point = engine::Camera::Main()->ScreenToWorld(engine::Input::PrimaryPosition());
    return glm::distance(point, engine::Vec2(animationSelection->Position())) <=
               AnimationSelectControllerUI::WHEEL_RADIUS &&
           !engine::Physics::OverlapPoint(point, engine::LayerMask::Of({"UI"})).empty();
}

}  // namespace rozized
