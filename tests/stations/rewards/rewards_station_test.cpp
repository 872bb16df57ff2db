/*
 * Plays the gift station through its scene and its stored record. Some tests write a record with
 * Store, enter the scene so that the manager takes it up, raise shots through the meter, and
 * compare the gift count, the states of meter and screen, and the saved data. The stored start of
 * the countdown ties these together: 72000 seconds after it, an empty batch is full again. Store
 * has to come before Enter, because the refill happens on arrival.
 */
#include "stations/rewards/rewards_station.h"
#include "foundation/effects/fade_effect.h"
#include "items/drag/item_draggable.h"
#include "items/model/click_handler.h"
#include "items/placement/custom_shape.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_label.h"
#include "services/storage/saved_data.h"
#include "stations/rewards/rewards_data_manager.h"
#include "stations/rewards/rewards_giftbox_controller.h"
#include "stations/rewards/rewards_lists.h"
#include "support/game_test.h"

namespace rozized {
namespace {

using namespace engine;
using Clock = Time::WallClock;
using ShootData = RewardsMeter::ShootData;

constexpr std::chrono::sys_days kDay = std::chrono::March / 3 / 2031;

class RewardsStationTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Set once the engine runs, so that each test begins at noon of the same day and a stored
        // start can be given as a plain number of seconds before it.
        Time::SetWall(kDay + std::chrono::hours(12));
    }

    /// A record written as the station writes it, with its countdown begun `ago` seconds before now.
    static void Store(int giftsLeft, double ago, std::vector<std::string> claimed = {}, int repeatIndex = 1) {
        RewardsSaveData record;
        record.GiftsLeft = giftsLeft;
        record.RepeatedGiftIndex = repeatIndex;
        record.ClaimedRewardsIds = std::move(claimed);
        // The start is reckoned back from the wall clock, so `ago` decides what is left: 100
        // leaves 71900 of the 72000 seconds, and 72001 puts the end one second in the past.
        record.TimerStartTime = RewardsDataManager::FormatLocalTime(
            Time::Wall() - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(ago)));
        SavedData::SetJSON(RewardsDataManager::SAVE_DATA_KEY, ToJson(record));
    }
    static RewardsDataManager& Manager() { return *RewardsDataManager::Instance(); }
    static RewardsMeter& Meter() { return *Named("Meter").GetComponent<RewardsMeter>(); }
    static RewardsScreen& Screen() { return *Named("Screen").GetComponent<RewardsScreen>(); }
    // The label is looked up with inactive children included, because it is hidden while no
    // countdown runs. The sign itself must stay active, or Named would throw.
    static UiLabel& TimerLabel() { return *Ref(Named("TimerSign").GetComponentInChildren<UiLabel>(Inactive::Include)); }
    static bool TimerShown() { return TimerLabel().GetEntity().IsActive(); }
    /// Fires as the meter would, and waits until the gift has landed.
    static void Shoot(ShootData shot) {
        // Raising the event skips the moving arrow, so the test alone decides whether the golden
        // mark was hit, where along the range the arrow stood and which platform is meant.
        Meter().OnShootButtonClicked.Raise(shot);
        RunFor(6);
    }
    static std::vector<RewardsGiftboxController*> Boxes() { return Scenes::FindAll<RewardsGiftboxController>(); }
};

TEST_F(RewardsStationTest, AFirstVisitHasTwoGiftsAndStoresNothingUntilAShot) {
    Enter(SceneNames::RozizedGifts);
    RunFor(1);

    EXPECT_EQ(Manager().GiftsLeft(), 2);
    EXPECT_TRUE(Manager().GoldenShotAvailable());
    EXPECT_FALSE(TimerShown());
    // Arriving without a record must not write one: the two gifts come from the defaults, and the
    // absent key also means that no countdown is pending.
    EXPECT_FALSE(SavedData::HasKey(RewardsDataManager::SAVE_DATA_KEY));
    EXPECT_EQ(RewardsDataManager::TimeUntilNextGift(), 0);
}

