/*
 * Sends events through the analytics wrappers and trackers and checks which labels come out. The
 * fixture sets a recorder as the listener, which appends to the fixture's list; Take empties that
 * list, so each expectation covers just what was sent since the last one. Counters and time stamps
 * go through SavedData, which the tests seed beforehand or read back afterwards.
 */
#include "analytics/events/zent_beacon_wrapper.h"
#include "analytics/performance/scene_fps_tracker.h"
#include "dressup/outfit/avatar_customization_events_tracker.h"
#include "services/beacon/zent_beacon.h"
#include "services/storage/saved_data.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LabelRecorder : IZentBeaconBaseListener {
    explicit LabelRecorder(std::vector<std::string>& labels) : labels(labels) {}
    // Just the label is kept, so events that differ in category or value look the same here.
    void TrackCustomEvent(Text, Text, Text, Text label, std::optional<double>, const OnSent&) override {
        labels.push_back(label);
    }
    void TrackLocationFPS(Text location, int fps) override { labels.push_back(fmt::format("{} {}", location, fps)); }

    std::vector<std::string>& labels;
};

class GameplayEventsTest : public ItemTest {
protected:
    GameplayEventsTest() { ZentBeaconListener::SetListener(std::make_unique<LabelRecorder>(labels)); }
    // The listener outlives the test, and the labels that it notes in do not.
    ~GameplayEventsTest() override { ZentBeaconListener::SetListener(nullptr); }
    std::vector<std::string> Take() { return std::exchange(labels, {}); }

private:
    std::vector<std::string> labels;
};

TEST_F(GameplayEventsTest, EachSendFormHasItsGate) {
    const auto repeat = [this](const char* stat, auto send) {
        for (int i = 0; i < 30; ++i) send(PlayTimeEventInfo(SubCategories::OTHERS, stat));
        return Take();
    };
    const auto atIntervals = [](const auto& info) { ZentBeaconWrapper::SendIntervalEvent(info, 10, 25); };
    EXPECT_THAT(repeat(" a", ZentBeaconWrapper::SendOnceEvent), ElementsAre(" a_once"));
    EXPECT_THAT(repeat(" a", ZentBeaconWrapper::SendOneTimeEvent), ElementsAre(" a"));
    // With an interval of 10 and a limit of 25, sends 1, 10 and 20 go out. Counting ends at the
    // limit, so the value stored below is 25 after 30 sends.
    EXPECT_THAT(repeat("b", atIntervals), ElementsAre("b_1_time", "b_10_times", "b_20_times"));
    EXPECT_THAT(repeat("c", [](const auto& info) { ZentBeaconWrapper::SendLimitedEvent(info, 2); }),
                ElementsAre("c", "c"));
    // This stat passes neither gate, and its count still reads 0 after 30 interval sends.
    EXPECT_THAT(repeat(Stats::COOKED_BUN, atIntervals), IsEmpty());
    EXPECT_THAT(repeat(Stats::COOKED_BUN, ZentBeaconWrapper::SendOnceEvent), IsEmpty());
    EXPECT_EQ(SavedData::GetInt("b"), 25);
    EXPECT_EQ(SavedData::GetInt(Stats::COOKED_BUN), 0);
}

TEST_F(GameplayEventsTest, AFloodIsMarkedOnceAndGoesOn) {
    for (int i = 0; i < 453; ++i) ZentBeaconWrapper::SendCustomEvent(PlayTimeEventInfo(SubCategories::OTHERS, "tap"));
    const std::vector<std::string> labels = Take();
    // 453 taps and one marker. With the marker at index 451, 451 taps come before it and two still
    // follow it.
    ASSERT_EQ(labels.size(), 454u);
    EXPECT_EQ(labels[451], "max_events_per_session_reached");
}

