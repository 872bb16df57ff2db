/*
 * Runs the small devices of a room, from lamps and fans to a wall clock. Most of them follow a
 * ClickActionStateChanger: they subscribe to its change event and set objects, animations,
 * particles or sounds to match the new state. Many also apply the current state when they are
 * created, enabled or started, so that it shows without a tap; where it matters, a flag tells the
 * two cases apart. The table fan and the toilet listen to a ClickHandler instead, and the pet and
 * the clock run on timed coroutines.
 */
#include "actions/tap/click_action_state_changer.h"
#include "foundation/animation/animations_controller.h"
#include "foundation/effects/fade_effect.h"
#include "foundation/effects/rotate_around_self_effect.h"
#include "foundation/effects/shake_effect.h"
#include "foundation/helpers/transform_extensions.h"
#include "foundation/sound/sound_manager.h"
#include "items/drag/item_draggable.h"
#include "items/interactions/overlap_interaction.h"
#include "items/model/click_handler.h"
#include "items/model/items_container.h"
#include "items/placement/placement_base.h"
#include "platform/particles/particle_emitter.h"
#include "rooms/devices/clock_hands.h"
#include "rooms/devices/light_controller.h"
#include "save/components/savable_component.h"

namespace rozized {

using engine::Ref;

void LightController::Describe(engine::Type<LightController>& type) {
    type.Field("stateChanger", &LightController::stateChanger).Wire(engine::Wiring::Nearby).Required();
    type.Field("lightOnGO", &LightController::lightOnGO).Required();
    type.Field("invertLightValue", &LightController::invertLightValue);
    type.Method("IsLightOn", &LightController::IsLightOn);
}

bool LightController::IsLightOn() const { return stateChanger->CurrentState() == 0; }

void LightController::OnCreate() {
    stateChanger->OnClickStateChanged.Add(this, &LightController::Apply);
    Apply(stateChanger->CurrentState(), false);
}

// Without inversion state 0 shows the light object and state 1 hides it; with inversion both
// answers flip, so state 1 shows it.
void LightController::Apply(int state, bool) { lightOnGO->SetActive((state == 0) != invertLightValue); }

namespace {

/// Plays a looping sound of an object and stops it with a fade.
class LoopSound {
public:
    // The previous loop is stopped first: only one id is kept, and a loop whose id is overwritten
    // could no longer be stopped from here.
    void Play(AudioClipName clip, engine::Entity& at) {
        Stop();
        id = SoundManager::PlaySoundSpatial(clip, at).SetLoop().Id();
    }
    void Stop() {
        // The id is emptied as it is handed over, so a second Stop, or one before the first Play,
        // does nothing.
        if (!id.empty()) SoundManager::StopSound(std::exchange(id, ""), 0.5f);
    }

private:
    std::string id;
};

}  // namespace

/// A table fan: a tap switches it on or off, and it remembers which.
class FanController : public engine::Component, public ISavableComponent {
public:
    static constexpr const char* ANIM_ON_START = "on_start";
    static constexpr const char* ANIM_ON_LOOP = "on_loop";
    static constexpr const char* ANIM_ON_END = "on_end";

    struct FanSaveData {
        static void Describe(engine::Type<FanSaveData>& type) {
            // This string is the key in the saved JSON; under a new name the flag in existing
            // saves would no longer be found.
            type.Field("<IsOn>k__BackingField", &FanSaveData::IsOn);
        }
        bool IsOn = false;
    };

    static void Describe(engine::Type<FanController>& type) {
        using Self = FanController;
        type.Field("clickHandler", &Self::clickHandler).Wire(engine::Wiring::Children).Required();
        type.Field("rotateAroundSelfEffect", &Self::rotateAroundSelfEffect).Wire(engine::Wiring::Children);
        type.Field("animControl", &Self::animControl).Wire(engine::Wiring::Children);
        type.Method("IsOn", &Self::IsOn);
    }

    bool IsOn() const { return fanIsOn; }