TEST_F(RewardsStationTest, AnEmptyBatchCountsDownFromItsStoredStart) {
    Store(0, 100);
    // No frame runs between Store and this call, so the remainder is exact: 72000 - 100 = 71900.
    // Both functions are static and read the record, so they answer before the station's scene is
    // entered.
    EXPECT_EQ(RewardsDataManager::TimeUntilNextGift(), 71900);
    EXPECT_FALSE(RewardsDataManager::HasRewards());

    Enter(SceneNames::RozizedGifts);
    RunFrames(2);
    EXPECT_TRUE(TimerShown());
    // 71900 seconds are 19:58:20. Only hours and minutes are compared, which gives the scene
    // change 20 seconds before the label would turn to 19:57.
    EXPECT_EQ(TimerLabel().Text().substr(0, 5), "19:58");
    EXPECT_EQ(Meter().CurrentState(), RewardsMeter::MeterState::NoGift);

    // Ending the countdown refills the batch but keeps the stored start.
    const std::string stored = SavedData::GetJSON(RewardsDataManager::SAVE_DATA_KEY);
    Manager().SkipTimer();
    RunFrames(2);
    EXPECT_EQ(Manager().GiftsLeft(), 2);
    EXPECT_FALSE(TimerShown());
    const auto record = FromJson<RewardsSaveData>(SavedData::GetJSON(RewardsDataManager::SAVE_DATA_KEY));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->TimerStartTime, FromJson<RewardsSaveData>(stored)->TimerStartTime);
}

TEST_F(RewardsStationTest, ACountdownThatEndedWhileAwayRefillsOnArrival) {
    // One second more than the countdown lasts. The remainder is then 0 and not -1, so callers
    // never see a negative time here.
    Store(0, 72001);
    EXPECT_EQ(RewardsDataManager::TimeUntilNextGift(), 0);

    Enter(SceneNames::RozizedGifts);
    RunFor(1);

    EXPECT_EQ(Manager().GiftsLeft(), 2);
    EXPECT_TRUE(Manager().GoldenShotAvailable());
    // The refill is written back on arrival, not just held by the manager, so the record no longer
    // says 0.
    EXPECT_EQ(FromJson<RewardsSaveData>(SavedData::GetJSON(RewardsDataManager::SAVE_DATA_KEY))->GiftsLeft, 2);
    EXPECT_EQ(Screen().CurrentState(), RewardsScreen::ScreenState::ShotsAmount);
}

TEST_F(RewardsStationTest, WhatCannotBeReadCountsAsAbsentOrAsAnEndedCountdown) {
    // Text in place of a number, and no closing brace, make the whole record unreadable. It then
    // counts as a first visit with two gifts, and a key with the suffix \".unreadable\" exists
    // afterwards.
    SavedData::SetJSON(RewardsDataManager::SAVE_DATA_KEY, "{\"<GiftsLeft>k__BackingField\": \"many\"");
    EXPECT_TRUE(RewardsDataManager::HasRewards());
    EXPECT_EQ(RewardsDataManager::LoadData().GiftsLeft, 2);
    EXPECT_TRUE(SavedData::HasKey(std::string(RewardsDataManager::SAVE_DATA_KEY) + ".unreadable"));

    RewardsSaveData record;
    record.GiftsLeft = 0;
    // Here the record itself can be read and just its time cannot. That counts as an ended
    // countdown, so the batch refills, while the claimed list still holds and the next gift is
    // rwd002, not rwd001.
    record.TimerStartTime = "the day after tomorrow";
    record.ClaimedRewardsIds = {"rwd001"};
    SavedData::SetJSON(RewardsDataManager::SAVE_DATA_KEY, ToJson(record));
    EXPECT_EQ(RewardsDataManager::TimeUntilNextGift(), 0);

    Enter(SceneNames::RozizedGifts);
    RunFor(1);
    EXPECT_EQ(Manager().GiftsLeft(), 2);
    EXPECT_EQ(Manager().GetNotClaimedReward()->Id(), "rwd002");
}

