/*
 * Keeps a lock's state and drives the wheels popup that changes it. A click on the lock makes
 * LockController hand its code, its last shown row and itself to DigitLockCanvas, which remembers
 * that controller as the target of each later turn. A turn writes the new row back to the
 * controller, then compares it with the code and calls SetLockState through Unlock or Lock.
 * SetLockState refreshes the visuals and blocked actions and tells the listeners. SetCode has to
 * run before ChangeDigitBy has any effect, and blockInteraction holds back turns while the lock
 * animates.
 */
#include "rooms/locks/lock_controller.h"

#include "foundation/effects/pendulum_effect.h"
#include "foundation/effects/shake_effect.h"
#include "foundation/helpers/transform_extensions.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/ui/popup_panel.h"
#include "items/model/click_action_base.h"
#include "items/model/click_handler.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"

namespace rozized {

using engine::Ref;

ENGINE_REGISTER(LockController);
ENGINE_REGISTER(UiPointerTrigger);
ENGINE_REGISTER(DigitLockCanvas);

void LockController::LockData::Describe(engine::Type<LockData>& type) {
    type.Field("isLocked", &LockData::isLocked);
    type.Field("lastWrittenCode", &LockData::lastWrittenCode);
}

void LockController::Describe(engine::Type<LockController>& type) {
    using Self = LockController;
    type.Field("lockCode", &Self::lockCode).Required();
    type.Field("doorClickHandler", &Self::doorClickHandler).Required();
    type.Field("lockClickHandler", &Self::lockClickHandler).Required();
    type.Field("blockClickActions", &Self::blockClickActions);
    type.Field("lockUICanvas", &Self::lockUICanvas).Required();
    type.Field("lockedVisual", &Self::lockedVisual);
    type.Field("unlockedVisual", &Self::unlockedVisual);
    type.Field("shakeEffect", &Self::shakeEffect);
    type.Field("pendulumEffect", &Self::pendulumEffect);
    type.Method("IsLocked", &Self::IsLocked);
    type.Method("LastWrittenCode", &Self::LastWrittenCode);
}

// The fallback string is static so that the returned reference stays valid after the call when
// there is no data yet.
const std::string& LockController::LastWrittenCode() const {
    static const std::string none;
    return lockData ? lockData->lastWrittenCode : none;
}

void LockController::OnStart() {
    // Data that a load has already filled in is kept; only a lock without any gets the defaults,
    // locked and with no row written.
    if (!lockData) lockData = LockData{};
    ApplyBlocking();
    lockClickHandler->OnClick.Add(this, &LockController::ShowUnlockScreen);
    ShowVisuals();
    if (lockData->isLocked) doorClickHandler->OnClick.Add(this, &LockController::PlayLockedDoorAnim);
}

// Reads lockData without a check, so callers fill it first. Empty entries in the list are skipped.
void LockController::ApplyBlocking() {
    for (const Ref<ClickActionBase>& action : blockClickActions) {
        if (action) action->SetBlockInteraction(lockData->isLocked);
    }
}

void LockController::ShowVisuals() {
    if (lockedVisual) lockedVisual->SetActive(lockData->isLocked);
    if (unlockedVisual) unlockedVisual->SetActive(!lockData->isLocked);
}

// The popup receives this controller along with the code, because its turns report back through
// UpdateLastCodeWritten and SetLockState.
void LockController::ShowUnlockScreen() { lockUICanvas->SetCode(lockCode, lockData->lastWrittenCode, *this); }

void LockController::PlayLockedDoorAnim() {
    // The handler stays subscribed after the lock opens, so the state is checked again at each
    // click.
    if (!IsLocked()) return;
    if (shakeEffect) shakeEffect->PlayShakeEffect();
    if (pendulumEffect) pendulumEffect->PlayPendulumEffect();
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_ObjectDoorOpen, Position());
}

void LockController::UpdateLastCodeWritten(std::string code) {
    if (!lockData) lockData = LockData{};
    lockData->lastWrittenCode = std::move(code);
}

// The flag is written first because ShowVisuals and ApplyBlocking both read it. The event comes
// last, so listeners find the lock already in its new state.
void LockController::SetLockState(bool locked) {
    if (!lockData) lockData = LockData{};
    lockData->isLocked = locked;
    ShowVisuals();
    ApplyBlocking();
    OnLockStateChange.Raise(locked);
}