    // A load may come before or after OnStart. Before it, only the flag is kept and OnStart shows
    // it; afterwards the fan is brought into line here. Without a readable record the fan stays as
    // it is.
    void LoadComponentDataFromJSON(const std::string& json) override {
        if (const auto record = ReadSavedState<FanSaveData>(json)) {
            fanIsOn = record->IsOn;
            if (started) Apply(false);
        }
    }
    std::string GetComponentDataJSON() override { return engine::ToJson(FanSaveData{fanIsOn}); }
    ComponentState IsModified() override { return ComponentState::Unknown; }

private:
    void OnCreate() override {
        clickHandler->OnClick.RemoveAll(clickHandler.Get());
        clickHandler->OnClick.Add(this, [this] {
            fanIsOn = !fanIsOn;
            Apply(true);
        });
    }
    void OnStart() override {
        started = true;
        Apply(false);
    }
    void OnDisable() override { loop.Stop(); }

    // Brings effects, animation and sound in line with fanIsOn, which the caller has already set.
    // A tap plays the start or end animation and its sound; a restored state goes straight to the
    // running loop or to a standstill.
    void Apply(bool byPlayer) {
        if (fanIsOn) {
            if (rotateAroundSelfEffect) rotateAroundSelfEffect->StartRotate();
            if (animControl) {
                if (byPlayer) {
                    animControl->SetAnimation(ANIM_ON_START, 0).SetOnComplete(this, [this] {
                        animControl->SetAnimation(ANIM_ON_LOOP, 0).SetLoop();
                    });
                } else {
                    animControl->SetAnimation(ANIM_ON_LOOP, 0).SetLoop();
                }
            }
            if (byPlayer) SoundManager::PlaySoundSpatial(AudioClipName::SFX_CoolingFanStart, GetEntity());
            loop.Play(AudioClipName::SFX_CoolingFanLoop, GetEntity());
            return;
        }
        if (!byPlayer) {
            if (rotateAroundSelfEffect) rotateAroundSelfEffect->StopRotate();
            loop.Stop();
            return;
        }
        if (animControl) {
            // With an animation the rotation runs on until the end clip is over, so that both stop
            // together. Without one there is nothing to wait for, and the rotation stops at once.
            animControl->SetAnimation(ANIM_ON_END, 0).SetOnComplete(this, [this] {
                if (rotateAroundSelfEffect) rotateAroundSelfEffect->StopRotate();
            });
        } else if (rotateAroundSelfEffect) {
            rotateAroundSelfEffect->StopRotate();
        }
        loop.Stop();
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_CoolingFanEnd, GetEntity());
    }

    Ref<ClickHandler> clickHandler;
    Ref<RotateAroundSelfEffect> rotateAroundSelfEffect;
    Ref<AnimationsController> animControl;
    bool fanIsOn = false;
    bool started = false;
    LoopSound loop;
};

/// A fan under the ceiling, which spins up, turns and slows down.
class CeilingFanController : public engine::Component {
public:
    static constexpr int DEFAULT_ANIMATION_TRACK = 0;

    static void Describe(engine::Type<CeilingFanController>& type) {
        using Self = CeilingFanController;
        type.Field("animationsController", &Self::animationsController).Wire(engine::Wiring::Nearby).Required();
        type.Field("particles", &Self::particles);
        type.Field("clickActionStateChanger", &Self::clickActionStateChanger).Wire(engine::Wiring::Nearby).Required();
        type.Field("spinAnim", &Self::spinAnim);
        type.Field("idleAnim", &Self::idleAnim);
        type.Field("startAnim", &Self::startAnim);
        type.Field("endAnim", &Self::endAnim);
        type.Method("IsSpinning", &Self::IsSpinning);
    }

    // The end animation doesn't count: a fan that is slowing down already answers false.
    bool IsSpinning() { return Shows(spinAnim) || Shows(startAnim); }
    engine::Event<> OnClickAction;

private:
    enum class Step { SpinUp, Loop, End };

    void OnCreate() override {
        clickActionStateChanger->OnClickStateChanged.Add(
            this, [this](int state, bool playerClicked) { Apply(state != 0, playerClicked); });
        Apply(clickActionStateChanger->CurrentState() != 0, false);
    }