// With every gift claimed, the stored index picks the next one, counted from 0, and the round
// leaves out the first gift. Index 1 gives rwd002, rwd003 and then rwd002 again; index 2 begins at
// rwd003 and goes on to rwd002. An index outside the round, such as 0 or 7, begins at rwd002.
TEST_F(RewardsStationTest, OnceAllAreClaimedTheGiftsFromTheSecondOnComeRound) {
    struct Case {
        int storedIndex;
        std::vector<std::string> expected;
    };
    for (const Case& test : {Case{1, {"rwd002", "rwd003", "rwd002"}}, Case{0, {"rwd002", "rwd003"}},
                             Case{7, {"rwd002", "rwd003"}}, Case{2, {"rwd003", "rwd002"}}}) {
        // The record is replaced and the scene entered again for each case, so that no index
        // carries over from the case before.
        Store(5, 0, {"rwd001", "rwd002", "rwd003"}, test.storedIndex);
        Enter(SceneNames::RozizedGifts);
        RunFrames(2);
        std::vector<std::string> given;
        for (std::size_t i = 0; i < test.expected.size(); ++i) {
            ItemDraggable* box = Manager().GetAvailableRewardsGift();
            ASSERT_TRUE(box);
            given.push_back(box->GetEntity().GetComponentInChildren<RewardsGiftboxController>()->RewardContainerId());
            box->DestroyItem();
        }
        EXPECT_EQ(given, test.expected) << "stored index " << test.storedIndex;
    }
}

// Runs a batch of two gifts that yields three boxes. The first shot leaves one gift and opens the
// golden shot; the hit gives a box without lowering the count; the last shot spends the remaining
// gift and starts the countdown.
TEST_F(RewardsStationTest, TheGoldenShotIsTakenOnceABatchAndAHitKeepsTheGift) {
    Enter(SceneNames::RozizedGifts);
    RunFor(1);

    Shoot({false, 0.5f, PlatformType::Pink});
    ASSERT_EQ(Manager().GiftsLeft(), 1);
    EXPECT_EQ(Meter().CurrentState(), RewardsMeter::MeterState::GoldenShot);
    EXPECT_EQ(Screen().CurrentState(), RewardsScreen::ScreenState::GoldenShot);
    const double marker = SavedData::GetDouble(RewardsMeter::GOLDEN_SHOT_SAVE_KEY, -1);
    EXPECT_GE(marker, RewardsMeter::GOLDEN_SHOT_MIN_COF);
    EXPECT_LE(marker, RewardsMeter::GOLDEN_SHOT_MAX_COF);

    // The marker keeps its place over a visit elsewhere.
    Enter(SceneNames::HomeAreaMain);
    Enter(SceneNames::RozizedGifts);
    RunFor(1);
    // The marker is saved as a double but used as a float, so the saved value is narrowed before
    // the comparison.
    EXPECT_FLOAT_EQ(Meter().GoldenShotCof(), static_cast<float>(marker));

    Shoot({true, 0.5f, PlatformType::Green});
    EXPECT_EQ(Manager().GiftsLeft(), 1);
    EXPECT_FALSE(Manager().GoldenShotAvailable());
    EXPECT_EQ(Meter().CurrentState(), RewardsMeter::MeterState::SimpleGift);
    // The fallback is 0, so reading -1 shows that the used marker was overwritten with it; a
    // removed key would give 0.
    EXPECT_EQ(SavedData::GetDouble(RewardsMeter::GOLDEN_SHOT_SAVE_KEY, 0), -1);

    Shoot({false, 0.5f, PlatformType::Violet});
    EXPECT_EQ(Manager().GiftsLeft(), 0);
    EXPECT_EQ(Meter().CurrentState(), RewardsMeter::MeterState::NoGift);
    EXPECT_EQ(Boxes().size(), 3u);
    EXPECT_TRUE(TimerShown());
    // The countdown starts within the shot, and Shoot then runs 6 more seconds of frames, hence
    // the margin of 10.
    EXPECT_NEAR(RewardsDataManager::TimeUntilNextGift(), 72000, 10);

    // Without gifts a tap only pulses the countdown.
    Shoot({false, 0.5f, PlatformType::Violet});
    EXPECT_EQ(Boxes().size(), 3u);
}

