/*
 * Drives the two displays of the rewards station, the animated screen and the row of platform
 * lights. Both are chains of completion callbacks: each step starts the next one when its own
 * animation, fade or delay ends. The screen plays the old state's closing animation, then the new
 * state's opening and loop. The lights build their idle, shot and golden shot shows from a few
 * shared fade steps, and each show cancels pending light effects before it begins.
 */
#include "foundation/animation/animations_controller.h"
#include "foundation/effects/fade_effect.h"
#include "foundation/sound/sound_manager.h"
#include "platform/ui/ui_label.h"
#include "stations/rewards/rewards_data_manager.h"
#include "stations/rewards/rewards_station.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(RewardsScreen);
ENGINE_REGISTER(RewardsPlatforms);

void RewardsScreen::Describe(Type<RewardsScreen>& type) {
    using Self = RewardsScreen;
    type.Field("idleStartAnim", &Self::idleStartAnim);
    type.Field("idleLoopAnim", &Self::idleLoopAnim);
    type.Field("idleEndAnim", &Self::idleEndAnim);
    type.Field("amountStartAnim", &Self::amountStartAnim);
    type.Field("amountLoopAnim", &Self::amountLoopAnim);
    type.Field("amountEndAnim", &Self::amountEndAnim);
    type.Field("goldenShotStartAnim", &Self::goldenShotStartAnim);
    type.Field("goldenShotLoopAnim", &Self::goldenShotLoopAnim);
    type.Field("goldenShotEndAnim", &Self::goldenShotEndAnim);
    type.Field("congratsAnim", &Self::congratsAnim);
    type.Field("amountText", &Self::amountText).Required();
    type.Field("animControl", &Self::animControl).Required().Wire(Wiring::Children);
    type.Method("CurrentState", &Self::CurrentState);
}

// The new state is stored at once, but its animation waits for the old state's end animation.
// PlayStateSequence reads currentState only then, so if the state changes again meanwhile, the
// latest one is played.
void RewardsScreen::UpdateScreenState(ScreenState state) {
    const ScreenState previous = std::exchange(currentState, state);
    const Ref<RewardsDataManager> manager = RewardsDataManager::Instance();
    amountText->SetText(std::to_string(manager ? manager->GiftsLeft() : 0));
    // The number stays hidden through the transition and is shown again only when the ShotsAmount
    // loop begins.
    amountText->GetEntity().SetActive(false);

    std::string endAnim;
    if (previous == ScreenState::GoldenShot) endAnim = goldenShotEndAnim;
    if (previous == ScreenState::ShotsAmount) endAnim = amountEndAnim;
    if (previous == ScreenState::Idle) endAnim = idleEndAnim;
    // None and Congrats have no end animation, so the new state starts straight away.
    if (endAnim.empty()) return PlayStateSequence();
    animControl->SetAnimation(endAnim, 0).SetOnComplete(this, [this] { PlayStateSequence(); });
    if (previous == ScreenState::GoldenShot) {
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_RewardScreenGoldenShotEnd, GetEntity());
    }
}

void RewardsScreen::PlayThenLoop(const std::string& start, const std::string& loop, std::function<void()> onLoop) {
    // The loop name and onLoop are stored in the callback because it runs after this call has
    // returned. onLoop runs once, between the opening and the first round of the loop.
    animControl->SetAnimation(start, 0).SetOnComplete(this, [this, loop, onLoop = std::move(onLoop)] {
        if (onLoop) onLoop();
        animControl->SetAnimation(loop, 0).SetLoop();
    });
}

void RewardsScreen::PlayStateSequence() {
    switch (currentState) {
        case ScreenState::Idle: return PlayThenLoop(idleStartAnim, idleLoopAnim);
        case ScreenState::ShotsAmount:
            return PlayThenLoop(amountStartAnim, amountLoopAnim, [this] { amountText->GetEntity().SetActive(true); });
        case ScreenState::GoldenShot:
            SoundManager::PlaySoundSpatial(AudioClipName::SFX_RewardScreenGoldenShotStart, GetEntity());
            return PlayThenLoop(goldenShotStartAnim, goldenShotLoopAnim);
        case ScreenState::Congrats:
            SoundManager::PlaySoundSpatial(AudioClipName::SFX_RewardScreenCongratsFull, GetEntity());
            // Congrats does not loop but moves on by itself to ShotsAmount. That passes through
            // UpdateScreenState, so the count is read afresh.
            animControl->SetAnimation(congratsAnim, 0).SetOnComplete(this, [this] {
                UpdateScreenState(ScreenState::ShotsAmount);
            });
            return;
        case ScreenState::None: return;
    }
}

