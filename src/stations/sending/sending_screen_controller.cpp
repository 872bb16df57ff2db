/*
 * Drives the sending screen on two animation tracks: track 0 carries the idle, ready and sending
 * clips, and track 1 lays the switched-off look over them. The station calls the status methods,
 * while taps toggle the overlay only during idle. Turning ready or sending also switches the
 * screen back on, and the on or off flag is what gets saved and restored.
 */
#include "stations/sending/sending_screen_controller.h"

#include "foundation/animation/animations_controller.h"
#include "items/model/click_handler.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(SendingScreenController);

void SendingScreenSaveData::Describe(Type<SendingScreenSaveData>& type) {
    // The key is a fixed string that does not follow the member's name, so renaming the member
    // must leave it as it is, or existing saves no longer match.
    type.Field("<IsTurnedOff>k__BackingField", &SendingScreenSaveData::IsTurnedOff);
}

void SendingScreenController::Describe(Type<SendingScreenController>& type) {
    using Self = SendingScreenController;
    type.Field("animControl", &Self::animControl).Required().Wire(Wiring::Children);
    type.Field("clickHandler", &Self::clickHandler).Required().Wire(Wiring::Children);
    type.Field("idleAnim", &Self::idleAnim);
    type.Field("readyStartAnim", &Self::readyStartAnim);
    type.Field("readyLoopAnim", &Self::readyLoopAnim);
    type.Field("sendAnim", &Self::sendAnim);
    type.Field("sendEndAnim", &Self::sendEndAnim);
    type.Field("screenOffAnim", &Self::screenOffAnim);
    type.Method("IsTurnedOff", &Self::IsTurnedOff);
}

void SendingScreenController::OnCreate() {
    clickHandler->OnClick.Add(WhileEnabled(this), &SendingScreenController::OnScreenClicked);
}

void SendingScreenController::RestoreState(const SendingScreenSaveData& state) {
    isTurnedOff = state.IsTurnedOff;
    // Before the start only the flag is stored, and OnStart applies it. A restore after the start
    // has to change the animation itself.
    if (started) SetTurnOffState(isTurnedOff);
}

void SendingScreenController::OnStart() {
    started = true;
    if (isTurnedOff) SetTurnOffState(true);
}

void SendingScreenController::OnScreenClicked() {
    if (isIdle) SetTurnOffState(!isTurnedOff);
}

void SendingScreenController::ShowIdleStatus() {
    isIdle = true;
    animControl->SetAnimation(idleAnim, 0).SetLoop();
}

void SendingScreenController::ShowReadyStatus() {
    isIdle = false;
    SetTurnOffState(false);
    // Repeated calls must not restart the clip. If the loop already plays nothing happens, and if
    // the start clip is still playing it is cut short and the loop takes over.
    const std::string playing = animControl->GetAnimationName(0);
    if (playing == readyLoopAnim) return;
    if (playing == readyStartAnim) {
        animControl->SetAnimation(readyLoopAnim, 0).SetLoop();
        return;
    }
    animControl->SetAnimation(readyStartAnim, 0).SetOnComplete(this, [this] {
        animControl->SetAnimation(readyLoopAnim, 0).SetLoop();
    });
}

void SendingScreenController::ShowSendingStatus(float sendDuration) {
    isIdle = false;
    SetTurnOffState(false);
    // The end clip follows by itself once the stretched clip completes. It is not looped, and the
    // caller has to show the next status.
    animControl->SetAnimation(sendAnim, 0).SetDuration(sendDuration).SetOnComplete(this, [this] {
        animControl->SetAnimation(sendEndAnim, 0);
    });
}

float SendingScreenController::GetSendFinishDuration() { return animControl->GetAnimationDuration(sendEndAnim); }

// Only track 1 is touched, so the status clip on track 0 keeps running beneath and is in place
// when the screen comes back on, after a short blend of 0.25.
void SendingScreenController::SetTurnOffState(bool turnOff) {
    isTurnedOff = turnOff;
    if (turnOff) {
        animControl->SetAnimation(screenOffAnim, 1).SetLoop();
    } else {
        animControl->SetEmptyAnimation(1, 0.25f);
    }
}

}  // namespace rozized
