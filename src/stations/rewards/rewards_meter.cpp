/*
 * Runs the shooting meter: an arrow travels along a spline, and its position from 0 to 1 is
 * matched against the platform ranges in meterData. A click turns that position into a ShootData,
 * which goes out through OnShootButtonClicked. UpdateState decides which button shows, whether the
 * arrow rests and whether a golden zone exists. The zone's position is kept in SavedData for as
 * long as the golden state lasts.
 */
#include "foundation/logging/log.h"
#include "items/model/click_handler.h"
#include "platform/motion/spline_mover.h"
#include "services/storage/saved_data.h"
#include "stations/rewards/rewards_station.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(RewardsMeter);

void RewardsMeter::MeterData::Describe(Type<MeterData>& type) {
    type.Field("platform", &MeterData::platform);
    type.Field("meterStartValue", &MeterData::meterStartValue);
    type.Field("meterEndValue", &MeterData::meterEndValue);
}

// Tells how far into the range the value lies: from 0.2 to 0.6, a value of 0.3 gives 0.1 / 0.4 =
// 0.25. A range without width gives 0, which avoids dividing by zero, and values outside are held
// to 0 or 1.
float RewardsMeter::MeterData::GetRangeCof(float value) const {
    if (meterStartValue == meterEndValue) return 0;
    return std::clamp((value - meterStartValue) / (meterEndValue - meterStartValue), 0.0f, 1.0f);
}

void RewardsMeter::ButtonData::Describe(Type<ButtonData>& type) {
    type.Field("State", &ButtonData::State);
    type.Field("VisualGO", &ButtonData::VisualGO).Required();
}

void RewardsMeter::Describe(Type<RewardsMeter>& type) {
    type.Field("meterData", &RewardsMeter::meterData).Required();
    type.Field("buttonsData", &RewardsMeter::buttonsData).Required();
    type.Field("arrowSpline", &RewardsMeter::arrowSpline).Required();
    type.Field("goldenShotSpline", &RewardsMeter::goldenShotSpline).Required();
    type.Field("clickHandler", &RewardsMeter::clickHandler).Required();
    type.Method("CurrentState", &RewardsMeter::CurrentState);
    type.Method("GoldenShotCof", &RewardsMeter::GoldenShotCof);
    type.Method("ArrowOnGoldenShot", &RewardsMeter::ArrowOnGoldenShot);
}

void RewardsMeter::OnValidate(Problems& problems) {
    // The gap check below compares neighbours, so the ranges have to be in order of their start
    // first.
    std::ranges::sort(meterData, {}, &MeterData::meterStartValue);
    for (const PlatformType platform : EnumValues<PlatformType>()) {
        if (std::ranges::none_of(meterData, [&](const MeterData& range) { return range.platform == platform; })) {
            problems.Report(fmt::format("MeterData is not defined for: {}", EnumName(platform)));
        }
    }
    for (const MeterState state : {MeterState::NoGift, MeterState::SimpleGift, MeterState::GoldenShot}) {
        if (std::ranges::none_of(buttonsData, [&](const ButtonData& button) { return button.State == state; })) {
            problems.Report(fmt::format("ButtonData is not defined for: {}", EnumName(state)));
        }
    }
    for (std::size_t i = 1; i < meterData.size(); ++i) {
        // The ends must match exactly, so an overlap is reported as a gap too: 0 to 0.5 followed
        // by 0.4 to 1 fails.
        if (meterData[i - 1].meterEndValue != meterData[i].meterStartValue) {
            problems.Report(fmt::format("There is a gap between {} and {}", EnumName(meterData[i - 1].platform),
                                        EnumName(meterData[i].platform)));
        }
    }
}

void RewardsMeter::OnCreate() {
    clickHandler->OnClick.Add(this, &RewardsMeter::OnButtonClicked);
    ResetArrow();
}