TEST_F(GameplayEventsTest, TimeStampsGoOutOneAFrameAndOnlyOnce) {
    constexpr const char* kRanges =
        "{sendTimeStampRanges: {TimeStampRangeStart: 60, TimeStampRangeEnd: 300, Interval: 60}}";
    // The stamps are 60, 120, 180, 240 and 300. With 60 sent and 200 seconds played, 120 and 180
    // are due, and 240 is not yet reached.
    SavedData::SetInt("last_sent_drop_off_time", 60);
    SavedData::total_play_time = 200;
    Spawn(fmt::format("AnalyticsPlayerDropOff: {}", kRanges));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("0:02:00"));
    RunFrames(5);
    EXPECT_THAT(Take(), ElementsAre("0:03:00"));

    engine::Content::Define("scenes/DazarOvovBakery.yaml", "children: {Room: {}}");
    // 130 saved seconds are past the stamps 60 and 120, and two labels come out, both reading
    // 0:02:10, which is 130 seconds. The 2.5 seconds in the scene add two whole seconds; the one
    // before the load adds none.
    SavedData::SetInt("current_total_play_time_in_DazarOvovBakery", 130);
    // Persistent, so that the tracker survives the scene load below.
    engine::Scenes::MakePersistent(Spawn(fmt::format("AnalyticsScenePlayTime: {}", kRanges)));
    RunFor(1);
    engine::Scenes::Load("DazarOvovBakery");
    RunFor(2.5f);
    EXPECT_THAT(Take(), ElementsAre("0:02:10", "0:02:10"));
    EXPECT_EQ(SavedData::GetInt("current_total_play_time_in_DazarOvovBakery"), 132);
}

TEST_F(GameplayEventsTest, ALocationsFrameRateIsReportedOnceAndNeverFromNoTime) {
    SceneFPSTracker& tracker = *SceneFPSTracker::Instance();
    tracker.StartMeasuring(0, "Attic");
    RunFrames();
    // Stopped almost at once, this measurement must not count as done, or the later one could not
    // report. The second start passes no name, yet its label still says Attic.
    tracker.StopMeasuring(true);
    EXPECT_FALSE(tracker.IsAlreadyTracked());
    RunFor(16);
    tracker.StartMeasuring(0);
    RunFor(11);
    EXPECT_THAT(Take(), ElementsAre("Attic 60"));
}

TEST_F(GameplayEventsTest, TrackersReportWhatThePlayerDoesWhileTheyAreEnabled) {
    ItemDraggable& sauce = Item({-8, -8}, "AnalyticsFoundHotSauce:");
    ItemBase& hatch = Furniture({8, -8}, "AnalyticsVentilation: {enabled: false}");
    RunFrames();
    Drag(sauce, {-4, -8});
    Drag(sauce, {-8, -8});
    // The hatch's tracker is still disabled, so this tap leaves no label, neither now nor once it
    // is enabled.
    Tap(hatch);
    EXPECT_THAT(Take(), ElementsAre("found_hot_sauce_once"));
    for (engine::Component* component : hatch.GetEntity().Components()) component->SetEnabled(true);
    Settle();
    Tap(hatch);
    EXPECT_THAT(Take(), ElementsAre("bakery_opened_ventilation_hatch_once"));
}

TEST_F(GameplayEventsTest, OnlyClothesChosenInThisVisitAreReported) {
    using Tracker = AvatarCustomizationEventsTracker;
    Spawn("AvatarCustomizationEventsTracker:");
    Tracker::AddSelectedItem("Hat");
    // The hat alone was selected beforehand, so the coat is passed over. The height value runs
    // backwards: 0.66 is short, 0.33 still medium and 0.32 tall.
    for (const char* worn : {"Hat", "Coat"}) Tracker::TryTrackSelectedCloth(worn);
    for (const float height : {0.66f, 0.33f, 0.32f}) Tracker::TrackAvatarHeight(height);
    EXPECT_THAT(Take(),
                ElementsAre("Hat_chosen_once", "short_height_chosen", "medium_height_chosen", "tall_height_chosen"));
}

}  // namespace
}  // namespace rozized
