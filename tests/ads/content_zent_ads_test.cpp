#include "ads/zentads/content_zent_ads.h"

#include <gtest/gtest.h>

#include "ads/services/ad_records.h"

namespace rozized {
namespace {

using Colors = ContentZentAds::ButtonColors;
constexpr engine::Color kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1};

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
    EXPECT_TRUE(ContentZentAds::IsUsableInput(" a "));
    EXPECT_EQ(ContentZentAds::Lines({"a", "b c"}), "a\nb c\n");
    EXPECT_EQ(ContentZentAds::Lines({""}), "\n");
    EXPECT_EQ(ContentZentAds::Lines({}), "");
}

}  // namespace
}  // namespace rozized