    // The fan keeps no state flag: what it is doing is read from the animation on the track. The
    // start, spin and end names must therefore differ from each other.
    bool Shows(const std::string& name) {
        return animationsController->GetAnimationName(DEFAULT_ANIMATION_TRACK) == name;
    }

    // Turns a switch into steps without cutting off a running animation. From rest a tap runs
    // SpinUp and queues Loop; a switch-off during the loop queues End, which starts when the
    // current turn completes. The particles don't wait and follow the switch at once.
    void Apply(bool on, bool playerClicked) {
        for (const Ref<engine::ParticleEmitter>& emitter : particles) {
            if (!emitter) continue;
            on ? emitter->Play() : emitter->Stop();
        }
        if (on) {
            // A state that is restored or applied again shows the fan turning at once, without the spin-up.
            if (!playerClicked && !Shows(startAnim) && !Shows(spinAnim) && !Shows(endAnim)) return Run(Step::Loop);
            if (Shows(endAnim)) {
                queue = {Step::SpinUp};
            } else if (!Shows(startAnim) && !Shows(spinAnim)) {
                Run(Step::SpinUp);
            }
            return;
        }
        // Switching off drops a spin-up that was waiting for the end of the last one.
        std::erase(queue, Step::SpinUp);
        if (Shows(startAnim)) {
            // When the fan is switched off during the spin-up, the queue goes from {Loop} to
            // {End}, so it slows down right after the start animation and skips the loop.
            std::ranges::replace(queue, Step::Loop, Step::End);
            if (queue.empty()) queue.push_back(Step::End);
        } else if (Shows(spinAnim)) {
            queue = {Step::End};
        }
    }

    void RunQueue() {
        // An empty queue means no change: after a turn of the loop the fan just keeps spinning.
        if (queue.empty()) return;
        // Run gets a copy of the step, so it may erase the entry this one came from.
        Run(queue.front());
    }

    void Run(Step step) {
        switch (step) {
            case Step::SpinUp:
                queue = {Step::Loop};
                animationsController->SetAnimation(startAnim, DEFAULT_ANIMATION_TRACK).SetOnComplete(this, [this] {
                    RunQueue();
                });
                break;
            case Step::Loop:
                std::erase(queue, Step::Loop);
                // This callback has to come at each turn of the loop, since it is where an End
                // queued during the spin is picked up.
                animationsController->SetAnimation(spinAnim, DEFAULT_ANIMATION_TRACK)
                    .SetLoop()
                    .SetOnComplete(this, [this] { RunQueue(); });
                break;
            case Step::End:
                std::erase(queue, Step::End);
                animationsController->SetAnimation(endAnim, DEFAULT_ANIMATION_TRACK).SetOnComplete(this, [this] {
                    if (queue.empty()) {
                        // Clearing the track makes Shows(endAnim) false again, so the next tap
                        // spins up at once instead of waiting for a clip that is over.
                        animationsController->SetEmptyAnimation(DEFAULT_ANIMATION_TRACK, 0);
                    } else {
                        RunQueue();
                    }
                });
                break;
        }
    }

    Ref<AnimationsController> animationsController;
    std::vector<Ref<engine::ParticleEmitter>> particles;
    Ref<ClickActionStateChanger> clickActionStateChanger;
    std::string spinAnim = "spin", idleAnim = "idle", startAnim = "start", endAnim = "end";
    // Steps that follow the animation now playing, in order. Each step leaves the queue as it
    // starts, and the completion callbacks take the next one from the front.
    std::vector<Step> queue;
};

/// A television: each tap goes to the next channel, and after the last it is off.
class TVController : public engine::Component {
public:
    static void Describe(engine::Type<TVController>& type) {
        using Self = TVController;
        type.Field("stateChanger", &Self::stateChanger).Wire(engine::Wiring::Nearby).Required();
        type.Field("animControl", &Self::animControl).Wire(engine::Wiring::Children).Required();
        type.Field("channelAnimations", &Self::channelAnimations).Required();
        type.Field("lightGO", &Self::lightGO);
    }

private:
    void OnCreate() override { stateChanger->OnClickStateChanged.Add(WhileEnabled(this), &TVController::Apply); }
    // Runs each time the set is enabled, so a channel change made while it was disabled still
    // shows.
    void OnEnable() override { Apply(stateChanger->CurrentState(), false); }