TEST_F(RewardsStationTest, AMissedGoldenShotEndsTheBatch) {
    Enter(SceneNames::RozizedGifts);
    RunFor(1);
    Shoot({false, 0.5f, PlatformType::Pink});
    // A shot that reports no golden hit while the golden shot is open counts as a miss. It spends
    // the last gift, from 1 to 0, yet GoldenShotAvailable stays true, since this flag is cleared
    // by a hit.
    Shoot({false, 0.5f, PlatformType::Pink});

    EXPECT_EQ(Manager().GiftsLeft(), 0);
    EXPECT_TRUE(Manager().GoldenShotAvailable());
    EXPECT_EQ(Screen().CurrentState(), RewardsScreen::ScreenState::Idle);
}

TEST_F(RewardsStationTest, AGiftLandsAlongItsPlatformByTheArrowsPlace) {
    Enter(SceneNames::RozizedGifts);
    RunFor(1);
    const RewardsCannon& cannon = *Named("Cannon").GetComponent<RewardsCannon>();
    const CustomShape& shape = *Ref(Named("Pink").GetComponentInChildren<CustomShape>());
    using Type = RewardsCannon::FinalPosType;

    // The coefficients 0 and 1 are the two ends of the platform's width at the landing height. The
    // zone is looked up at that height because the shape's width is given per y.
    const Vec2 left = cannon.GetFinalTargetPosition({false, 0, PlatformType::Pink}, Type::CenterY);
    const Vec2 right = cannon.GetFinalTargetPosition({false, 1, PlatformType::Pink}, Type::CenterY);
    const CustomShape::ShapeZone zone = shape.GetShapeZone(left.y);
    EXPECT_NEAR(left.x, zone.MinX, 1e-4f);
    EXPECT_NEAR(right.x, zone.MaxX, 1e-4f);
    EXPECT_NEAR(left.y, (shape.GetYBounds().x + shape.GetYBounds().y) / 2, 1e-4f);

    Shoot({false, 0.5f, PlatformType::Pink});
    ASSERT_EQ(Boxes().size(), 1u);
    const Vec2 landed = Boxes()[0]->Position();
    // Halfway along must land strictly inside the zone; the exact spot is left open.
    EXPECT_GT(landed.x, zone.MinX);
    EXPECT_LT(landed.x, zone.MaxX);
}

TEST_F(RewardsStationTest, AShotLightsThePlatformsUpToTheOneThatWasHit) {
    Enter(SceneNames::RozizedGifts);
    RunFor(1);
    Shoot({false, 0.5f, PlatformType::Pink});
    // Takes the second sprite renderer found from the platform's first one on down, which is the
    // light, and calls it lit above an alpha of 0.9.
    const auto lit = [](std::string_view platform) {
        return Ref(Named(platform).GetComponentInChildren<SpriteRenderer>())
                   ->GetEntity()
                   .GetComponentsInChildren<SpriteRenderer>()[1]
                   ->Alpha() > 0.9f;
    };
    RewardsPlatforms& platforms = *Named("Platforms").GetComponent<RewardsPlatforms>();
    // Shoot has already waited 6 seconds, so the animation is started again by itself and looked
    // at after 2. A hit on Pink lights Green as well, which comes before it, and leaves Violet
    // dark.
    platforms.PlayShootAnimation(PlatformType::Pink);
    RunFor(2);
    EXPECT_TRUE(lit("Green"));
    EXPECT_TRUE(lit("Pink"));
    EXPECT_FALSE(lit("Violet"));
}

