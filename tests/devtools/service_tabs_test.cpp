/*
 * Checks the status line that the console builds for one ad from its load attempts, state and
 * preload delay.
 */
#include "ads/services/ad_records.h"
#include "devtools/console/content_ads.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

TEST(ServiceTabsTest, AnAdRowCountsItsLoadsAndSaysWhenTheNextComes) {
    struct Case {
        int max_attempts, attempt, state;
        std::string said;
    };
    // A limit of -1 means no limit, and an attempt of -1 counts as none used, so 3 are left, not
    // 4. After attempt 3 of 3 the next load waits for a new session, unless one is running, which
    // reads as 0.00s.
    for (const Case& c : std::vector<Case>{
             {-1, 4, AdData::STATE_EMPTY, "max load attempts: unlimited, loads left: unlimited, next load: 1.5s."},
             {3, -1, AdData::STATE_EMPTY, "max load attempts: 3, loads left: 3, next load: 1.5s."},
             {3, 2, AdData::STATE_EMPTY, "max load attempts: 3, loads left: 1, next load: 1.5s."},
             {3, 3, AdData::STATE_EMPTY, "max load attempts: 3, loads left: 0, next load: next session."},
             {3, 3, AdData::STATE_LOADING, "max load attempts: 3, loads left: 0, next load: 0.00s."},
         }) {
        AdData ad(1, "key", "key", AdData::TYPE_INTERSTITIAL, nullptr);
        ad.max_attempts = c.max_attempts;
        ad.attempt = c.attempt;
        ad.state = c.state;
        ad.preload_timeout = 1.5;
        EXPECT_EQ(AdServiceData::TextFor(ad), ", type: interstitial, " + c.said) << c.said;
    }
}

}  // namespace
}  // namespace rozized