void LockController::LoadComponentDataFromJSON(const std::string& json) {
    lockData = ReadSavedState<LockData>(json);
    if (!lockData) lockData = LockData{};
    // Digits that do not fit the wheels count as none shown yet.
    const std::string& code = lockData->lastWrittenCode;
    // SetCode turns each character into a digit by subtracting '0', so other characters must not
    // get through. With a four-digit code, "12" and "12a4" are both cleared, while "1204" is kept.
    if (code.size() != lockCode.size() || !std::ranges::all_of(code, [](char c) { return c >= '0' && c <= '9'; }))
        lockData->lastWrittenCode.clear();
    // Applied here as well as in OnStart, so that a load after the start also reaches the blocked
    // actions and visuals.
    ApplyBlocking();
    ShowVisuals();
}

// Gives an empty string instead of a record while neither a load, the start nor a setter has
// created the data.
std::string LockController::GetComponentDataJSON() { return lockData ? engine::ToJson(*lockData) : ""; }

void DigitLockCanvas::DigitRef::Describe(engine::Type<DigitRef>& type) {
    type.Field("pressedImage", &DigitRef::pressedImage);
    type.Field("digitText", &DigitRef::digitText).Required();
    type.Field("increaseArrow", &DigitRef::increaseArrow);
    type.Field("decreaseArrow", &DigitRef::decreaseArrow);
    type.Field("increaseArrowEvent", &DigitRef::increaseArrowEvent);
    type.Field("decreaseArrowEvent", &DigitRef::decreaseArrowEvent);
}

void DigitLockCanvas::Describe(engine::Type<DigitLockCanvas>& type) {
    using Self = DigitLockCanvas;
    type.Field("canvas", &Self::canvas).Required();
    type.Field("digitRefs", &Self::digitRefs).Required();
    type.Field("lockRectTransform", &Self::lockRectTransform).Required();
    type.Field("unlockPos", &Self::unlockPos);
    type.Field("scaleController", &Self::scaleController);
    type.Method("CurrentWrittenCode", &Self::CurrentWrittenCode);
    type.Method("IsOpen", &Self::IsOpen);
}

bool DigitLockCanvas::IsOpen() const { return canvas->IsActiveSelf(); }

void DigitLockCanvas::OnStart() {
    // The resting position set in the scene is taken as the locked one; SetCode and Lock return
    // the shackle to it, so it must be read before anything moves it.
    originalPos = lockRectTransform->LocalPosition();
    for (int i = 0; i < static_cast<int>(digitRefs.size()); ++i) {
        DigitRef& wheel = digitRefs[i];
        // An arrow is bound only when both its trigger and its image are set; a wheel may lack
        // either arrow.
        if (wheel.increaseArrowEvent && wheel.increaseArrow)
            BindArrow(*wheel.increaseArrowEvent, *wheel.increaseArrow, 1, i);
        if (wheel.decreaseArrowEvent && wheel.decreaseArrow)
            BindArrow(*wheel.decreaseArrowEvent, *wheel.decreaseArrow, -1, i);
    }
}

void DigitLockCanvas::BindArrow(UiPointerTrigger& trigger, engine::UiImage& image, int changeBy, int column) {
    // Earlier bindings of this canvas are dropped first, so that binding again does not turn a
    // wheel twice for one press.
    trigger.OnDown.RemoveAll(this);
    trigger.OnUp.RemoveAll(this);
    trigger.OnDown.Add(this, [this, changeBy, column] { ChangeDigitBy(changeBy, column); });
    // The release handler holds its own Ref to the image and tests it before use. Releasing clears
    // the pressed sprite that ChangeDigitBy set.
    const Ref<engine::UiImage> arrow(&image);
    trigger.OnUp.Add(this, [arrow] {
        if (arrow) arrow->SetOverrideSprite({});
    });
}

