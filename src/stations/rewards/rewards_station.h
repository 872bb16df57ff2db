#pragma once

#include "platform/engine.h"

namespace engine {
class SplineMover;
class UiLabel;
}  // namespace engine

namespace rozized {

class AnimationsController;
class ClickHandler;
class CustomShape;
class FadeEffect;
class ItemDraggable;
class PlacementCurveSO;
class PulsateOnceEffect;
struct PlacementReactionData;

enum class PlatformType { Green, Pink, Violet };

/// The power meter: an arrow runs along a path whose ranges belong to the platforms, and once a batch a golden
/// marker stands on it.
class RewardsMeter : public engine::Component {
public:
    enum class MeterState { None = -1, NoGift, SimpleGift, GoldenShot };

    struct ShootData {
        bool HitGoldenShot = false;
        /// Where the arrow stood inside the range, from 0 to 1.
        float ValueCof = 0;
        PlatformType Platform = PlatformType::Green;
    };

    struct MeterData {
        static void Describe(engine::Type<MeterData>& type);
        bool DoesContainValue(float value) const { return meterStartValue <= value && value <= meterEndValue; }
        float GetRangeCof(float value) const;

        PlatformType platform = PlatformType::Green;
        float meterStartValue = 0, meterEndValue = 0;
    };

    struct ButtonData {
        static void Describe(engine::Type<ButtonData>& type);

        MeterState State = MeterState::SimpleGift;
        engine::Ref<engine::Entity> VisualGO;
    };

    static constexpr float GOLDEN_SHOT_MIN_COF = 0.1f;
    static constexpr float GOLDEN_SHOT_MAX_COF = 0.947f;
    static constexpr float GOLDEN_SHOT_ERROR_MARGIN = 0.06f;
    static constexpr const char* GOLDEN_SHOT_SAVE_KEY = "rewards_golden_shot_cof";

    static void Describe(engine::Type<RewardsMeter>& type);

    void UpdateState(MeterState state);
    void PauseArrow();
    void MoveArrow();
    void ResetArrow();
    /// The first range that holds the value; at a shared end the earlier one.
    const MeterData* GetHitMeterData(float value) const;
    const ShootData& GoldenShotData() const { return goldenShotData; }
    MeterState CurrentState() const { return currentState; }
    float GoldenShotCof() const { return goldenShotCof; }
    /// Where the arrow stands on its path, from 0 to 1.
    float ArrowCof() const;
    /// Whether a shot now would hit the golden marker.
    bool ArrowOnGoldenShot() const;

    engine::Event<const ShootData&> OnShootButtonClicked;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnValidate(engine::Problems& problems) override;
    void SetupGoldenShot();
    void OnButtonClicked();

    std::vector<MeterData> meterData;
    std::vector<ButtonData> buttonsData;
    engine::Ref<engine::SplineMover> arrowSpline;
    engine::Ref<engine::SplineMover> goldenShotSpline;
    engine::Ref<ClickHandler> clickHandler;

    float goldenShotCof = -1;
    bool splinePaused = false;
    ShootData goldenShotData;
    MeterState currentState = MeterState::None;
};

/// Fires the gift box onto a platform and follows it with the camera until it lands; it also shows the countdown.
class RewardsCannon : public engine::Component {
public:
    struct PlatformShape {
        static void Describe(engine::Type<PlatformShape>& type);

        PlatformType platformType = PlatformType::Green;
        engine::Ref<CustomShape> shape;
    };

    enum class FinalPosType { CenterY, RandomY };

    static void Describe(engine::Type<RewardsCannon>& type);

    void StartShootSequence(const RewardsMeter::ShootData& shootData);
    engine::Vec2 GetFinalTargetPosition(const RewardsMeter::ShootData& shot, FinalPosType type) const;
    void ShowTimer(double seconds);
    void HideTimer();
    void PulsateTimer();
    void PlayIdleAnim();
    /// "hh:mm:ss"; the hours go on past a day.
    static std::string FormatTime(double seconds);

