#pragma once

#include "save/components/savable_component.h"

namespace rozized {

class AnimationsController;
class ClickHandler;

struct SendingScreenSaveData {
    static void Describe(engine::Type<SendingScreenSaveData>& type);

    bool IsTurnedOff = false;
};

/// The sending station's screen: idle, ready for a gift, or sending one. A tap while idle switches it off and on.
class SendingScreenController : public engine::Component, public SavesState<SendingScreenSaveData> {
public:
    static void Describe(engine::Type<SendingScreenController>& type);

    void ShowIdleStatus();
    void ShowReadyStatus();
    /// The sending clip is stretched to last `sendDuration`.
    void ShowSendingStatus(float sendDuration);
    /// Seconds of the clip that ends a sending.
    float GetSendFinishDuration();
    void SetTurnOffState(bool turnOff);
    bool IsTurnedOff() const { return isTurnedOff; }

protected:
    SendingScreenSaveData CaptureState() override { return {isTurnedOff}; }
    /// Shown once the screen has started.
    void RestoreState(const SendingScreenSaveData& state) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnScreenClicked();

    engine::Ref<AnimationsController> animControl;
    engine::Ref<ClickHandler> clickHandler;
    std::string idleAnim, readyStartAnim, readyLoopAnim, sendAnim, sendEndAnim, screenOffAnim;
    bool isIdle = true;
    bool isTurnedOff = false;
    bool started = false;
};

}  // namespace rozized