void DigitLockCanvas::SetCode(const std::string& code, const std::string& lastCode, LockController& lockController) {
    currentLockController = &lockController;
    lockCode = code;
    std::string shown = lastCode;
    // A row whose length differs from the number of wheels, such as the empty one of a lock not
    // opened before, is replaced by random digits.
    if (shown.size() != digitRefs.size()) {
        shown.clear();
        for (std::size_t i = 0; i < digitRefs.size(); ++i)
            shown += static_cast<char>('0' + engine::Random::Range(0, 10));
        // If the roll happens to hit the code, zeros are shown instead: for the code 4711, a roll
        // of 4711 becomes 0000.
        if (shown == code) shown = std::string(digitRefs.size(), '0');
        // The rolled row is stored at once, so opening the popup again shows the same digits
        // instead of a new roll.
        lockController.UpdateLastCodeWritten(shown);
    }
    currentWrittenCode = shown;
    for (std::size_t i = 0; i < digitRefs.size(); ++i) {
        digitRefs[i].digit = shown[i] - '0';
        digitRefs[i].digitText->SetText(std::string(1, shown[i]));
    }
    // The popup is shared between locks, so the shackle is put straight into the place that fits
    // this one, without animation.
    lockRectTransform->SetLocalPosition(lockController.IsLocked() ? originalPos : unlockPos);
    canvas->SetActive(true);
}

void DigitLockCanvas::ChangeDigitBy(int changeBy, int combColumn) {
    if (blockInteraction || !currentLockController || combColumn < 0 ||
        combColumn >= static_cast<int>(digitRefs.size()))
        return;
    SoundManager::PlaySound(AudioClipName::SFX_CombinationLockNumberSelect);
    DigitRef& wheel = digitRefs[combColumn];
    // The remainder of a negative number is negative in C++, hence the added 10: from 0 down gives
    // -1, then 9, and from 9 up gives 10, then 0.
    wheel.digit = ((wheel.digit + changeBy) % 10 + 10) % 10;
    engine::UiImage* arrow = changeBy <= 0 ? wheel.decreaseArrow.Get() : wheel.increaseArrow.Get();
    if (arrow && wheel.pressedImage) arrow->SetOverrideSprite(wheel.pressedImage);
    wheel.digitText->SetText(std::to_string(wheel.digit));

    currentWrittenCode.clear();
    for (const DigitRef& each : digitRefs) currentWrittenCode += static_cast<char>('0' + each.digit);
    // Stored before the comparison, so the controller already holds the matching row when its
    // state change is announced.
    currentLockController->UpdateLastCodeWritten(currentWrittenCode);
    if (currentWrittenCode == lockCode) return Unlock();
    // An open lock closes again as soon as a turn leaves the wheels on anything but the code.
    if (!currentLockController->IsLocked()) Lock();
}

// Turns stay blocked until the popup is hidden: 0.2 s for the shackle, 0.2 s of delay and 0.2 s
// for scaling down, about 0.6 s in all. The canvas is switched off only after the last step, so
// that the scaling can be seen.
void DigitLockCanvas::Unlock() {
    blockInteraction = true;
    currentLockController->SetLockState(false);
    SoundManager::PlaySound(AudioClipName::SFX_LockOpen);
    // A running shackle movement is cancelled first, so that two tweens do not pull on the same
    // transform.
    shackle.Cancel();
    shackle = engine::Tween::MoveLocalY(*lockRectTransform, unlockPos.y, LOCK_ANIM_DURATION)
                  .SetEase(engine::Ease::OutCirc)
                  .OnComplete([this] {
                      closing = engine::Tween::Delay(this, SCALE_DOWN_ANIM_DELAY, [this] {
                          if (scaleController) scaleController->CloseWithScale();
                          closing = engine::Tween::Delay(this, SCALE_DOWN_ANIM_DURATION, [this] {
                              canvas->SetActive(false);
                              blockInteraction = false;
                          });
                      });
                  });
}

// Unlike Unlock, this leaves the popup open and accepts turns again once the shackle is down,
// after 0.2 s.
void DigitLockCanvas::Lock() {
    blockInteraction = true;
    currentLockController->SetLockState(true);
    SoundManager::PlaySound(AudioClipName::SFX_LockOpen);
    shackle.Cancel();
    shackle = engine::Tween::MoveLocalY(*lockRectTransform, originalPos.y, LOCK_ANIM_DURATION)
                  .SetEase(engine::Ease::InCirc)
                  .OnComplete([this] { blockInteraction = false; });
}

}  // namespace rozized
