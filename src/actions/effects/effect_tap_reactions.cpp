/*
 * Answers a tap with an effect or a report. The particle action is the one that remembers
 * something between taps: whether it runs, its timer and its sound. A second tap, the timer and a
 * cancel from outside all end in `CancelClickAction`, which resets all three. The shake, log and
 * analytics actions do their work within the tap and have nothing to cancel.
 */
#include "actions/tap/click_action_state_changer.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/effects/shake_effect.h"
#include "foundation/logging/log.h"
#include "foundation/sound/sound_manager.h"
#include "platform/assets/not_placed.h"
#include "platform/particles/particle_emitter.h"

namespace rozized {

using namespace engine;

/// One tap starts particles and a looping sound, and the next stops them.
class ClickActionPlayParticles : public ClickActionBase {
public:
    static void Describe(Type<ClickActionPlayParticles>& type) {
        type.Field("particles", &ClickActionPlayParticles::particles).Wire(Wiring::Nearby);
        type.Field("duration", &ClickActionPlayParticles::duration);
        type.Field("particlesAudioClip", &ClickActionPlayParticles::particlesAudioClip);
    }

    void ExecuteClickAction() override {
        // Sets the flag and looks at its value from before. If it was already set, this tap is the
        // stopping one, and the cancel puts the flag back to false.
        if (std::exchange(isPlaying, true)) return CancelClickAction();
        if (particles) particles->Play();
        if (duration > 0) timedStop = Tween::Delay(this, duration, [this] { CancelClickAction(); });
        // This leaves the method, so it must come after the particles and the timer, which run
        // without a clip too.
        if (particlesAudioClip == AudioClipName::None) return;
        audioSourceId = SoundManager::PlaySoundSpatial(particlesAudioClip, GetEntity()).SetLoop().Id();
    }

    void CancelClickAction() override {
        // A timer left running would cut the next run short. With a duration of 5, a start at 0
        // and a stop at 2, a new start at 3 would end at 5, after only 2 seconds.
        timedStop.Cancel();
        isPlaying = false;
        if (particles) particles->Stop();
        SoundManager::StopSound(std::exchange(audioSourceId, ""));
    }

private:
    Ref<ParticleEmitter> particles;
    /// When above 0, they stop by themselves after this many seconds.
    float duration = -1;
    AudioClipName particlesAudioClip = AudioClipName::None;
    bool isPlaying = false;
    Tween timedStop;
    std::string audioSourceId;
};

/// Shakes an object that is tapped in one particular state.
class ClickActionShake : public ClickActionBase {
public:
    static void Describe(Type<ClickActionShake>& type) {
        type.Field("stateChanger", &ClickActionShake::stateChanger).Wire(Wiring::Nearby).Required();
        type.Field("stateToAllowShake", &ClickActionShake::stateToAllowShake);
        type.Field("shakeEffect", &ClickActionShake::shakeEffect).Wire(Wiring::Nearby).Required();
    }

    void ExecuteClickAction() override {
        // The state is read at the moment of the tap; in any other state the tap does nothing
        // here.
        if (stateChanger->CurrentState() == stateToAllowShake) shakeEffect->PlayShakeEffect();
    }
    void CancelClickAction() override {}

private:
    Ref<ClickActionStateChanger> stateChanger;
    int stateToAllowShake = 0;
    Ref<ShakeEffect> shakeEffect;
};

/// A debugging aid: logs each tap.
class ClickActionLogMessage : public ClickActionBase {
public:
    static void Describe(Type<ClickActionLogMessage>& type) { type.Field("message", &ClickActionLogMessage::message); }

    // The object's name is added so that objects with the same message can be told apart.
    void ExecuteClickAction() override { Log::Message(message + " | " + Name(), Colors::lightGreen, this); }
    void CancelClickAction() override {}

private:
    std::string message = "ActionLogMessage";
};

/// Reports the first tap ever on any object with this event name.
class ClickActionSendAnalytics : public ClickActionBase {
public:
    static void Describe(Type<ClickActionSendAnalytics>& type) {
        type.Field("eventName", &ClickActionSendAnalytics::eventName).Required();
        type.Shorthand("eventName");
    }

    void ExecuteClickAction() override { ZentBeaconWrapper::SendOnceEvent({SubCategories::INTERACTIONS, eventName}); }
    void CancelClickAction() override {}

private:
    std::string eventName;
};

ENGINE_REGISTER(ClickActionPlayParticles);
ENGINE_REGISTER(ClickActionShake);
ENGINE_REGISTER(ClickActionLogMessage);
ENGINE_NOT_PLACED(ClickActionLogMessage, "a debugging aid");
ENGINE_REGISTER(ClickActionSendAnalytics);

}  // namespace rozized
