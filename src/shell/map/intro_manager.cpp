/*
 * Plays one timeline forwards from title to map and steps it backwards for the return. Either way
 * the state becomes Transition at once, which turns off input on both canvas groups, and a delayed
 * call sets the final state when the timeline's time is up. The speed has to be above zero, as it
 * divides the duration and moves the backward loop.
 */
#include "shell/map/intro_manager.h"

#include "platform/core/time.h"
#include "platform/motion/timeline.h"
#include "platform/ui/ui_group.h"

namespace rozized {

ENGINE_REGISTER(IntroManager);

void IntroManager::Describe(engine::Type<IntroManager>& type) {
    type.Field("speed", &IntroManager::speed);
    type.Field("timeline", &IntroManager::timeline).Required().Wire(engine::Wiring::Self);
    type.Field("introCanvasGroup", &IntroManager::introCanvasGroup).Required();
    type.Field("mapCanvasGroup", &IntroManager::mapCanvasGroup).Required();
    type.Method("State", &IntroManager::State);
}

void IntroManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    // Yields the old flag and sets it in one step. The flag is static, so the first scene of a run
    // opens at time 0 and later ones at the timeline's end.
    const bool skipTitle = std::exchange(hasShownIntro, true);
    timeline->Seek(skipTitle ? timeline->Duration() : 0);
    SetState(skipTitle ? IntroState::Map : IntroState::Intro);
}

void IntroManager::SetState(IntroState newState) {
    state = newState;
    // Listeners that ask State() already see the new value, but the canvas groups change only
    // after they have run.
    OnIntroStateChanged.Raise(newState);
    introCanvasGroup->interactable = introCanvasGroup->blocksInput = newState == IntroState::Intro;
    mapCanvasGroup->interactable = mapCanvasGroup->blocksInput = newState == IntroState::Map;
}

void IntroManager::StartSequenceToMap() {
    // A backward run still in progress would keep seeking against the forward play.
    Stop(reverseCoroutine);
    SetState(IntroState::Transition);
    timeline->Play(speed);
    ChangeStateAfterSequence(IntroState::Map);
}

void IntroManager::StartSequenceToIntro() {
    Stop(reverseCoroutine);
    SetState(IntroState::Transition);
    reverseCoroutine = Start(PlayBackwards());
    ChangeStateAfterSequence(IntroState::Intro);
}

void IntroManager::ChangeStateAfterSequence(IntroState newState) {
    // Turning round midway must not let the earlier delay set its state. A timeline of 4 seconds
    // at speed 2 ends after 2.
    sequenceEnd.Cancel();
    sequenceEnd = engine::Tween::Delay(this, timeline->Duration() / speed, [this, newState] { SetState(newState); });
}

engine::Routine IntroManager::PlayBackwards() {
    timeline->Pause();
    for (float time = timeline->Duration(); time > 0;) {
        time -= engine::Time::Delta() * speed;
        // The last step usually overshoots zero, so it is held at the start.
        timeline->Seek(std::max(time, 0.0f));
        co_await engine::NextFrame();
    }
}

}  // namespace rozized