    engine::Event<> OnShootSequenceFinished;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnValidate(engine::Problems& problems) override;
    void FireGift();
    void OnGiftPlaced(const PlacementReactionData&);

    float shootPlacementSpeed = 20;
    engine::Ref<PlacementCurveSO> shootPlacementCurve;
    float itemScaleInDuration = 0.4f;
    engine::Ease itemScaleInCurve = engine::Ease::OutBack;
    engine::Ref<engine::Entity> shootStartPos;
    std::vector<PlatformShape> platformShapes;
    float cameraStepValue = 80;
    std::string idleAnim, shootAnim, bubbleAnim, shootEvent;
    engine::Ref<engine::UiLabel> timerText;
    engine::Ref<AnimationsController> animControl;
    engine::Ref<PulsateOnceEffect> timerPulsateEffect;

    engine::Ref<ItemDraggable> cameraFollowItem;
    RewardsMeter::ShootData activeSequenceShootData;
};

/// The station's screen: the gifts left, the golden shot's call, and a cheer.
class RewardsScreen : public engine::Component {
public:
    enum class ScreenState { None, Idle, ShotsAmount, GoldenShot, Congrats };

    static void Describe(engine::Type<RewardsScreen>& type);

    void UpdateScreenState(ScreenState state);
    ScreenState CurrentState() const { return currentState; }

private:
    void PlayStateSequence();
    void PlayThenLoop(const std::string& start, const std::string& loop, std::function<void()> onLoop = {});

    std::string idleStartAnim, idleLoopAnim, idleEndAnim;
    std::string amountStartAnim, amountLoopAnim, amountEndAnim;
    std::string goldenShotStartAnim, goldenShotLoopAnim, goldenShotEndAnim;
    std::string congratsAnim;
    engine::Ref<engine::UiLabel> amountText;
    engine::Ref<AnimationsController> animControl;
    ScreenState currentState = ScreenState::None;
};

/// The lights of the landing platforms, and the golden target that flies onto one of them.
class RewardsPlatforms : public engine::Component {
public:
    struct PlatformData {
        static void Describe(engine::Type<PlatformData>& type);

        PlatformType platformType = PlatformType::Green;
        engine::Ref<FadeEffect> fadeEffect;
    };

    static void Describe(engine::Type<RewardsPlatforms>& type);

    void PlayIdleAnimation();
    void PlayShootAnimation(PlatformType platform);
    void PlayGoldenShotAnimation(engine::Vec3 verticalPos, engine::Vec3 horizontalPos);
    void FadeOutAllPlatforms(float duration, std::function<void()> onFinish);
    void FadeInAllPlatforms(float duration, std::function<void()> onFinish);

private:
    using Then = std::function<void()>;

    void OnCreate() override;
    void OnValidate(engine::Problems& problems) override;
    void FadeAll(bool on, float duration, Then onFinish);
    void CancelEffects();
    void CancelGoldenEffects();
    void FadeOutThenIn(float duration, float delay, Then onComplete);
    void Blink(float duration, float delay, Then onComplete);
    /// From the light at `index` on or down, one after another, until the one of that platform has changed.
    void FadeGradually(int index, bool on, float duration, PlatformType until, Then onFinish);
    void IdleStep();

    float idleFadeDur = 0.5f;
    float shootFadeOutDur = 0.2f;
    float shootGradualFadeDur = 0.3f;
    float blinkDelay = 0.3f;
    float blinkFadeDur = 0.15f;
    float gradualFadeDur = 0.3f;
    float goldenShotMoveDur = 0.8f;
    float goldenShotFadeDur = 0.3f;
    engine::Ease goldenShotMoveCurve = engine::Ease::OutQuad;
    engine::Ref<engine::Entity> goldenZoneMoveGO;
    engine::Ref<engine::Entity> goldenShotStartPos;
    engine::Ref<FadeEffect> goldenShotFade, goldenShotTargetFade;
    std::vector<PlatformData> platformsData;

    bool idleFadeOut = false;
    int currentIdleIndex = 0;
    engine::Tween delayedTween;
    engine::Tween goldenMove;
};

}  // namespace rozized
