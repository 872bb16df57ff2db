/*
 * Keeps the rewards station's saved state: how many gifts are left, which rewards were claimed,
 * and the countdown to the next gifts. With gifts in stock the countdown rests; RemoveGifts starts
 * it when the last one goes, and FinishCountdown refills the stock. Within a session the countdown
 * runs on frame time, while on loading it is worked out from the saved start time, so time spent
 * away counts too. Methods that use the data in memory call Initialize first, so they work
 * whatever the order in which components start.
 */
#include "stations/rewards/rewards_data_manager.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "foundation/logging/log.h"
#include "items/drag/item_draggable.h"
#include "items/model/click_action_base.h"
#include "platform/assets/not_placed.h"
#include "services/storage/saved_data.h"
#include "stations/rewards/rewards_giftbox_controller.h"
#include "stations/rewards/rewards_lists.h"
#include "stations/rewards/rewards_station.h"

namespace rozized {

using namespace engine;
using WallTime = Time::WallClock::time_point;

ENGINE_REGISTER(RewardsDataManager);

namespace {

constexpr const char* kTimeFormat = "%m/%d/%Y %H:%M:%S";
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

bool Claimed(const RewardsSaveData& record, const std::string& id) {
    return std::ranges::find(record.ClaimedRewardsIds, id) != record.ClaimedRewardsIds.end();
}

}  // namespace

void RewardsSaveData::Describe(Type<RewardsSaveData>& type) {
    // These strings are the keys of the saved JSON. Changing one stops it from matching records
    // that players already have.
    type.Field("<GoldenShotAvailable>k__BackingField", &RewardsSaveData::GoldenShotAvailable);
    type.Field("<GiftsLeft>k__BackingField", &RewardsSaveData::GiftsLeft);
    type.Field("<RepeatedGiftIndex>k__BackingField", &RewardsSaveData::RepeatedGiftIndex);
    type.Field("<TimerFullDuration>k__BackingField", &RewardsSaveData::TimerFullDuration);
    type.Field("<TimerStartTime>k__BackingField", &RewardsSaveData::TimerStartTime);
    type.Field("<ClaimedRewardsIds>k__BackingField", &RewardsSaveData::ClaimedRewardsIds);
}

void RewardsDataManager::Describe(Type<RewardsDataManager>& type) {
    type.Field("rewardsList", &RewardsDataManager::rewardsList).Required();
    type.Field("cannon", &RewardsDataManager::cannon).Required();
    type.Method("SkipTimer", &RewardsDataManager::SkipTimer);
    type.Method("GiftsLeft", &RewardsDataManager::GiftsLeft);
    type.Method("GoldenShotAvailable", &RewardsDataManager::GoldenShotAvailable);
}

std::string RewardsDataManager::FormatLocalTime(WallTime time) {
    const std::time_t seconds = Time::WallClock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream text;
    text << std::put_time(&local, kTimeFormat);
    return text.str();
}

std::optional<WallTime> RewardsDataManager::ParseLocalTime(const std::string& text) {
    // Parsing must mirror FormatLocalTime, which writes with the same kTimeFormat.
    std::tm local{};
    std::istringstream in(text);
    // The classic locale keeps the parsing independent of the program's global locale.
    in.imbue(std::locale::classic());
    in >> std::get_time(&local, kTimeFormat);
    if (in.fail()) return std::nullopt;
    in >> std::ws;
    // Anything but white space after the time makes the whole text invalid.
    if (!in.eof()) return std::nullopt;
    // A negative value lets mktime work out whether daylight saving applied at that time; zero
    // would claim that it did not.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    // Also a year that the clock cannot hold, some three centuries away.
    constexpr auto kLimit = std::chrono::duration_cast<std::chrono::seconds>(Time::WallClock::duration::max()).count();
    // mktime reports failure as -1.
    if (seconds == static_cast<std::time_t>(-1) || seconds <= -kLimit || seconds >= kLimit) return std::nullopt;
    return Time::WallClock::from_time_t(seconds);
}

RewardsSaveData RewardsDataManager::LoadData() {
    const std::string text = SavedData::GetJSON(SAVE_DATA_KEY);
    RewardsSaveData fresh;
    // A new record counts from now, so its start time can always be parsed.
    fresh.TimerStartTime = FormatLocalTime(Time::Wall());
    if (text.empty()) return fresh;
    std::string error;
    if (std::optional<RewardsSaveData> record = FromJsonStrictly<RewardsSaveData>(text, &error)) return *record;
    // Kept aside, so that the next save does not lose what a later version might still read.
    LogWarning(fmt::format("The rewards station's record cannot be read, and a new one is used: {}", error));
    SavedData::SetJSON(std::string(SAVE_DATA_KEY) + ".unreadable", text);
    return fresh;
}

float RewardsDataManager::CalculateTimeLeft(const RewardsSaveData& record) {
    const std::optional<WallTime> start = ParseLocalTime(record.TimerStartTime);
    if (!start) {
        LogWarning("The rewards countdown's start time cannot be read, so it counts as over: " + record.TimerStartTime);
        // Zero makes an unreadable time end the wait at once, so that the player is not stuck
        // without gifts.
        return 0;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(Time::Wall() - *start);
    // A duration of 3600 with a start 600 seconds ago leaves 3000. The result is negative once the
    // time has run out, which callers must expect.
    return record.TimerFullDuration - static_cast<float>(elapsed.count());
}

float RewardsDataManager::TimeUntilNextGift() {
    // Reads the saved record and not the data in memory, so it needs no Initialize; HasRewards
    // does the same.
    const RewardsSaveData record = LoadData();
    if (record.GiftsLeft > 0) return 0;
    return std::max(0.0f, CalculateTimeLeft(record));
}

bool RewardsDataManager::HasRewards() { return LoadData().GiftsLeft > 0; }

void RewardsDataManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    // A duplicate that did not become the instance must not load data or finish a countdown.
    if (IsInstance()) Initialize();
}

void RewardsDataManager::OnValidate(Problems& problems) {
    // The repeat index must exist in the list: if it were 5, at least 6 rewards would be needed.
    if (rewardsList && static_cast<int>(rewardsList->Items().size()) < REPEAT_GIFTS_FROM_INDEX + 1) {
        problems.Report("REPEAT_GIFTS_FROM_INDEX cannot be higher than rewards list length!");
    }
}

void RewardsDataManager::Initialize() {
    // The flag is set before the work, because FinishCountdown below comes back here through
    // AddGifts and SaveData; otherwise this would recurse without end.
    if (std::exchange(isInitialized, true)) return;
    data = LoadData();
    if (data.GiftsLeft > 0) {
        timer = DEFAULT_TIMER_VALUE;
        return;
    }
    timer = CalculateTimeLeft(data);
    // The countdown ran out before loading, so the gifts are added right away.
    if (timer <= 0) FinishCountdown();
}

bool RewardsDataManager::GoldenShotAvailable() {
    Initialize();
    return data.GoldenShotAvailable;
}

void RewardsDataManager::SetGoldenShotAvailable(bool available) {
    Initialize();
    data.GoldenShotAvailable = available;
}

int RewardsDataManager::GiftsLeft() {
    Initialize();
    return data.GiftsLeft;
}

void RewardsDataManager::OnUpdate() {
    Initialize();
    if (data.GiftsLeft > 0) {
        if (cannon) cannon->HideTimer();
        return;
    }
    if (cannon) cannon->ShowTimer(timer);
    // The timer is shown before it is reduced, so the label lags by one frame's time at most.
    timer -= Time::Delta();
    if (timer <= 0) FinishCountdown();
}

void RewardsDataManager::FinishCountdown() {
    timer = DEFAULT_TIMER_VALUE;
    // Set before AddGifts, which saves; set afterwards, it would be left out of that save.
    data.GoldenShotAvailable = true;
    AddGifts(GIFT_ADD_AMOUNT);
    if (cannon) cannon->HideTimer();
}

void RewardsDataManager::AddGifts(int amount) {
    Initialize();
    data.GiftsLeft += amount;
    // Listeners already see the new count, but the record has not been written yet.
    OnNewGiftsReceived.Raise();
    SaveData();
}

void RewardsDataManager::RemoveGifts(int amount) {
    Initialize();
    data.GiftsLeft -= amount;
    // Restarted before the save, so the stored record has the empty stock and its start time
    // together.
    if (data.GiftsLeft <= 0) RestartTimer();
    SaveData();
}

void RewardsDataManager::RestartTimer() {
    timer = DEFAULT_TIMER_VALUE;
    // The length is saved beside the start, so a countdown under way keeps its own length when it
    // is loaded, even if DEFAULT_TIMER_VALUE has changed since.
    data.TimerFullDuration = static_cast<float>(DEFAULT_TIMER_VALUE);
    data.TimerStartTime = FormatLocalTime(Time::Wall());
    data.GoldenShotAvailable = true;
}

void RewardsDataManager::SaveData() {
    Initialize();
    // With the location's records: a gift that has been claimed is a box among them.
    SavedData::SetJSON(SAVE_DATA_KEY, ToJson(data), SavedData::WithRecords);
    SavedData::Update();
}

// Gives out nothing itself: the next OnUpdate without gifts in stock sees the zero and finishes
// the countdown. With gifts left it has no effect, since RestartTimer sets the timer anew.
void RewardsDataManager::SkipTimer() { timer = 0; }

// Looks at the next reward without claiming it; null once all are claimed.
RewardsContainerSO* RewardsDataManager::GetNotClaimedReward() {
    Initialize();
    for (RewardsContainerSO* container : rewardsList->Items()) {
        if (container && !Claimed(data, container->Id())) return container;
    }
    return nullptr;
}

RewardsContainerSO* RewardsDataManager::GetRewardsContainer(std::string_view id) {
    return rewardsList->GetItemByID(id);
}

// Claims the first unclaimed reward in list order, or repeats an old one, and returns a new gift
// box for it, or null if there is none to copy. GiftsLeft is not touched; that is the work of
// RemoveGifts.
ItemDraggable* RewardsDataManager::GetAvailableRewardsGift() {
    Initialize();
    const auto& containers = rewardsList->Items();
    RewardsContainerSO* chosen = nullptr;
    for (std::size_t i = 0; i < containers.size() && !chosen; ++i) {
        RewardsContainerSO* container = containers[i];
        if (!container) continue;
        if (Claimed(data, container->Id())) {
            Log::MessageFormat("Reward ({0}) [id:{1}] was already claimed, skipping it", i, kGrey, container->Id(),
                               kGrey);
            continue;
        }
        Log::MessageFormat("Found new reward ({0}) [id:{1}]", i, Colors::green, container->Id(), Colors::green);
        chosen = container;
        data.ClaimedRewardsIds.push_back(container->Id());
    }
    if (!chosen) {
        // With fewer than two containers there is nothing to repeat but the first.
        const int count = static_cast<int>(containers.size());
        // Repeats go round the tail of the list. With 8 rewards and a repeat index of 5 they run
        // 5, 6, 7; the stored index is then 8, which is out of range, so it returns to 5.
        if (data.RepeatedGiftIndex <= 0 || data.RepeatedGiftIndex >= count) {
            data.RepeatedGiftIndex = std::min(REPEAT_GIFTS_FROM_INDEX, count - 1);
        }
        Log::MessageFormat("All rewards were already claimed, using repeatedGiftIndex: {0}", data.RepeatedGiftIndex,
                           Colors::lightOrange);
        // An empty list gives -1 here, so nothing is chosen and the error below is logged.
        if (data.RepeatedGiftIndex >= 0) chosen = containers[data.RepeatedGiftIndex];
        ++data.RepeatedGiftIndex;
    }
    ItemDraggable* box = nullptr;
    if (const ItemDraggable* source = chosen ? chosen->Giftbox() : nullptr) {
        box = &Instantiate(*source);
        if (auto* controller = box->GetEntity().GetComponentInChildren<RewardsGiftboxController>()) {
            // The box is a plain copy until its controller is told which reward it holds.
            controller->AddRewardContainer(*chosen);
        }
    } else {
        LogError("The rewards station has no gift box to give");
    }
    // Saved only after the box exists, so that the claim and the box go into the same save.
    SaveData();
    return box;
}

/// A developer's tap that ends the countdown.
class RewardsTestTimeSkip : public ClickActionBase {
public:
    static void Describe(Type<RewardsTestTimeSkip>& type) { type.Base<ClickActionBase>(); }

private:
    void ExecuteClickAction() override {
        if (Ref<RewardsDataManager> manager = RewardsDataManager::Instance()) manager->SkipTimer();
    }
    void CancelClickAction() override {}
};
ENGINE_REGISTER(RewardsTestTimeSkip);
ENGINE_NOT_PLACED(RewardsTestTimeSkip, "a debugging aid: the console's cheat skips the timer for testers");

}  // namespace rozized
