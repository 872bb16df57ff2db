/*
 * Turns the state of a clickable switch into lights, moving objects and a looping alarm sound. A
 * state changer reports a state, and OnStateChanged passes it on to the effects and, for a change
 * marked as the player's, to the sound through AlarmBase::Ring. The alarm controllers subscribe in
 * OnCreate and apply the start rule in OnStart, so they are already listening when the rule sets
 * the state. The school alarm also raises a static event, through which speakers and sprinklers
 * follow it without holding a reference to it. The alarm clock and the bell stand apart and follow
 * their own state changers.
 */
#include "rooms/alarms/alarm_controllers.h"

#include "actions/tap/click_action_state_changer.h"
#include "foundation/animation/animations_controller.h"
#include "foundation/effects/fade_blinking_effect.h"
#include "foundation/effects/shake_effect.h"
#include "foundation/scenes/scene_flow.h"
#include "foundation/sound/sound_manager.h"
#include "items/model/click_handler.h"
#include "platform/particles/particle_emitter.h"

namespace rozized {

using engine::Ref;

// The stored sound id doubles as the ringing flag, so a second call also leaves without raising
// OnRinging again. The id is stored before the event goes out, and a listener that asks IsPlaying
// sees the new sound.
void AlarmLoop::Start(AudioClipName clip, engine::Entity& blocker) {
    if (!audioSourceId.empty()) return;
    audioSourceId = SoundManager::PlaySound(clip).SetLoop().Id();
    OnRinging.Raise(blocker, true);
}

void AlarmLoop::Stop(engine::Entity& blocker) {
    // OnDisable comes through here even when the alarm was silent. The early return keeps
    // OnRinging paired: no false goes out without a true before it.
    if (audioSourceId.empty()) return;
    // The exchange clears the id while handing it over, so IsPlaying is already false when
    // OnRinging is raised.
    SoundManager::StopSound(std::exchange(audioSourceId, ""), 0.5f);
    OnRinging.Raise(blocker, false);
}

void AlarmBase::Listen(ClickActionStateChanger& changer) {
    changer.OnClickStateChanged.Add(this, &AlarmBase::OnStateChanged);
}

void AlarmBase::Ring(bool on) {
    if (on) {
        loop.Start(alarmAudioClipName, GetEntity());
    } else {
        loop.Stop(GetEntity());
    }
}

// The state is set again even when it is kept, because the controllers start their sound on a
// report with playerClicked true. This relies on SetClickState reporting a state that has not
// changed. A kept state 1 starts the ringing, and a state that is not kept becomes 0.
void AlarmBase::ApplyStartRule(ClickActionStateChanger& changer, bool keep) {
    changer.SetClickState(keep ? changer.CurrentState() : 0, true);
}

namespace {

// Without a current scene flow the answer is false, and the start rule then switches the alarm
// off.
bool CameFrom(std::initializer_list<SceneNames> scenes) {
    const ISceneFlow* flow = ISceneFlow::Current();
    if (!flow) return false;
    const SceneNames previous = flow->PreviousAreaScene();
    return std::ranges::find(scenes, previous) != scenes.end();
}

// The blinking effects are optional fields, so a null one is skipped here rather than at each
// call.
void Blink(FadeBlinkingEffect* effect, bool on) {
    if (!effect) return;
    if (on) {
        effect->StartBlinking();
    } else {
        effect->StopBlinking();
    }
}

}  // namespace

/// An alarm button under a cover that must be lifted first. It keeps ringing only for a player who comes in from the
/// market.
class AlarmButtonController : public AlarmBase {
public:
    static void Describe(engine::Type<AlarmButtonController>& type) {
        using Self = AlarmButtonController;
        type.Field("coverClickActionStateChanger", &Self::coverClickActionStateChanger).Required();
        type.Field("alarmButtonClickActionStateChanger", &Self::alarmButtonClickActionStateChanger).Required();
        type.Field("alarmButtonClickHandler", &Self::alarmButtonClickHandler).Required();
        type.Field("alarmLampSpriteRenderer", &Self::alarmLampSpriteRenderer);
        type.Field("alarmLampBlinkingEffect", &Self::alarmLampBlinkingEffect);
        type.Field("screenBlinkingEffect", &Self::screenBlinkingEffect);
        type.Field("alarmAudioClipName", &Self::alarmAudioClipName);
        type.Method("IsRinging", &Self::IsRinging);
    }

private:
    void OnCreate() override {
        if (alarmLampSpriteRenderer) alarmLampSpriteRenderer->SetActive(false);
        coverClickActionStateChanger->OnClickStateChanged.Add(this, &AlarmButtonController::OnCoverStateChanged);
        // The subscription reports later changes only, so the present state is applied by hand.
        // With the cover at state 0 the button is blocked from the start.
        OnCoverStateChanged(coverClickActionStateChanger->CurrentState(), false);
        Listen(*alarmButtonClickActionStateChanger);
        // Passing false brings the lamp and screen in line with the current state but leaves the
        // sound alone. The sound is decided by the start rule in OnStart.
        OnStateChanged(alarmButtonClickActionStateChanger->CurrentState(), false);
    }
    void OnStart() override {
        // Coming from ZozUdiZivideMain with the button at state 1, the rule sets 1 again as a
        // player's change and the sound starts. Coming from elsewhere sets 0, which stops the
        // blinking.
        ApplyStartRule(*alarmButtonClickActionStateChanger, CameFrom({SceneNames::ZozUdiZivideMain}));
    }