    void Apply(int state, bool) {
        engine::Entity& screen = animControl->GetEntity();
        // With three channels, states 0 to 2 pick an animation and state 3 turns the set off, so
        // the state changer needs one state more than there are channels. Negative states count as
        // off too.
        if (state >= 0 && state < static_cast<int>(channelAnimations.size())) {
            screen.SetActive(true);
            if (lightGO) lightGO->SetActive(true);
            animControl->SetEmptyAnimation(0, 0);
            animControl->SetAnimation(channelAnimations[state], 0).SetLoop();
            return;
        }
        // The track is cleared while the screen is still active; a screen that is already off is
        // left alone.
        if (screen.IsActiveSelf()) {
            animControl->SetEmptyAnimation(0, 0);
            screen.SetActive(false);
        }
        if (lightGO) lightGO->SetActive(false);
    }

    Ref<ClickActionStateChanger> stateChanger;
    Ref<AnimationsController> animControl;
    std::vector<std::string> channelAnimations;
    Ref<engine::Entity> lightGO;
};

/// Wipers that swing to and fro while on, and come back to rest when off.
class WiperController : public engine::Component {
public:
    struct WiperTransformData {
        static void Describe(engine::Type<WiperTransformData>& type) {
            type.Field("WiperTransform", &WiperTransformData::WiperTransform).Required();
            type.Field("MaxZAngle", &WiperTransformData::MaxZAngle);
        }
        Ref<engine::Entity> WiperTransform;
        float MaxZAngle = 90;
        // This and RotationDirection are running state that Describe doesn't list: each wiper
        // starts at rest and keeps its own phase.
        float CurrentAngle = 0;
        float RotationDirection = 1;
    };

    static void Describe(engine::Type<WiperController>& type) {
        using Self = WiperController;
        type.Field("stateChanger", &Self::stateChanger).Wire(engine::Wiring::Nearby).Required();
        type.Field("rotateSpeed", &Self::rotateSpeed);
        type.Field("wiperTransformData", &Self::wiperTransformData).Required();
    }

private:
    void OnCreate() override {
        // States other than 0 and 1 leave the wipers as they are.
        stateChanger->OnClickStateChanged.Add(this, [this](int state, bool) {
            if (state == 1) playing = true;
            if (state == 0) playing = false;
        });
    }
    void OnUpdate() override {
        const float step = rotateSpeed * engine::Time::Delta();
        for (WiperTransformData& wiper : wiperTransformData) {
            if (playing) {
                // At speed 120 and 0.02 s a frame a step is 2.4 degrees: from 89 the wiper would
                // reach 91.4, is held at 90 and turns back, to 87.6 in the next frame.
                wiper.CurrentAngle += step * wiper.RotationDirection;
                if (wiper.CurrentAngle >= wiper.MaxZAngle)
                    wiper.CurrentAngle = wiper.MaxZAngle, wiper.RotationDirection = -1;
                // This also turns round a wiper that was switched off on its way back: it starts
                // again at 0 with direction -1, is held at 0 for one frame and then swings out.
                if (wiper.CurrentAngle <= 0) wiper.CurrentAngle = 0, wiper.RotationDirection = 1;
            } else if (wiper.CurrentAngle > 0) {
                // When off, a wiper goes back at the same speed whichever way it was swinging, and
                // max keeps the last step from passing 0.
                wiper.CurrentAngle = std::max(0.0f, wiper.CurrentAngle - step);
            }
            // Written on every update, at rest too, so a z rotation set from elsewhere doesn't
            // last.
            TransformExtensions::SetLocalEulerAnglesZ(*wiper.WiperTransform, wiper.CurrentAngle);
        }
    }

    Ref<ClickActionStateChanger> stateChanger;
    float rotateSpeed = 120;
    std::vector<WiperTransformData> wiperTransformData;
    bool playing = false;
};