void RewardsPlatforms::PlatformData::Describe(Type<PlatformData>& type) {
    type.Field("PlatformType", &PlatformData::platformType);
    type.Field("FadeEffect", &PlatformData::fadeEffect).Required();
}

void RewardsPlatforms::Describe(Type<RewardsPlatforms>& type) {
    using Self = RewardsPlatforms;
    type.Field("idleFadeDur", &Self::idleFadeDur);
    type.Field("shootFadeOutDur", &Self::shootFadeOutDur);
    type.Field("shootGradualFadeDur", &Self::shootGradualFadeDur);
    type.Field("blinkDelay", &Self::blinkDelay);
    type.Field("blinkFadeDur", &Self::blinkFadeDur);
    type.Field("gradualFadeDur", &Self::gradualFadeDur);
    type.Field("goldenShotMoveDur", &Self::goldenShotMoveDur);
    type.Field("goldenShotFadeDur", &Self::goldenShotFadeDur);
    type.Field("goldenShotMoveCurve", &Self::goldenShotMoveCurve);
    type.Field("goldenZoneMoveGO", &Self::goldenZoneMoveGO).Required();
    type.Field("goldenShotStartPos", &Self::goldenShotStartPos).Required();
    type.Field("goldenShotFade", &Self::goldenShotFade).Required();
    type.Field("goldenShotTargetFade", &Self::goldenShotTargetFade).Required();
    type.Field("platformsData", &Self::platformsData).Required();
}

void RewardsPlatforms::OnValidate(Problems& problems) {
    for (const PlatformType platform : EnumValues<PlatformType>()) {
        if (std::ranges::none_of(platformsData, [&](const PlatformData& data) {
                return data.platformType == platform && data.fadeEffect;
            })) {
            problems.Report(fmt::format("PlatformData is not defined for: {}", EnumName(platform)));
        }
    }
}

void RewardsPlatforms::OnCreate() {
    // A duration of 0 hides the golden lights at once instead of fading them at startup.
    goldenShotFade->FadeOut(0);
    goldenShotTargetFade->FadeOut(0);
}

// All lights fade for the same time, so the end of one stands for the end of all, and onFinish
// runs once instead of once per light. With no lights it runs immediately, so that a chain built
// on it does not stall.
void RewardsPlatforms::FadeAll(bool on, float duration, Then onFinish) {
    if (platformsData.empty()) {
        if (onFinish) onFinish();
        return;
    }
    // The callback rides on the first light only.
    platformsData.front().fadeEffect->SetEffectActiveState(on, duration, std::move(onFinish));
    for (std::size_t i = 1; i < platformsData.size(); ++i)
        platformsData[i].fadeEffect->SetEffectActiveState(on, duration);
}

void RewardsPlatforms::FadeOutAllPlatforms(float duration, Then onFinish) { FadeAll(false, duration, onFinish); }

void RewardsPlatforms::FadeInAllPlatforms(float duration, Then onFinish) { FadeAll(true, duration, onFinish); }

// Covers the pending delay and the platform lights; the golden zone is handled by
// CancelGoldenEffects.
void RewardsPlatforms::CancelEffects() {
    delayedTween.Cancel();
    for (const PlatformData& platform : platformsData) platform.fadeEffect->CancelEffect();
}

void RewardsPlatforms::CancelGoldenEffects() {
    goldenMove.Cancel();
    goldenShotFade->FadeOut(goldenShotFadeDur);
    goldenShotTargetFade->FadeOut(goldenShotFadeDur);
}

