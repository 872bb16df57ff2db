#pragma once

#include "platform/core/event.h"
#include "platform/scene/singleton_behaviour.h"
#include "platform/tween/tween.h"

namespace engine {
class Timeline;
class UiGroup;
}  // namespace engine

namespace rozized {

enum class IntroState { Intro, Map, Transition };

/// Plays the way between the title and the map. The title opens the scene only once in a run.
class IntroManager : public engine::SingletonBehaviour<IntroManager> {
public:
    static void Describe(engine::Type<IntroManager>& type);

    IntroState State() const { return state; }
    void StartSequenceToMap();
    void StartSequenceToIntro();

    /// The state that the scene opens in is set before anyone can listen.
    engine::Event<IntroState> OnIntroStateChanged;

private:
    void OnCreate() override;
    void SetState(IntroState newState);
    void ChangeStateAfterSequence(IntroState newState);
    engine::Routine PlayBackwards();

    static inline bool hasShownIntro = false;

    float speed = 2;
    engine::Ref<engine::Timeline> timeline;
    engine::Ref<engine::UiGroup> introCanvasGroup;
    engine::Ref<engine::UiGroup> mapCanvasGroup;

    IntroState state = IntroState::Intro;
    engine::Tween sequenceEnd;
    engine::RoutineHandle reverseCoroutine;
};

}  // namespace rozized