/// A washing machine: while on, its timer lights and it shakes.
class WashingMachineController : public engine::Component {
public:
    static void Describe(engine::Type<WashingMachineController>& type) {
        using Self = WashingMachineController;
        type.Field("stateChanger", &Self::stateChanger).Wire(engine::Wiring::Nearby).Required();
        type.Field("timeFadeEffect", &Self::timeFadeEffect);
        type.Field("shakeEffect", &Self::shakeEffect).Wire(engine::Wiring::Children);
    }

private:
    // The state was restored before the start, so it is shown here too, at once: the washer shows its state on return.
    void OnStart() override {
        stateChanger->OnClickStateChanged.Add(this, &WashingMachineController::Apply);
        Apply(stateChanger->CurrentState(), false);
    }
    void Apply(int state, bool playerClicked) {
        const bool on = state != 0;
        if (timeFadeEffect) timeFadeEffect->SetEffectActiveState(on, playerClicked ? 0.4f : 0.0f);
        if (shakeEffect) shakeEffect->SetShakeActiveState(on);
    }

    Ref<ClickActionStateChanger> stateChanger;
    Ref<FadeEffect> timeFadeEffect;
    Ref<ShakeEffect> shakeEffect;
};

/// A water dispenser that bubbles while any of its taps runs.
class WaterDispenserController : public engine::Component {
public:
    static void Describe(engine::Type<WaterDispenserController>& type) {
        type.Field("clickStates", &WaterDispenserController::clickStates).Required();
        type.Field("animControl", &WaterDispenserController::animControl).Wire(engine::Wiring::Children).Required();
    }

private:
    void OnCreate() override {
        for (const Ref<ClickActionStateChanger>& changer : clickStates) {
            changer->OnClickStateChanged.Add(this, [this](int, bool) { Evaluate(); });
            Evaluate();
        }
    }
    // The taps share one animation, so the whole list is asked on every change: with two running,
    // closing one keeps the water bubbling. Only state 1 counts as running.
    void Evaluate() {
        const bool pouring = std::ranges::any_of(clickStates, [](const Ref<ClickActionStateChanger>& changer) {
            return changer && changer->CurrentState() == 1;
        });
        animControl->SetAnimation(pouring ? "00_pour_water_tank" : "idle", 0).SetLoop();
    }

    std::vector<Ref<ClickActionStateChanger>> clickStates;
    Ref<AnimationsController> animControl;
};

/// A toilet whose button flushes it.
class ToiletController : public engine::Component {
public:
    static void Describe(engine::Type<ToiletController>& type) {
        using Self = ToiletController;
        type.Field("clickHandler", &Self::clickHandler).Wire(engine::Wiring::Children).Required();
        type.Field("flushParticles", &Self::flushParticles).Required();
        type.Field("flushButtonPressed", &Self::flushButtonPressed).Required();
        type.Field("flushButtonReleased", &Self::flushButtonReleased).Required();
    }

private:
    void OnCreate() override {
        // The button stays down for as long as the flush runs.
        flushDuration = flushParticles->Duration();
        clickHandler->OnClick.Add(this, [this] {
            flushButtonPressed->SetActive(true);
            flushButtonReleased->SetActive(false);
            flushParticles->Play();
            // A new tap restarts the wait. With a flush of 3 s, taps at 0 and 2 let the button up
            // at 5; without the cancel the first timer would raise it at 3.
            release.Cancel();
            release = engine::Tween::Delay(this, flushDuration, [this] {
                flushButtonPressed->SetActive(false);
                flushButtonReleased->SetActive(true);
            });
        });
    }

    Ref<ClickHandler> clickHandler;
    Ref<engine::ParticleEmitter> flushParticles;
    Ref<engine::Entity> flushButtonPressed, flushButtonReleased;
    float flushDuration = 0;
    engine::Tween release;
};

/// A sink: its tap runs water onto whatever is held under it.
class SinkController : public engine::Component {
public:
    static void Describe(engine::Type<SinkController>& type) {
        using Self = SinkController;
        type.Field("stateChanger", &Self::stateChanger).Wire(engine::Wiring::Nearby).Required();
        type.Field("overlap", &Self::overlap).Required();
        type.Field("waterParticles", &Self::waterParticles).Required();
    }

private:
    void OnStart() override {
        stateChanger->OnClickStateChanged.Add(this, &SinkController::Apply);
        Apply(stateChanger->CurrentState(), false);
    }
    void Apply(int state, bool) {
        // Interaction is blocked exactly while the tap is at state 0, so an item held under a
        // closed tap gets no water.
        overlap->SetBlockInteraction(state == 0);
        state != 0 ? waterParticles->Play() : waterParticles->Stop();
    }

