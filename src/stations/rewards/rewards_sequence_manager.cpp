/*
 * Runs one shot of the rewards station from the button press to the landing. The gift count and
 * the golden shot flag in the data manager decide what the screen, the meter and the platforms
 * show. A press locks the sequence, starts the cannon and the shoot lights, then settles and saves
 * the gifts. When the cannon reports the end, the display is refreshed or a golden hit is cheered,
 * and the lock opens.
 */
#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/logging/log.h"
#include "stations/rewards/rewards_data_manager.h"
#include "stations/rewards/rewards_station.h"

namespace rozized {

using namespace engine;

/// Ties the meter, the cannon, the screen and the platform lights to the station's gifts: one shot at a time.
class RewardsSequenceManager : public Component {
public:
    static void Describe(Type<RewardsSequenceManager>& type) {
        using Self = RewardsSequenceManager;
        type.Field("cannon", &Self::cannon).Required();
        type.Field("screen", &Self::screen).Required();
        type.Field("meter", &Self::meter).Required();
        type.Field("platforms", &Self::platforms).Required();
        type.Field("dataManager", &Self::dataManager).Required();
        type.Method("SequenceIsActive", &Self::SequenceIsActive);
    }

    // Chooses one of three looks. With 0 gifts everything idles; with exactly 1 gift and the
    // golden shot still available the golden look is set up; the rest, such as 3 gifts, or 1 with
    // the golden shot used up, gets the plain look.
    void UpdateStates() {
        const int gifts = dataManager->GiftsLeft();
        if (gifts <= 0) {
            screen->UpdateScreenState(RewardsScreen::ScreenState::Idle);
            meter->UpdateState(RewardsMeter::MeterState::NoGift);
            platforms->PlayIdleAnimation();
        } else if (gifts == 1 && dataManager->GoldenShotAvailable()) {
            screen->UpdateScreenState(RewardsScreen::ScreenState::GoldenShot);
            meter->UpdateState(RewardsMeter::MeterState::GoldenShot);
            // Read after the meter has switched to its golden state, so that the target flies to
            // the marker belonging to that state.
            const Vec2 target =
                cannon->GetFinalTargetPosition(meter->GoldenShotData(), RewardsCannon::FinalPosType::CenterY);
            platforms->PlayGoldenShotAnimation({}, Vec3(target, 0));
            isGoldenShot = true;
        } else {
            screen->UpdateScreenState(RewardsScreen::ScreenState::ShotsAmount);
            meter->UpdateState(RewardsMeter::MeterState::SimpleGift);
            platforms->PlayIdleAnimation();
        }
    }

    bool SequenceIsActive() const { return sequenceIsActive; }

private:
    static constexpr int kMaxEvents = 500;

    void OnCreate() override {
        dataManager->OnNewGiftsReceived.Add(this, &RewardsSequenceManager::UpdateStates);
        meter->OnShootButtonClicked.Add(this, &RewardsSequenceManager::OnShoot);
        cannon->OnShootSequenceFinished.Add(this, &RewardsSequenceManager::OnShootFinished);
    }

    void OnStart() override { UpdateStates(); }

    void OnShoot(const RewardsMeter::ShootData& shootData) {
        // The lock is tested before the gift count, so a press during a running shot is only
        // logged and does not pulsate the timer.
        if (sequenceIsActive) return Log::Message("Rewards sequence is already active", this);
        if (dataManager->GiftsLeft() <= 0) {
            Log::Message("Rewards: no gifts left", this);
            return cannon->PulsateTimer();
        }
        sequenceIsActive = true;
        meter->PauseArrow();
        cannon->StartShootSequence(shootData);
        platforms->PlayShootAnimation(shootData.Platform);
        // Set by UpdateStates when the golden look came up. The first shot uses it up, whether it
        // hits or misses.
        if (isGoldenShot) {
            dataManager->SetGoldenShotAvailable(false);
            isGoldenShot = false;
            Send(shootData.HitGoldenShot ? Stats::GOLDEN_SHOT_HIT : Stats::GOLDEN_SHOT_MISSED);
        }
        showCongratsAfterSequence = shootData.HitGoldenShot;
        // A golden hit costs no gift: 1 left stays 1, and the player can shoot again after the
        // cheer. A miss takes it from 1 to 0, which also sends the event for the last shot below.
        if (!shootData.HitGoldenShot) dataManager->RemoveGifts(1);
        // Saved as the shot starts, once both the golden flag and the count are settled, so
        // leaving during the flight does not undo the shot.
        dataManager->SaveData();
        Send(Stats::GIFTS_REDEEMED);
        if (dataManager->GiftsLeft() == 0) Send(Stats::ALL_SHOTS_SHOT_FOR_THE_DAY);
    }

    void OnShootFinished() {
        // UpdateStates is passed over here because with a gift still left it would replace the
        // cheer with the shots amount at once.
        if (showCongratsAfterSequence) {
            screen->UpdateScreenState(RewardsScreen::ScreenState::Congrats);
            meter->UpdateState(RewardsMeter::MeterState::SimpleGift);
            platforms->PlayIdleAnimation();
        } else {
            UpdateStates();
        }
        sequenceIsActive = false;
    }

    static void Send(const char* stat) {
        ZentBeaconWrapper::SendIntervalEvent({SubCategories::GIFTS, stat}, Intervals::INTERVAL_1, kMaxEvents);
    }

    Ref<RewardsCannon> cannon;
    Ref<RewardsScreen> screen;
    Ref<RewardsMeter> meter;
    Ref<RewardsPlatforms> platforms;
    Ref<RewardsDataManager> dataManager;
    bool isGoldenShot = false;
    bool sequenceIsActive = false;
    bool showCongratsAfterSequence = false;
};
ENGINE_REGISTER(RewardsSequenceManager);

}  // namespace rozized