void RewardsMeter::OnUpdate() {
    // The spline can stop by itself, and then it is played again. splinePaused marks a stop that
    // was asked for; without it a pause would be undone on the next frame.
    if (!splinePaused && !arrowSpline->IsPlaying()) MoveArrow();
}

void RewardsMeter::ResetArrow() {
    arrowSpline->Restart(false);
    splinePaused = false;
}

void RewardsMeter::PauseArrow() {
    splinePaused = true;
    arrowSpline->Pause();
}

void RewardsMeter::MoveArrow() {
    splinePaused = false;
    arrowSpline->Play();
}

void RewardsMeter::UpdateState(MeterState state) {
    MoveArrow();
    if (state == currentState) return Log::Message("Meter already has state - " + EnumName(state), this);
    currentState = state;
    // None leaves the buttons as they were.
    if (state != MeterState::None) {
        for (const ButtonData& button : buttonsData) button.VisualGO->SetActive(button.State == state);
    }
    // Has to follow the MoveArrow call above, which would otherwise clear the pause.
    if (state == MeterState::NoGift) PauseArrow();
    // Returns before the lines below, which hide the golden zone and overwrite its stored
    // position. After any other new state the next golden shot therefore draws a fresh position.
    if (state == MeterState::GoldenShot) return SetupGoldenShot();
    goldenShotSpline->GetEntity().SetActive(false);
    SavedData::SetDouble(GOLDEN_SHOT_SAVE_KEY, -1);
}

// A negative stored value means that no position has been drawn yet. A position already stored is
// used again, so restarting the game during a golden shot does not move the zone.
void RewardsMeter::SetupGoldenShot() {
    goldenShotCof = static_cast<float>(SavedData::GetDouble(GOLDEN_SHOT_SAVE_KEY, -1));
    if (goldenShotCof < 0) goldenShotCof = Random::Range(GOLDEN_SHOT_MIN_COF, GOLDEN_SHOT_MAX_COF);
    goldenShotSpline->GetEntity().SetActive(true);
    goldenShotSpline->SetStartOffset(goldenShotCof);
    goldenShotSpline->Restart(false);
    const MeterData* range = GetHitMeterData(goldenShotCof);
    goldenShotData = range ? ShootData{false, range->GetRangeCof(goldenShotCof), range->platform} : ShootData{};
    SavedData::SetDouble(GOLDEN_SHOT_SAVE_KEY, goldenShotCof);
}

// Drops the completed passes and keeps the place within the current one: 2.3 becomes 0.3, and
// exactly 1 becomes 0.
float RewardsMeter::ArrowCof() const { return std::fmod(arrowSpline->NormalizedTime(), 1.0f); }

bool RewardsMeter::ArrowOnGoldenShot() const {
    // The state is checked as well, because goldenShotCof keeps its old value after a golden shot
    // is over.
    return currentState == MeterState::GoldenShot && std::abs(ArrowCof() - goldenShotCof) < GOLDEN_SHOT_ERROR_MARGIN;
}

// If ranges share a value, the first in the list wins. The pointer leads into meterData and holds
// only while that list is unchanged.
const RewardsMeter::MeterData* RewardsMeter::GetHitMeterData(float value) const {
    const auto found =
        std::ranges::find_if(meterData, [&](const MeterData& range) { return range.DoesContainValue(value); });
    return found == meterData.end() ? nullptr : &*found;
}

void RewardsMeter::OnButtonClicked() {
    Log::Message("Shoot button clicked!", this);
    const float arrowCof = ArrowCof();
    const bool goldenHit = ArrowOnGoldenShot();
    const MeterData* range = GetHitMeterData(arrowCof);
    // Without a range there is no platform to aim at, so the click is logged and no shot is
    // raised.
    if (!range) return LogError(fmt::format("No meter data found for the arrow position: {}", arrowCof), this);
    OnShootButtonClicked.Raise(ShootData{goldenHit, range->GetRangeCof(arrowCof), range->platform});
}

}  // namespace rozized