    Ref<ClickActionStateChanger> stateChanger;
    Ref<OverlapInteraction> overlap;
    Ref<engine::ParticleEmitter> waterParticles;
};

/// A newspaper that is read: nothing can lie on it while it is open.
class NewspaperController : public engine::Component {
public:
    static void Describe(engine::Type<NewspaperController>& type) {
        type.Field("stateChanger", &NewspaperController::stateChanger).Wire(engine::Wiring::Nearby).Required();
        type.Field("placement", &NewspaperController::placement).Wire(engine::Wiring::Children).Required();
    }

private:
    void OnCreate() override { stateChanger->OnClickStateChanged.Add(WhileEnabled(this), &NewspaperController::Apply); }
    void OnStart() override { Apply(stateChanger->CurrentState(), false); }
    void Apply(int state, bool) {
        // The paper is blocked before its items look for a new place, so that it is already closed
        // to them when they do. Any state other than 1 just lifts the block.
        placement->SetBlockInteraction(state == 1);
        if (state != 1 || !placement->Container()) return;
        // A copy is used because an item that leaves may change the container while the loop is
        // running. The last item goes first, and items that aren't an ItemDraggable stay.
        std::vector<ItemBase*> resting = placement->Container()->GetItemsCopy();
        for (auto it = resting.rbegin(); it != resting.rend(); ++it) {
            if (auto* item = dynamic_cast<ItemDraggable*>(*it)) item->FindNewPlacement();
        }
    }

    Ref<ClickActionStateChanger> stateChanger;
    Ref<PlacementBase> placement;
};

/// A phone that rings and buzzes.
class MobilePhoneController : public engine::Component {
public:
    static void Describe(engine::Type<MobilePhoneController>& type) {
        using Self = MobilePhoneController;
        type.Field("stateChanger", &Self::stateChanger).Wire(engine::Wiring::Nearby).Required();
        type.Field("ringScreen", &Self::ringScreen).Required();
        type.Field("shakeEffect", &Self::shakeEffect).Wire(engine::Wiring::Children).Required();
    }

private:
    // The state was restored before the start, so it is shown here too: the phone rings on where it was left ringing.
    void OnStart() override {
        stateChanger->OnClickStateChanged.Add(this, &MobilePhoneController::Apply);
        Apply(stateChanger->CurrentState(), false);
    }
    void Apply(int state, bool) {
        // Screen and shaking change together; a state other than 0 or 1 leaves both as they were.
        if (state == 1) ringScreen->SetActive(true), shakeEffect->SetShakeActiveState(true);
        if (state == 0) ringScreen->SetActive(false), shakeEffect->SetShakeActiveState(false);
    }

    Ref<ClickActionStateChanger> stateChanger;
    Ref<engine::Entity> ringScreen;
    Ref<ShakeEffect> shakeEffect;
};

/// A class pet that breathes and blinks now and then.
class PetController : public engine::Component {
public:
    static constexpr const char* IDLE_ANIM_NAME = "00_idle";
    static constexpr const char* BLINK_ANIM_NAME = "01_blink";

    static void Describe(engine::Type<PetController>& type) {
        type.Field("animControl", &PetController::animControl).Wire(engine::Wiring::Children).Required();
    }

private:
    void OnStart() override {
        const std::string shown = animControl->GetAnimationName(0);
        // An animation other than idle that already plays on track 0 is kept. The random start
        // time keeps several pets from breathing in step.
        if (shown.empty() || shown == IDLE_ANIM_NAME)
            animControl->SetAnimation(IDLE_ANIM_NAME, 0).SetLoop().RandomizeStartTime();
        Start(Blink());
    }
    // The wait comes first, so the pet doesn't blink at the very start, and a new pause of 2 to 4
    // s is drawn each time. The blink goes on track 1, apart from the breathing on track 0, and is
    // not looped.
    engine::Routine Blink() {
        while (true) {
            co_await engine::Seconds(engine::Random::Range(2.0f, 4.0f));
            animControl->SetAnimation(BLINK_ANIM_NAME, 1);
        }
    }

