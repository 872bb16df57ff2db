/*
 * Flashes a gate's lights and plays an alarm when an item meets it, whatever the item is.
 * StartAction launches the Blink routine and the sound together, and the blinking handle keeps
 * further items from starting a second run over the first.
 */
#include "foundation/sound/sound_manager.h"
#include "items/model/action_base.h"

namespace rozized {

using namespace engine;

/// A shop's gate, which blinks and sounds its alarm when an item is carried through.
class ActionStoreItemsDetect : public ActionBase {
public:
    static void Describe(Type<ActionStoreItemsDetect>& type) {
        type.Base<ActionBase>();
        type.Field("blinkCount", &ActionStoreItemsDetect::blinkCount);
        type.Field("blinkDuration", &ActionStoreItemsDetect::blinkDuration);
        type.Field("lights", &ActionStoreItemsDetect::lights);
    }

    bool CanInteractWith(ItemBase&) override { return true; }
    void StartAction(ItemBase&) override {
        if (blinking) return;
        blinking = Start(Blink());
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_SecurityAlarmVar2, Position());
    }
    // Nothing to stop: the blinking runs to its end even if the item has already left.
    void StopAction(ItemBase&) override {}

    void SetLightsActiveState(bool on) {
        for (Entity* light : lights) light->SetActive(on);
    }

private:
    void OnCreate() override {
        ActionBase::OnCreate();
        SetLightsActiveState(false);
    }

    // With the defaults, two rounds of 0.5 seconds on and 0.5 off take 2 seconds and end dark. A
    // blinkCount of zero leaves the lights off, though the alarm still sounds.
    Routine Blink() {
        for (int i = 0; i < blinkCount; ++i) {
            SetLightsActiveState(true);
            co_await Seconds(blinkDuration);
            SetLightsActiveState(false);
            co_await Seconds(blinkDuration);
        }
    }

    int blinkCount = 2;
    float blinkDuration = 0.5f;
    std::vector<Ref<Entity>> lights;
    RoutineHandle blinking;
};

ENGINE_REGISTER(ActionStoreItemsDetect);

}  // namespace rozized
