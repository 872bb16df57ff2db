/*
 * Moves a small set of shared markers onto the picker bubbles whose animations are playing or
 * paused. MarkerOf maps a track to its marker, and both marking paths go through it:
 * ActivateCurrentSelections rebuilds the marks for a whole page, while SetActiveIndicator changes
 * the mark of one track. Markers are reparented from bubble to bubble, never created here.
 */
#include "avatar/picker/active_animation_indicators_controller.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/picker/animation_placeholder.h"
#include "avatar/picker/animation_select_controller_ui.h"

namespace rozized {

ENGINE_REGISTER(ActiveAnimationIndicatorsController);

void ActiveAnimationIndicatorsController::Describe(engine::Type<ActiveAnimationIndicatorsController>& type) {
    using Self = ActiveAnimationIndicatorsController;
    type.Field("selectionController", &Self::selectionController).Wire(engine::Wiring::Parents).Required();
    type.Field("fullBodyIndicator", &Self::fullBodyIndicator).Required();
    type.Field("lowerBodyIndicator", &Self::lowerBodyIndicator).Required();
    type.Field("upperBodyIndicator", &Self::upperBodyIndicator).Required();
    type.Field("itemAnimationIndicator", &Self::itemAnimationIndicator).Required();
}

// An emote shares the upper body marker with the upper pose, so the two cannot be marked on
// different bubbles at once.
engine::Entity* ActiveAnimationIndicatorsController::MarkerOf(TrackName track) const {
    switch (track) {
        case TrackName::Emote:
        case TrackName::PoseUpper: return upperBodyIndicator;
        case TrackName::PoseLower: return lowerBodyIndicator;
        case TrackName::PoseBody: return fullBodyIndicator;
        case TrackName::Item: return itemAnimationIndicator;
        default: return nullptr;
    }
}

void ActiveAnimationIndicatorsController::SetActiveCategory(AnimationCategory category) {
    currentCategory = category;
    for (const auto& marker : {fullBodyIndicator, lowerBodyIndicator, upperBodyIndicator, itemAnimationIndicator}) {
        marker->SetActive(false);
    }
}

void ActiveAnimationIndicatorsController::ActivateCurrentSelections() {
    // Hides everything first, so a marker left over from the previous page stays dark unless a
    // bubble below claims it.
    SetActiveCategory(currentCategory);
    const AnimationController& animations = selectionController->GetAnimationController();
    for (const auto& bubble : selectionController->Bubbles()) {
        const AnimationData& shown = *bubble->GetAnimationData();
        const AnimationData* onTrack = animations.GetActiveAnimationData(shown.TrackName);
        // A paused animation counts only when nothing is active on its track.
        if (!onTrack) onTrack = FindAnimation(animations.PausedAnimations(), shown.TrackName);
        engine::Entity* marker = MarkerOf(shown.TrackName);
        // Compared by name, so another AnimationData object with the same name still matches.
        if (!marker || !onTrack || onTrack->AnimationName != shown.AnimationName) continue;
        marker->SetParent(&bubble->GetEntity(), engine::Keep::LocalPose);
        marker->SetActive(true);
    }
}

void ActiveAnimationIndicatorsController::SetActiveIndicator(bool active, const AnimationData& data,
                                                             engine::Entity* bubble) {
    const TrackName track = data.TrackName;
    if (IsPoseTrack(track)) selectionController->UpdateAnimationIcon(data, active);
    // A full pose or an item animation puts out both half-body markers, and a half pose or an
    // emote puts out the full-body one. Upper and lower may stay lit together.
    if (track == TrackName::PoseBody || track == TrackName::Item) {
        lowerBodyIndicator->SetActive(false);
        upperBodyIndicator->SetActive(false);
    } else if (IsPoseTrack(track) || track == TrackName::Emote) {
        fullBodyIndicator->SetActive(false);
    }
    engine::Entity* marker = MarkerOf(track);
    if (!marker) return;
    marker->SetActive(active);
    // Without a bubble the marker keeps its last parent and only its visibility changes.
    if (bubble) marker->SetParent(bubble, engine::Keep::LocalPose);
}

void ActiveAnimationIndicatorsController::OnAnimationStart(AnimationData& data) {
    selectionController->GetAnimationController().GetActiveAnimationsData().OnAnimationStart(data, currentCategory);
}

}  // namespace rozized