    Ref<AnimationsController> animControl;
};

/// A screen that rolls down from the ceiling at a pull of its handle, and up again.
class ProjectorController : public engine::Component {
public:
    static void Describe(engine::Type<ProjectorController>& type) {
        using Self = ProjectorController;
        type.Field("stateChanger", &Self::stateChanger).Wire(engine::Wiring::Nearby).Required();
        type.Field("projectorHandle", &Self::projectorHandle).Required();
        type.Field("projectorBg", &Self::projectorBg).Required();
        type.Field("startPos", &Self::startPos).Required();
        type.Field("midPos", &Self::midPos).Required();
        type.Field("endPos", &Self::endPos).Required();
        type.Field("startMidMoveDuration", &Self::startMidMoveDuration);
        type.Field("midEndMoveDuration", &Self::midEndMoveDuration);
        type.Field("midEndStuckMoveDuration", &Self::midEndStuckMoveDuration);
        type.Field("disableClickHandlers", &Self::disableClickHandlers);
    }

private:
    void OnStart() override {
        stateChanger->OnClickStateChanged.Add(this, &ProjectorController::Apply);
        Apply(stateChanger->CurrentState(), false);
    }

    // The way has two parts: between start and mid the handle and the screen move together,
    // between mid and end the screen moves alone. A state applied without a tap sets the final
    // positions directly, with no tween or sound.
    void Apply(int state, bool playerClicked) {
        // Each of the four paths below has to reach unblock, or the state changer would stay
        // blocked after the move.
        stateChanger->SetBlockInteraction(true);
        for (const Ref<ClickHandler>& handler : disableClickHandlers) {
            if (handler) handler->SetBlockClick(state != 0);
        }
        const auto unblock = [this] { stateChanger->SetBlockInteraction(false); };
        const engine::Vec3 start = startPos->LocalPosition(), mid = midPos->LocalPosition(),
                           end = endPos->LocalPosition();
        if (state != 0) {
            if (!playerClicked) {
                projectorBg->SetLocalPosition(end);
                projectorHandle->SetLocalPosition(mid);
                return unblock();
            }
            SoundManager::PlaySoundSpatial(AudioClipName::SFX_SmartBoardClose, Position());
            // About one pull in a hundred gets stuck: the first part eases out towards mid, and
            // the second then takes 2.5 s instead of 0.6 with the default durations.
            const bool stuck = engine::Random::Range(0, 100) == 99;
            engine::Tween::MoveLocal(*projectorHandle, mid, startMidMoveDuration)
                .SetEase(stuck ? engine::Ease::OutExpo : engine::Ease::Linear);
            // The callback runs after Apply has returned, so it captures the local values by copy.
            engine::Tween::MoveLocal(*projectorBg, mid, startMidMoveDuration)
                .SetEase(stuck ? engine::Ease::OutExpo : engine::Ease::Linear)
                .OnComplete([this, end, stuck, unblock] {
                    unblock();
                    engine::Tween::MoveLocal(*projectorBg, end, stuck ? midEndStuckMoveDuration : midEndMoveDuration);
                });
            return;
        }
        if (!playerClicked) {
            projectorBg->SetLocalPosition(start);
            projectorHandle->SetLocalPosition(start);
            return unblock();
        }
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_SmartBoardOpen, Position());
        // Upwards the order is reversed: the screen goes alone to mid, then both go to start. With
        // the default durations that is 0.6 + 0.4, so the block is lifted after about 1 s.
        engine::Tween::MoveLocal(*projectorBg, mid, midEndMoveDuration).OnComplete([this, start, unblock] {
            engine::Tween::MoveLocal(*projectorBg, start, startMidMoveDuration).SetEase(engine::Ease::OutExpo);
            engine::Tween::MoveLocal(*projectorHandle, start, startMidMoveDuration)
                .SetEase(engine::Ease::OutExpo)
                .OnComplete(unblock);
        });
    }

    Ref<ClickActionStateChanger> stateChanger;
    Ref<engine::Entity> projectorHandle, projectorBg, startPos, midPos, endPos;
    float startMidMoveDuration = 0.4f, midEndMoveDuration = 0.6f, midEndStuckMoveDuration = 2.5f;
    std::vector<Ref<ClickHandler>> disableClickHandlers;
};