// Waits, fades all lights out, waits again and fades them in. With a delay of 0.1 and a duration
// of 0.2 this takes 0.6 seconds. The second wait replaces the finished first one in delayedTween,
// so that one handle is enough to cancel whichever is pending.
void RewardsPlatforms::FadeOutThenIn(float duration, float delay, Then onComplete) {
    delayedTween = Tween::Delay(this, delay, [this, duration, delay, onComplete] {
        FadeAll(false, duration, [this, duration, delay, onComplete] {
            delayedTween =
                Tween::Delay(this, delay, [this, duration, onComplete] { FadeAll(true, duration, onComplete); });
        });
    });
}

void RewardsPlatforms::Blink(float duration, float delay, Then onComplete) {
    // Two rounds in a row, the second started by the end of the first; onComplete belongs to the
    // second alone.
    FadeOutThenIn(duration, delay, [this, duration, delay, onComplete] { FadeOutThenIn(duration, delay, onComplete); });
}

// Fades one light at a time, upwards through the list when lighting and downwards when darkening,
// and ends after the light of type until. Lighting from index 0 with until at index 2 lights 0, 1
// and 2 in turn. If that type is not met, the index runs off the list, and onFinish is still
// called.
void RewardsPlatforms::FadeGradually(int index, bool on, float duration, PlatformType until, Then onFinish) {
    if (index < 0 || index >= static_cast<int>(platformsData.size())) {
        if (onFinish) onFinish();
        return;
    }
    const PlatformData& platform = platformsData[index];
    platform.fadeEffect->SetEffectActiveState(
        on, duration, [this, index, on, duration, until, onFinish, type = platform.platformType] {
            if (type != until) return FadeGradually(on ? index + 1 : index - 1, on, duration, until, onFinish);
            if (onFinish) onFinish();
        });
}

void RewardsPlatforms::PlayIdleAnimation() {
    CancelEffects();
    CancelGoldenEffects();
    FadeAll(false, idleFadeDur, [this] {
        currentIdleIndex = 0;
        IdleStep();
    });
}

// Each call fades one light and has itself called again when the fade ends, so the idle show has
// no end of its own. One pass lights the row one by one, and the next darkens it in the same
// order.
void RewardsPlatforms::IdleStep() {
    if (platformsData.empty()) return;
    const PlatformData& platform = platformsData[currentIdleIndex];
    // Copied before the flip below, because the last light of a pass must still fade in that
    // pass's direction. With three lights, the call for index 2 flips idleFadeOut for the next
    // pass but uses the old value itself.
    const bool fadeOut = idleFadeOut;
    if (++currentIdleIndex >= static_cast<int>(platformsData.size())) {
        currentIdleIndex = 0;
        idleFadeOut = !idleFadeOut;
    }
    platform.fadeEffect->SetEffectActiveState(!fadeOut, idleFadeDur, [this] { IdleStep(); });
}

void RewardsPlatforms::PlayShootAnimation(PlatformType platform) {
    CancelEffects();
    // The row is dark before the climb starts, so that only the lights from the first up to the
    // platform that was hit are lit at the end.
    FadeAll(false, shootFadeOutDur, [this, platform] { FadeGradually(0, true, shootGradualFadeDur, platform, {}); });
}

void RewardsPlatforms::PlayGoldenShotAnimation(Vec3, Vec3 horizontalPos) {
    CancelEffects();
    goldenShotFade->FadeOut(0);
    goldenShotTargetFade->FadeOut(0);
    Blink(blinkFadeDur, blinkDelay, [this, horizontalPos] {
        // With no lights this is -1, which FadeGradually treats as past the end, so the golden
        // zone still gets its turn.
        const int last = static_cast<int>(platformsData.size()) - 1;
        // Darkens the row from its last light down to and including Green; lights listed before
        // Green stay lit.
        FadeGradually(last, false, gradualFadeDur, PlatformType::Green, [this, horizontalPos] {
            goldenMove.Cancel();
            // An earlier run leaves the zone at its target, so it is put back at the start before
            // the move begins. The target light follows only once the zone has arrived.
            goldenZoneMoveGO->SetPosition(goldenShotStartPos->Position());
            goldenShotFade->FadeIn(goldenShotFadeDur);
            goldenMove = Tween::Move(*goldenZoneMoveGO, horizontalPos, goldenShotMoveDur)
                             .SetEase(goldenShotMoveCurve)
                             .OnComplete([this] { goldenShotTargetFade->FadeIn(goldenShotFadeDur); });
        });
    });
}

}  // namespace rozized
