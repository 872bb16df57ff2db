/*
 * Plays clips by name on the tracks of a puppet, with calls that can be chained. SetAnimation
 * picks the playback that the setters for loop, start time, duration and completion act on; it is
 * held in currentAnimation, one for the whole controller and not one per track. So call these
 * straight after SetAnimation, before another call moves on to a different track. With nothing
 * current, they do nothing.
 */
#include "foundation/animation/animations_controller.h"

namespace rozized {

ENGINE_REGISTER(AnimationsController);

void AnimationsController::Describe(engine::Type<AnimationsController>& type) {
    type.Field("puppet", &AnimationsController::puppet).Wire(engine::Wiring::Children).Required();
}

engine::Puppet& AnimationsController::GetPuppet() {
    // Falls back to the puppet on the same entity if none is wired yet. Methods that use the field
    // directly call this first.
    if (!puppet) puppet = GetComponent<engine::Puppet>();
    return *puppet;
}

AnimationsController& AnimationsController::SetAnimation(std::string_view animationName, int trackIndex,
                                                         bool dontBlend) {
    engine::TrackPlayer& tracks = GetPuppet().Tracks();
    currentAnimation = tracks.Current(trackIndex);
    // A clip still under way is not restarted, but it is already current, so chained setters still
    // change it.
    if (currentAnimation && !currentAnimation->IsComplete() && currentAnimation->Name() == animationName) return *this;

    const engine::Clip* clip = puppet->GetRig().FindClip(animationName);
    if (!clip) {
        engine::LogError(fmt::format("Animation not found: {}", animationName), this);
        // Cleared so that the setters chained after a missing clip don't alter what was playing
        // before.
        currentAnimation = nullptr;
        return *this;
    }
    if (dontBlend) {
        // With the track emptied and the pose reset, the new clip has nothing to blend from.
        tracks.Clear(trackIndex);
        puppet->GetFigure().ResetToSetupPose();
    }
    currentAnimation = tracks.Set(trackIndex, *clip);
    if (dontBlend) puppet->Advance();
    return *this;
}

void AnimationsController::SetEmptyAnimation(int trackIndex, float mixDuration) {
    const engine::PlaybackPtr playing = GetPuppet().Tracks().Current(trackIndex);
    if (!playing || !playing->IsEmpty()) puppet->Tracks().SetEmpty(trackIndex, mixDuration);
}

AnimationsController& AnimationsController::SetOnComplete(engine::Owner owner, std::function<void()> endEvent) {
    if (!currentAnimation) return *this;
    currentAnimation->OnComplete.Remove(latestCompleteSubscription);
    if (endEvent) latestCompleteSubscription = currentAnimation->OnComplete.Add(owner, std::move(endEvent));
    return *this;
}

AnimationsController& AnimationsController::SetLoop(bool loop) {
    if (currentAnimation) currentAnimation->loop = loop;
    return *this;
}

AnimationsController& AnimationsController::SetStartTime(float startTime) {
    if (currentAnimation) currentAnimation->SetTime(engine::Clamp(startTime, 0, currentAnimation->Duration()));
    return *this;
}

AnimationsController& AnimationsController::SetDuration(float duration) {
    // Zero or less can't be used as a divisor and counts as done at once: the clip jumps to its
    // end.
    if (duration <= 0) return SetStartTime(GetCurrentAnimationDuration());
    // A clip of 2 seconds asked to last 0.5 runs at 4 times its speed.
    if (currentAnimation) currentAnimation->timeScale = currentAnimation->Duration() / duration;
    return *this;
}

AnimationsController& AnimationsController::RandomizeStartTime() {
    return SetStartTime(engine::Random::Range(0.0f, GetCurrentAnimationDuration()));
}

std::string AnimationsController::GetAnimationName(int trackIndex) {
    const engine::PlaybackPtr playing = GetPuppet().Tracks().Current(trackIndex);
    return playing ? playing->Name() : "";
}

float AnimationsController::GetCurrentAnimationDuration() const {
    return currentAnimation ? currentAnimation->Duration() : 0;
}

float AnimationsController::GetAnimationDuration(std::string_view animName) {
    const engine::Clip* clip = GetPuppet().GetRig().FindClip(animName);
    return clip ? clip->duration : 0;
}

void AnimationsController::SetSkin(std::string_view skinName) {
    engine::Figure& figure = GetPuppet().GetFigure();
    // Returning early also spares the running pose, which ResetToSetupPose would wipe.
    if (figure.GetSkin() && figure.GetSkin()->Name() == skinName) return;
    figure.SetSkin(skinName);
    figure.ResetToSetupPose();
}

void AnimationsController::SetLoopGlobal(bool loop) { GetPuppet().loop = loop; }

engine::ListenerId AnimationsController::AddEventHandleCallback(engine::Owner owner, EventCallback onEventRaised) {
    return GetPuppet().Tracks().OnEvent.Add(owner, std::move(onEventRaised));
}

void AnimationsController::RemoveEventHandleCallback(engine::Owner owner) {
    GetPuppet().Tracks().OnEvent.RemoveAll(owner);
}

}  // namespace rozized