/// A wall clock that shows the time of day.
class WallClockController : public engine::Component {
public:
    // One round is 360 degrees: 60 minutes at 6 for the long arm, 12 hours at 30 for the short
    // one.
    static constexpr float LONG_ARM_DEGREES_PER_MINUTE = 6;
    static constexpr float SHORT_ARM_DEGREES_PER_HOUR = 30;

    static void Describe(engine::Type<WallClockController>& type) {
        using Self = WallClockController;
        type.Field("longArm", &Self::longArm).Required();
        type.Field("shortArm", &Self::shortArm).Required();
        type.Field("continuousTimeUpdate", &Self::continuousTimeUpdate);
        type.Field("updateInterval", &Self::updateInterval);
    }

private:
    void OnStart() override {
        SetTime();
        if (continuousTimeUpdate) Start(Tick());
    }
    engine::Routine Tick() {
        // The flag is read again on every round because SetTime clears it when the time can't be
        // had.
        while (continuousTimeUpdate) {
            // The lower limit keeps an interval of 0 or less from setting the arms without a real
            // pause.
            co_await engine::Seconds(std::max(updateInterval, 0.1f));
            SetTime();
        }
    }
    void SetTime() {
        const std::time_t now = engine::Time::WallClock::to_time_t(engine::Time::Wall());
        std::tm local{};
        // localtime_r fills the caller's own tm rather than a shared one, and returns null on
        // failure.
        if (!localtime_r(&now, &local)) {
            engine::LogWarning(std::string("Failed to get the current time: ") + std::strerror(errno) +
                               ". Rotating arms randomly.");
            TransformExtensions::SetLocalEulerAnglesZ(*longArm, engine::Random::Range(0.0f, 360.0f));
            TransformExtensions::SetLocalEulerAnglesZ(*shortArm, engine::Random::Range(0.0f, 360.0f));
            // This ends Tick after its current round; if the very first reading fails, OnStart
            // doesn't start it at all.
            continuousTimeUpdate = false;
            return;
        }
        const engine::Vec2 angles = ClockArmAngles(local.tm_hour, local.tm_min);
        TransformExtensions::SetLocalEulerAnglesZ(*longArm, angles.x);
        TransformExtensions::SetLocalEulerAnglesZ(*shortArm, angles.y);
    }

    Ref<engine::Entity> longArm, shortArm;
    bool continuousTimeUpdate = true;
    float updateInterval = 10;
};

engine::Vec2 ClockArmAngles(int hour, int minute) {
    constexpr float perMinute = WallClockController::LONG_ARM_DEGREES_PER_MINUTE;
    constexpr float perHour = WallClockController::SHORT_ARM_DEGREES_PER_HOUR;
    // Angles are negative because the arms turn clockwise. At 15:30 the long arm is at -(30 * 6) =
    // -180 and the short one at -(3 * 30 + 180 / 12) = -105. The short arm thus moves on half a
    // degree a minute, and hour % 12 folds the afternoon onto the same dial.
    return {-(minute * perMinute), -((hour % 12) * perHour + minute * perMinute / 12)};
}

ENGINE_REGISTER(LightController);
ENGINE_REGISTER(FanController);
ENGINE_REGISTER(CeilingFanController);
ENGINE_REGISTER(TVController);
ENGINE_REGISTER(WiperController);
ENGINE_REGISTER(WashingMachineController);
ENGINE_REGISTER(WaterDispenserController);
ENGINE_REGISTER(ToiletController);
ENGINE_REGISTER(SinkController);
ENGINE_REGISTER(NewspaperController);
ENGINE_REGISTER(MobilePhoneController);
ENGINE_REGISTER(PetController);
ENGINE_REGISTER(ProjectorController);
ENGINE_REGISTER(WallClockController);

}  // namespace rozized
