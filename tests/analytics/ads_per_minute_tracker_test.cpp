/*
 * Follows the tracker that reports how many ads were seen by certain play times, over several
 * sessions that share one set of saved data. Play starts the app and then sets the total play
 * time, and the frames run after it let the tracker compare that time with its thresholds. What it
 * has told is kept as text under kKey, which is how a later session knows where to go on.
 */
#include "analytics/trackers/ads_per_minute_tracker.h"

#include "ads/ads_test.h"
#include "services/config/app_config.h"
#include "services/storage/saved_data.h"

namespace rozized {
namespace {

constexpr const char* kKey = AdsPerMinuteTracker::ADS_OVER_TIME_SAVEDATA_KEY;

/// With the outside event service allowed to collect, so that its kit writes each event to the log.
class AdsPerMinuteTrackerTest : public AdsTest {
protected:
    AdsPerMinuteTrackerTest() { Serve({}, R"(,"ga_disabled":false,"ga_disabled_countries":"ZZ")"); }

    static void Play(double minutes) {
        StartWith({"Services"});
        Spawn("name: Firebase\nFirebaseWrapper:");
        RunUntil([] { return AppConfig::GetState() == AppConfig::State::Loaded; }, 30);
        RunFrames();
        // Play time is kept in seconds, so 31 minutes are stored as 1860. It is set last, when the
        // saved data has been loaded.
        SavedData::total_play_time = minutes * 60;
    }
};

TEST_F(AdsPerMinuteTrackerTest, EachThresholdIsToldOnceAcrossRestartsWithTheTotalsSoFar) {
    Session([this] {
        Play(31);
        AdServices::interstitials_shown = 2;
        AdServices::interstitial_videos_shown = 1;
        AdServices::rewarded_videos_shown = 1;
        RunFrames(2);
        EXPECT_TRUE(
            Logged(R"(Event kit: ads_in_30_mins {"rewardedWatched":1,"interstitialWatched":3,"playableWatched":0})"));
        // The second field is the last threshold told, followed by interstitials, rewarded videos
        // and playables; the 3 is 2 interstitials plus 1 interstitial video.
        EXPECT_EQ(SavedData::GetJSON(kKey), "1|30|3|1|0");
    });
    Session([this] {
        Play(130);
        AdServices::playables_shown = 2;
        // At most one threshold is told per frame: at 130 minutes the first frame tells 60 and the
        // next one 120.
        RunFrames();
        EXPECT_TRUE(Logged("Event kit: ads_in_60_mins"));
        EXPECT_FALSE(Logged("ads_in_120_mins"));
        RunFrames();
        EXPECT_TRUE(
            Logged(R"(Event kit: ads_in_120_mins {"rewardedWatched":1,"interstitialWatched":3,"playableWatched":2})"));
        EXPECT_FALSE(Logged("ads_in_30_mins"));
    });
    Session([] {
        SavedData::Init();
        EXPECT_EQ(SavedData::GetJSON(kKey), "1|120|3|1|2");
        // Cuts off the last two fields. The write is awaited, so the next session reads this text
        // from storage.
        SavedData::SetJSON(kKey, "1|120|3|");
        SavedData::Save();
        SavedData::WaitForWrites();
    });
    // A damaged text counts as none: start-up goes on, and nothing more is measured.
    Session([this] {
        Play(400);
        RunFrames(3);
        EXPECT_FALSE(Logged("ads_in_300_mins"));
        EXPECT_FALSE(AdsPerMinuteTracker::IsEnabled());
    });
}

TEST_F(AdsPerMinuteTrackerTest, InstallationsOlderThanTheTrackerAreNotMeasured) {
    Session([] {
        SavedData::Init();
        // Saved data that holds other values but no tracker text marks an older installation,
        // whose earlier ads were never counted.
        SavedData::SetInt("some_earlier_value", 1);
        SavedData::Save();
        SavedData::WaitForWrites();
    });
    Session([this] {
        Play(40);
        RunFrames(2);
        EXPECT_FALSE(Logged("ads_in_30_mins"));
        EXPECT_FALSE(SavedData::HasKey(kKey));
    });
}

}  // namespace
}  // namespace rozized
