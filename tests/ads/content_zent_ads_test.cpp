/*
 * Checks the debug tab that steers the phone's ads library, from its pure helpers up to the tab
 * itself. The first two tests call static functions for button colours, input and lists, and need
 * no running game. The last one starts a session with a recording library, presses the tab's
 * handlers and compares the message shown with the operations that reached the library. Those
 * operations are taken and cleared at each step, so the order of the checks matters.
 */
#include "ads/zentads/content_zent_ads.h"

#include <gtest/gtest.h>

#include "ads/services/ad_records.h"
#include "ads_test.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/ui_input_field.h"

namespace rozized {
namespace {

using testing::ElementsAre;
using Colors = ContentZentAds::ButtonColors;
constexpr engine::Color kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1};

// Makes an ad that belongs to no location, enough for the colours, which depend on its kind and on
// whether it is cached.
std::shared_ptr<AdData> Ad(const char* type, bool cached) {
    auto ad = std::make_shared<AdData>(17, "k", "", type, nullptr);
    ad->is_ad_cached = cached;
    return ad;
}

TEST(ContentZentAdsTest, CachedButtonsFollowTheLastAdOfTheirKind) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<AdData>> ads;
        Colors expected;
    };
    // A colour left out of an expected value keeps its default, meaning that the button is not
    // touched. The ads are read in order and the last of a kind wins: a cached video turns both
    // video buttons green, then an uncached one turns both white. The null entry in the last case
    // must be skipped without harm.
    const std::vector<Case> cases = {
        {"no ads leave every button as it is", {}, {}},
        {"a cached interstitial video also lights the rewarded button",
         {Ad("interstitial_video", true)},
         {.interstitial_video = kGreen, .rewarded_video = kGreen}},
        {"a later uncached video overrides a cached one",
         {Ad("video", true), Ad("video", false)},
         {.interstitial_video = kWhite, .rewarded_video = kWhite}},
        {"a later cached video overrides an uncached one",
         {Ad("video", false), Ad("video", true)},
         {.interstitial_video = kGreen, .rewarded_video = kGreen}},
        {"interstitials and playables have a button each, other kinds none",
         {Ad("interstitial", true), Ad("playable", false), Ad("panel", true), nullptr},
         {.interstitial = kGreen, .playable = kWhite}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Colors colors = ContentZentAds::CachedButtonColors(c.ads);
        EXPECT_EQ(colors.interstitial, c.expected.interstitial);
        EXPECT_EQ(colors.interstitial_video, c.expected.interstitial_video);
        EXPECT_EQ(colors.rewarded_video, c.expected.rewarded_video);
        EXPECT_EQ(colors.playable, c.expected.playable);
    }
}

TEST(ContentZentAdsTest, BlankInputIsRefusedAndListsShowOneLineEach) {
    for (const char* blank : {"", " ", "\t \n"}) EXPECT_FALSE(ContentZentAds::IsUsableInput(blank)) << blank;
    // Spaces around real text do not make it blank.
    EXPECT_TRUE(ContentZentAds::IsUsableInput(" a "));
    EXPECT_EQ(ContentZentAds::Lines({"a", "b c"}), "a\nb c\n");
    // The line break follows each entry instead of standing between two, so one empty entry still
    // gives a line, while an empty list gives no text.
    EXPECT_EQ(ContentZentAds::Lines({""}), "\n");
    EXPECT_EQ(ContentZentAds::Lines({}), "");
}

TEST_F(AdsTest, TheLibraryTabRefusesABlankFilterInRedAndShowsTheLibrarysLists) {
    Serve({{"start", "video"}});
    Session([] {
        engine::Node filters = engine::Node::List();
        filters.Add("kids");
        // The answers must be in place before the tab is made, because it asks for both lists as
        // it opens.
        RecordingAdsLibrary::answers["getFilters"] = filters;
        RecordingAdsLibrary::answers["getTargetAdCampaign"] = "summer";
        Start();
        // Drops the calls made while the services started, which would otherwise be counted as the
        // tab's.
        RecordingAdsLibrary::Take();
        auto& tab = engine::Template<ContentZentAds>("DebugConsole_ContentZentAds").Instantiate();
        RunFrames();
        const auto label = [&](const char* path) {
            return tab.GetEntity().Find(path)->GetComponent<engine::UiLabel>();
        };
        const auto field = [&](const char* path) {
            return tab.GetEntity().Find(path)->GetComponent<engine::UiInputField>();
        };
        // The ad manager goes on asking for its ads meanwhile; only the tab's own calls count here.
        const auto tabCalls = [] {
            std::vector<std::string> calls = RecordingAdsLibrary::Take();
            std::erase_if(calls, [](const std::string& call) { return call.starts_with("load"); });
            return calls;
        };
        EXPECT_THAT(tabCalls(), ElementsAre("getTargetAdCampaign", "getFilters"));
        EXPECT_EQ(label("Filters/List")->Text(), "kids\n");
        EXPECT_EQ(label("Campaign/Current")->Text(), "summer\n");

        field("Filters/Field/Input")->SetText(" \t ");
        tab.OnAddFilter();
        EXPECT_EQ(label("Message")->Text(), "Ad Filter cannot be empty.");
        EXPECT_EQ(label("Message")->GetColor(), ContentZentAds::error_message_color);
        // A refused filter still makes the tab read the list again, but no addFilter may reach the
        // library.
        EXPECT_THAT(tabCalls(), ElementsAre("getFilters"));

        field("Filters/Field/Input")->SetText("toys");
        tab.OnAddFilter();
        EXPECT_EQ(label("Message")->Text(), "Successfully added filter.");
        EXPECT_EQ(label("Message")->GetColor(), ContentZentAds::successful_message_color);
        // The recording library gives the same fixed list whatever is added, so the new filter is
        // proved by the call and not by the label.
        EXPECT_THAT(tabCalls(), ElementsAre("addFilter", "getFilters"));

        tab.OnClearTargetCampaign();
        EXPECT_EQ(label("Message")->Text(), "Cleared target ad campaign.");
        EXPECT_EQ(label("Message")->GetColor(), ContentZentAds::successful_message_color);
        // Clearing has no operation of its own: it goes through the one that sets a campaign, and
        // the current one is then read back.
        EXPECT_THAT(tabCalls(), ElementsAre("setTargetAdCampaign", "getTargetAdCampaign"));
    });
}

}  // namespace
}  // namespace rozized