    // Cover states other than 0 and 1 leave the button as it was, so a state in between neither
    // frees nor blocks it.
    void OnCoverStateChanged(int state, bool) {
        if (state == 1) alarmButtonClickHandler->SetBlockClick(false);
        if (state == 0) alarmButtonClickHandler->SetBlockClick(true);
    }
    void OnStateChanged(int state, bool playerClicked) override {
        // Other states are passed over completely: blinking and sound go on as they were.
        if (state != 0 && state != 1) return;
        const bool on = state == 1;
        Blink(alarmLampBlinkingEffect, on);
        Blink(screenBlinkingEffect, on);
        // The lights follow every report of 0 or 1, but the sound follows only those marked as the
        // player's, which include the one from the start rule.
        if (playerClicked) Ring(on);
    }

    Ref<ClickActionStateChanger> coverClickActionStateChanger, alarmButtonClickActionStateChanger;
    Ref<ClickHandler> alarmButtonClickHandler;
    Ref<engine::Entity> alarmLampSpriteRenderer;
    Ref<FadeBlinkingEffect> alarmLampBlinkingEffect, screenBlinkingEffect;
};

/// The market's alarm: rings on when the player comes back from the rooms behind the market, and switches a set of
/// objects with it.
class AlarmButtonMainAreaController : public AlarmBase {
public:
    static void Describe(engine::Type<AlarmButtonMainAreaController>& type) {
        using Self = AlarmButtonMainAreaController;
        type.Field("stateChanger", &Self::stateChanger).Wire(engine::Wiring::Nearby).Required();
        type.Field("screenBlinkingEffect", &Self::screenBlinkingEffect);
        type.Field("enableObjects", &Self::enableObjects);
        type.Field("alarmAudioClipName", &Self::alarmAudioClipName);
        type.Method("IsRinging", &Self::IsRinging);
    }

private:
    void OnCreate() override {
        Listen(*stateChanger);
        // Sets the objects and the screen effect for the state found at creation, without sound.
        // OnStart may switch them off again through the start rule.
        OnStateChanged(stateChanger->CurrentState(), false);
    }
    void OnStart() override {
        // Either of these two rooms keeps the state; from another scene the alarm starts at 0.
        ApplyStartRule(*stateChanger, CameFrom({SceneNames::ZozUdiZivideSecurity, SceneNames::ZozUdiZivideFreezer}));
    }

    void OnStateChanged(int state, bool playerClicked) override {
        if (state != 0 && state != 1) return;
        const bool on = state == 1;
        for (const Ref<engine::Entity>& object : enableObjects) {
            // Entries of the list may be null and are skipped, so one missing object does not stop
            // the rest from switching.
            if (object) object->SetActive(on);
        }
        Blink(screenBlinkingEffect, on);
        if (playerClicked) Ring(on);
    }

    Ref<ClickActionStateChanger> stateChanger;
    Ref<FadeBlinkingEffect> screenBlinkingEffect;
    std::vector<Ref<engine::Entity>> enableObjects;
};

void SchoolAlarmController::Describe(engine::Type<SchoolAlarmController>& type) {
    using Self = SchoolAlarmController;
    type.Field("clickActionStateChanger", &Self::clickActionStateChanger).Wire(engine::Wiring::Nearby).Required();
    type.Field("onButton", &Self::onButton);
    type.Field("offButton", &Self::offButton);
    type.Field("alarmAudioClipName", &Self::alarmAudioClipName);
    type.Method("IsRinging", &Self::IsRinging);
}

void SchoolAlarmController::OnCreate() {
    // The rooms are kept as enum names because OnStart compares text. A new school room must be
    // added here, or entering from it switches the alarm off.
    blockResetForScene = {
        engine::EnumName(SceneNames::ZarazivOzevArtsClass), engine::EnumName(SceneNames::ZarazivOzevCafeteria),
        engine::EnumName(SceneNames::ZarazivOzevFirstFloor), engine::EnumName(SceneNames::ZarazivOzevScienceClassroom),
        engine::EnumName(SceneNames::ZarazivOzevSecondFloor)};
    Listen(*clickActionStateChanger);
}

// This looks at PreviousScene, while the other two alarms look at PreviousAreaScene through
// CameFrom. The result goes to the same start rule, whose report brings the buttons, listeners and
// sound up to date.
void SchoolAlarmController::OnStart() {
    const ISceneFlow* flow = ISceneFlow::Current();
    const std::string previous = flow ? engine::EnumName(flow->PreviousScene()) : "";
    ApplyStartRule(*clickActionStateChanger,
                   std::ranges::find(blockResetForScene, previous) != blockResetForScene.end());
}

void SchoolAlarmController::OnStateChanged(int state, bool playerClicked) {
    // Reports not marked as the player's change nothing here. That is why OnCreate applies no
    // state by hand and the first update comes from the start rule.
    if (!playerClicked) return;
    // Raised first, so speakers and sprinklers react before the buttons swap and the sound starts
    // or stops.
    OnAlarmStateChanged.Raise(state);
    if (offButton) offButton->SetActive(state == 0);
    if (onButton) onButton->SetActive(state != 0);
    // Any state but 0 counts as ringing here, as it does for the button above.
    Ring(state != 0);
}

/// A loudspeaker of the school that calls out while the alarm rings.
class AnnouncementSpeakerController : public engine::Component {
public:
    static void Describe(engine::Type<AnnouncementSpeakerController>& type) {
        using Self = AnnouncementSpeakerController;
        type.Field("animationsController", &Self::animationsController).Wire(engine::Wiring::Children).Required();
        type.Field("onAnimation", &Self::onAnimation);
        type.Field("offAnimation", &Self::offAnimation);
    }

private:
    void OnCreate() override {
        // Subscribed in OnCreate because the alarm can raise this event as early as its own
        // OnStart. A later subscription could miss that first state.
        SchoolAlarmController::OnAlarmStateChanged.Add(this, &AnnouncementSpeakerController::OnAlarmStateChanged);
    }
    // Only 1 and 0 pick a clip; with another state the current animation goes on.
    void OnAlarmStateChanged(int state) {
        if (state == 1) animationsController->SetAnimation(onAnimation).SetLoop();
        if (state == 0) animationsController->SetAnimation(offAnimation).SetLoop();
    }