TEST_F(RewardsStationTest, AGiftBoxOpensWhereverItWasCarried) {
    Enter(SceneNames::HomeAreaMain);
    ItemDraggable& box =
        Template<ItemDraggable>("I_7600_1_RewardGiftBoxBlue").Instantiate({.position = Vec3(0, -8, 0)});
    auto& controller = *box.GetEntity().GetComponentInChildren<RewardsGiftboxController>();
    // Gives the box its container in the form it is saved in, so the test needs no station or
    // manager to fill it.
    controller.LoadComponentDataFromJSON(R"({"<RewardContainerId>k__BackingField":"rwd002"})");
    EXPECT_EQ(controller.RewardContainerId(), "rwd002");
    RunFor(1);
    const std::size_t before = Scenes::FindAll<ItemDraggable>().size();
    // The box is destroyed on opening, so `box` must not be used after the tap. The Ref turns
    // false instead, which is how the test sees that it went.
    const Ref<ItemDraggable> opened = &box;

    box.GetEntity().GetComponentInChildren<ClickHandler>()->HandleClickEvent();
    RunFor(2);

    EXPECT_FALSE(opened);
    // The opened box leaves the count and the 8 things from rwd002 join it: with 20 items before,
    // 27 would remain.
    EXPECT_EQ(Scenes::FindAll<ItemDraggable>().size(), before - 1 + 8);
}

TEST_F(RewardsStationTest, TheArrowsPlaceNamesARangeAndWhereInItTheArrowStood) {
    Enter(SceneNames::RozizedGifts);
    RunFrames(2);
    struct Case {
        float value;
        std::optional<PlatformType> platform;
        float cof;
    };
    for (const Case& test :
         {Case{0, PlatformType::Green, 0}, Case{0.17f, PlatformType::Green, 0.5f}, Case{0.34f, PlatformType::Green, 1},
          Case{0.505f, PlatformType::Pink, 0.5f}, Case{1, PlatformType::Violet, 1}, Case{1.01f, std::nullopt, 0}}) {
        // A range includes both of its ends, and a value past the last one gives null. Green runs
        // from 0 to 0.34, so 0.17 lies at 0.17 / 0.34 = 0.5 of it, and 0.34 itself still belongs
        // to Green with a coefficient of 1.
        const RewardsMeter::MeterData* range = Meter().GetHitMeterData(test.value);
        ASSERT_EQ(range != nullptr, test.platform.has_value()) << test.value;
        if (!range) continue;
        EXPECT_EQ(range->platform, *test.platform) << test.value;
        EXPECT_NEAR(range->GetRangeCof(test.value), test.cof, 1e-4f) << test.value;
    }
    // A range without width would divide 0 by 0; the coefficient is defined as 0 there.
    const RewardsMeter::MeterData point{PlatformType::Pink, 0.5f, 0.5f};
    EXPECT_EQ(point.GetRangeCof(0.5f), 0);
}

TEST_F(RewardsStationTest, AGiftNumberIsTheSecondWordOfTheContainersName) {
    EXPECT_EQ(Assets::Find<RewardsContainerSO>("Gift 2")->GetContainerNumber(), 2);
    EXPECT_EQ(Assets::Find<RewardsListSO>("RewardsList")->GetRewardsContainerByGiftNo(3)->Id(), "rwd003");
    // 19 hours are 68400 seconds and 58 minutes 3480, which leaves 20 of the 71900. A fraction
    // below a second, such as 0.4, shows as zero.
    EXPECT_EQ(RewardsCannon::FormatTime(71900), "19:58:20");
    EXPECT_EQ(RewardsCannon::FormatTime(0.4), "00:00:00");
}

}  // namespace
}  // namespace rozized
