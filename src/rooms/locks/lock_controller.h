#pragma once

#include "platform/engine.h"
#include "platform/input/pointer.h"
#include "save/components/savable_component.h"

namespace engine {
class UiImage;
class UiLabel;
class Sprite;
}  // namespace engine

namespace rozized {

class ClickActionBase;
class ClickHandler;
class DigitLockCanvas;
class PendulumEffect;
class PopupPanel;
class ShakeEffect;

/// A padlock with a digit combination on a locker: a tap on it opens the shared wheels popup; while it is locked the
/// door shakes instead of opening.
class LockController : public engine::Component, public ISavableComponent {
public:
    struct LockData {
        static void Describe(engine::Type<LockData>& type);

        bool isLocked = true;
        /// One digit a wheel; empty until the popup was first opened.
        std::string lastWrittenCode;
    };

    static void Describe(engine::Type<LockController>& type);

    bool IsLocked() const { return lockData && lockData->isLocked; }
    void UpdateLastCodeWritten(std::string code);
    void SetLockState(bool locked);
    const std::string& LastWrittenCode() const;

    void LoadComponentDataFromJSON(const std::string& json) override;
    std::string GetComponentDataJSON() override;
    ComponentState IsModified() override { return ComponentState::Unknown; }

    /// True when it is locked.
    engine::Event<bool> OnLockStateChange;

private:
    void OnStart() override;
    void ApplyBlocking();
    void ShowVisuals();
    void ShowUnlockScreen();
    void PlayLockedDoorAnim();

    std::string lockCode;
    engine::Ref<ClickHandler> doorClickHandler, lockClickHandler;
    std::vector<engine::Ref<ClickActionBase>> blockClickActions;
    engine::Ref<DigitLockCanvas> lockUICanvas;
    engine::Ref<engine::Entity> lockedVisual, unlockedVisual;
    engine::Ref<ShakeEffect> shakeEffect;
    engine::Ref<PendulumEffect> pendulumEffect;
    std::optional<LockData> lockData;
};

/// Hands a press and its release in a canvas to listeners.
class UiPointerTrigger : public engine::Component, public engine::PointerHandler {
public:
    static void Describe(engine::Type<UiPointerTrigger>&) {}

    engine::Event<> OnDown, OnUp;

private:
    void OnPointerDown(const engine::PointerEvent&) override { OnDown.Raise(); }
    void OnPointerUp(const engine::PointerEvent&) override { OnUp.Raise(); }
};

/// The popup of the combination locks, one a scene: a wheel a digit, turned with arrows; the lock opens as soon as
/// the wheels show its code.
class DigitLockCanvas : public engine::Component {
public:
    static constexpr float LOCK_ANIM_DURATION = 0.2f;
    static constexpr float SCALE_DOWN_ANIM_DELAY = 0.2f;
    static constexpr float SCALE_DOWN_ANIM_DURATION = 0.2f;

    struct DigitRef {
        static void Describe(engine::Type<DigitRef>& type);

        engine::Ref<engine::Sprite> pressedImage;
        engine::Ref<engine::UiLabel> digitText;
        engine::Ref<engine::UiImage> increaseArrow, decreaseArrow;
        engine::Ref<UiPointerTrigger> increaseArrowEvent, decreaseArrowEvent;
        int digit = 0;
    };

    static void Describe(engine::Type<DigitLockCanvas>& type);

    void SetCode(const std::string& code, const std::string& lastCode, LockController& lockController);
    void ChangeDigitBy(int changeBy, int combColumn);
    const std::string& CurrentWrittenCode() const { return currentWrittenCode; }
    bool IsOpen() const;

private:
    void OnStart() override;
    void BindArrow(UiPointerTrigger& trigger, engine::UiImage& image, int changeBy, int column);
    void Unlock();
    void Lock();

    engine::Ref<engine::Entity> canvas;
    std::vector<DigitRef> digitRefs;
    engine::Ref<engine::Entity> lockRectTransform;
    engine::Vec3 unlockPos{};
    engine::Ref<PopupPanel> scaleController;

    engine::Ref<LockController> currentLockController;
    std::string lockCode, currentWrittenCode;
    engine::Vec3 originalPos{};
    bool blockInteraction = false;
    engine::Tween shackle, closing;
};

}  // namespace rozized