    Ref<AnimationsController> animationsController;
    std::string onAnimation = "on", offAnimation = "off";
};

/// A sprinkler in the ceiling that rains while the school's alarm rings.
class FireSprinklerController : public engine::Component {
public:
    static void Describe(engine::Type<FireSprinklerController>& type) {
        type.Field("sprinklerParticles", &FireSprinklerController::sprinklerParticles)
            .Wire(engine::Wiring::Children)
            .Required();
    }

private:
    void OnCreate() override {
        SchoolAlarmController::OnAlarmStateChanged.Add(this, &FireSprinklerController::OnAlarmStateChanged);
    }
    // Follows the same two states as the speakers, so both change together on one report from the
    // alarm.
    void OnAlarmStateChanged(int state) {
        if (state == 1) sprinklerParticles->Play();
        if (state == 0) sprinklerParticles->Stop();
    }

    Ref<engine::ParticleEmitter> sprinklerParticles;
};

/// Shakes while it is switched on.
class AlarmClockController : public engine::Component {
public:
    static void Describe(engine::Type<AlarmClockController>& type) {
        type.Field("stateChanger", &AlarmClockController::stateChanger).Wire(engine::Wiring::Nearby).Required();
        type.Field("shakeEffect", &AlarmClockController::shakeEffect).Wire(engine::Wiring::Nearby).Required();
    }

private:
    // Subscribes first and then applies the current state, so a clock that is already on shakes
    // without waiting for a click. Any state but 0 counts as on.
    void OnStart() override {
        stateChanger->OnClickStateChanged.Add(
            this, [this](int state, bool) { shakeEffect->SetShakeActiveState(state != 0); });
        shakeEffect->SetShakeActiveState(stateChanger->CurrentState() != 0);
    }

    Ref<ClickActionStateChanger> stateChanger;
    Ref<ShakeEffect> shakeEffect;
};

/// The school bell shakes while it rings.
class SchoolBellController : public engine::Component {
public:
    static void Describe(engine::Type<SchoolBellController>& type) {
        type.Field("clickActionStateChanger", &SchoolBellController::clickActionStateChanger)
            .Wire(engine::Wiring::Nearby)
            .Required();
        type.Field("shakeEffect", &SchoolBellController::shakeEffect).Wire(engine::Wiring::Nearby).Required();
    }

private:
    void OnCreate() override {
        // Two separate tests instead of state != 0: a state other than 0 and 1 leaves the shaking
        // as it is, unlike in the alarm clock.
        clickActionStateChanger->OnClickStateChanged.Add(this, [this](int state, bool) {
            if (state == 1) shakeEffect->SetShakeActiveState(true);
            if (state == 0) shakeEffect->SetShakeActiveState(false);
        });
    }

    Ref<ClickActionStateChanger> clickActionStateChanger;
    Ref<ShakeEffect> shakeEffect;
};

ENGINE_REGISTER(AlarmButtonController);
ENGINE_REGISTER(AlarmButtonMainAreaController);
ENGINE_REGISTER(SchoolAlarmController);
ENGINE_REGISTER(AnnouncementSpeakerController);
ENGINE_REGISTER(FireSprinklerController);
ENGINE_REGISTER(AlarmClockController);
ENGINE_REGISTER(SchoolBellController);

}  // namespace rozized
