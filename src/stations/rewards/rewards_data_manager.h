#pragma once

#include "platform/core/event.h"
#include "platform/core/time.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

class ItemDraggable;
class RewardsCannon;
class RewardsContainerSO;
class RewardsListSO;

/// What the rewards station remembers between visits.
struct RewardsSaveData {
    static void Describe(engine::Type<RewardsSaveData>& type);

    bool GoldenShotAvailable = true;
    int GiftsLeft = 2;
    int RepeatedGiftIndex = 1;
    float TimerFullDuration = 72000;
    /// The local date and time at which the countdown began, as "MM/dd/yyyy HH:mm:ss".
    std::string TimerStartTime;
    /// In the order in which the containers were given.
    std::vector<std::string> ClaimedRewardsIds;
};

/// The gifts left in the station's batch, the countdown to the next batch, and which reward comes next.
/// The map asks its static queries without a station.
class RewardsDataManager : public engine::SingletonBehaviour<RewardsDataManager> {
public:
    static constexpr int INITIAL_GIFTS_AMOUNT = 2;
    static constexpr int GIFT_ADD_AMOUNT = 2;
    static constexpr int REPEAT_GIFTS_FROM_INDEX = 1;
    static constexpr double DEFAULT_TIMER_VALUE = 72000;
    static constexpr const char* SAVE_DATA_KEY = "rewards_station_save_data";

    static void Describe(engine::Type<RewardsDataManager>& type);

    /// Loads the record; only the first call does anything.
    void Initialize();

    bool GoldenShotAvailable();
    /// Not saved by itself.
    void SetGoldenShotAvailable(bool available);
    int GiftsLeft();
    void AddGifts(int amount);
    void RemoveGifts(int amount);
    void SaveData();
    /// Ends a running countdown on the next frame, without a new start time being stored.
    void SkipTimer();

    /// Claims the next reward and makes its gift box; null when the box cannot be made.
    ItemDraggable* GetAvailableRewardsGift();
    RewardsContainerSO* GetNotClaimedReward();
    RewardsContainerSO* GetRewardsContainer(std::string_view id);

    /// A new record when none is stored, or the stored one cannot be read.
    static RewardsSaveData LoadData();
    /// Seconds; an unreadable start time counts as a countdown that has ended.
    static float CalculateTimeLeft(const RewardsSaveData& record);
    /// 0 while gifts are left.
    static float TimeUntilNextGift();
    static bool HasRewards();

    static std::string FormatLocalTime(engine::Time::WallClock::time_point time);
    static std::optional<engine::Time::WallClock::time_point> ParseLocalTime(const std::string& text);

    double Timer() const { return timer; }

    engine::Event<> OnNewGiftsReceived;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnValidate(engine::Problems& problems) override;
    void FinishCountdown();
    void RestartTimer();

    engine::Ref<RewardsListSO> rewardsList;
    engine::Ref<RewardsCannon> cannon;
    bool isInitialized = false;
    double timer = 0;
    RewardsSaveData data;
};

}  // namespace rozized
