#include <deque>

#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/scenes/active_scene.h"
#include "services/storage/saved_data.h"
#include "shell/scenes/scenes_management.h"

// The trackers that last the whole run; they belong on a persistent object.
namespace rozized {
namespace {

/// Seconds from the start to the end, both included.
struct TimeStampsRange {
    static void Describe(engine::Type<TimeStampsRange>& type) {
        type.Field("TimeStampRangeStart", &TimeStampsRange::start);
        type.Field("TimeStampRangeEnd", &TimeStampsRange::end);
        type.Field("Interval", &TimeStampsRange::interval);
    }

    int start = 0;
    int end = 0;
    int interval = 1;
};

/// Follows a clock past a list of time stamps, each of which counts once per installation.
class TimeStampTracker : public engine::Component {
public:
    static void Describe(engine::Type<TimeStampTracker>& type) {
        type.Field("sendTimeStampRanges", &TimeStampTracker::sendTimeStampRanges);
    }

protected:
    /// `savedKey` holds the last stamp that was passed.
    void BuildQueue(std::string savedKey) {
        lastSentKey = std::move(savedKey);
        timeStampsQueue.clear();
        const int lastSent = SavedData::GetInt(lastSentKey);
        for (const TimeStampsRange& range : sendTimeStampRanges) {
            for (int stamp = range.start; stamp <= range.end; stamp += std::max(range.interval, 1)) {
                if (stamp > lastSent) timeStampsQueue.push_back(stamp);
            }
        }
    }

    /// The next stamp, if the clock has reached it. After the last one, the updates stop.
    std::optional<int> TakeReached(int seconds) {
        if (timeStampsQueue.empty() || seconds < timeStampsQueue.front()) return std::nullopt;
        const int stamp = timeStampsQueue.front();
        timeStampsQueue.pop_front();
        SavedData::SetInt(lastSentKey, stamp);
        SetUpdating(!timeStampsQueue.empty());
        return stamp;
    }

    static void Send(Categories::EventCategory category, SubCategories::SubCategory subCategory, int seconds) {
        const std::string time = fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
        ZentBeaconWrapper::SendCustomEvent(PlayTimeEventInfo(EventNames::ENGAGEMENT, category, subCategory, time));
    }

private:
    void OnValidate(engine::Problems& problems) override {
        for (const TimeStampsRange& range : sendTimeStampRanges) {
            if (range.interval < 1) problems.Report("An Interval must be at least 1");
        }
    }

    std::vector<TimeStampsRange> sendTimeStampRanges;
    std::deque<int> timeStampsQueue;
    std::string lastSentKey;
};

}  // namespace

/// Reports how far the total play time has come, which shows when players stop coming back.
class AnalyticsPlayerDropOff : public TimeStampTracker {
    void OnStart() override { BuildQueue("last_sent_drop_off_time"); }
    void OnUpdate() override {
        if (const std::optional<int> stamp = TakeReached(static_cast<int>(SavedData::total_play_time))) {
            Send(Categories::DROP_OFF, SubCategories::OVER_TIME, *stamp);
        }
    }
};

/// Keeps the time spent in each scene over all runs, and reports how far it has come.
class AnalyticsScenePlayTime : public TimeStampTracker {
    void OnCreate() override { engine::Scenes::OnLoaded.Add(this, &AnalyticsScenePlayTime::SetUp); }
    void OnStart() override { SetUp(); }

    void SetUp() {
        const std::string scene = ActiveScene::Name();
        if (std::exchange(currentScene, scene) == scene) return;
        const bool isTimed =
            !ActiveScene::Is({SceneNames::_Start, SceneNames::AvatarSelection, SceneNames::VideoRecordingSettings});
        SetUpdating(isTimed);
        if (!isTimed) return;
        currentPlayTime = SavedData::GetInt(PlayTimeKey());
        storedSeconds = -1;
        BuildQueue("last_sent_total_play_time_in_" + scene);
    }

    void OnUpdate() override {
        currentPlayTime += engine::Time::Delta();
        const int seconds = static_cast<int>(currentPlayTime);
        if (std::exchange(storedSeconds, seconds) != seconds) SavedData::SetInt(PlayTimeKey(), seconds);
        if (TakeReached(seconds)) Send(Categories::TOTAL_PLAY_TIME, SubCategories::SUB_AREA, seconds);
    }

    std::string PlayTimeKey() const { return "current_total_play_time_in_" + currentScene; }

    std::string currentScene;
    double currentPlayTime = 0;
    int storedSeconds = -1;
};

/// Reports each time the player has entered one more area.
class AnalyticsVisitedAreas : public engine::Component {
    void OnStart() override { ScenesManagement::Instance()->OnSceneLoadedAction.Add(this, CountArea); }

    static void CountArea(SceneNames scene) {
        constexpr const char* VISITED_AREAS_COUNT_KEY = "visited_areas_in_total";
        const std::string key = "visited_" + ActiveScene::AreaName();
        if (!IsAreaScene(scene) || SavedData::GetInt(key) == 1) return;
        const int count = SavedData::GetInt(VISITED_AREAS_COUNT_KEY) + 1;
        ZentBeaconWrapper::SendOneTimeEvent({EventNames::ENGAGEMENT, Categories::AREAS_VISITED,
                                             SubCategories::TOTAL_AREAS_VISITED,
                                             fmt::format("visited_{}_areas_in_total", count)});
        SavedData::SetInt(key, 1);
        SavedData::SetInt(VISITED_AREAS_COUNT_KEY, count);
    }
};

ENGINE_REGISTER(AnalyticsPlayerDropOff);
ENGINE_REGISTER(AnalyticsScenePlayTime);
ENGINE_REGISTER(AnalyticsVisitedAreas);

}  // namespace rozized
