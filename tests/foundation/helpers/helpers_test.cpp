/*
 * Checks the collection, text case and condition helpers against small inputs with known answers.
 * Random picks are drawn 200 times, so that a wrong one has many chances to show.
 */
#include <set>

#include "foundation/helpers/collection_extensions.h"
#include "foundation/helpers/generic_condition.h"
#include "foundation/helpers/text_case.h"
#include "platform/audio/audio_source.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using namespace CollectionExtensions;
using HelpersTest = engine::EngineTest;
using Numbers = std::vector<int>;

TEST_F(HelpersTest, RandomPicksHonourTheirExclusions) {
    std::set<Numbers> orders;
    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_EQ(GetRandomItemFromList(Numbers{1, 1, 2}, 1), 2);
        EXPECT_EQ(GetRandomItemFromList(Numbers{1, 2, 3}, Numbers{1, 3}), 2);
        EXPECT_EQ(GetRandomItemFromArray(Numbers{1, 2, 1}, 1), 2);
        // Here the exclusion is a key, not a value.
        EXPECT_EQ(GetRandomItemFromDictionary(engine::OrderedMap<int, int>{{1, 10}, {2, 20}}, 1).second, 20);
        orders.insert(GetShuffledCopy(Numbers{1, 2, 3}));
    }
    // Three items have 3! = 6 orders, and 200 shuffles miss one of them with negligible
    // probability.
    EXPECT_EQ(orders.size(), 6u);
    // When the exclusion leaves nothing to pick, the excluded item is returned after all; an empty
    // list gives 0.
    EXPECT_EQ(GetRandomItemFromList(Numbers{7}, 7), 7);
    EXPECT_EQ(GetRandomItemFromList(Numbers{}, 7), 0);
}

TEST_F(HelpersTest, SnakeCasePartsEveryCapital) {
    EXPECT_EQ(TextCase::ConvertToSnakeCase("PlayTime"), "play_time");
    EXPECT_EQ(TextCase::ConvertToSnakeCase("ABC"), "a_b_c");
}

TEST_F(HelpersTest, ConditionsCompareAMemberChosenByName) {
    auto& source = Spawn<engine::AudioSource>("AudioSource: {pitch: 2, loop: true, clip: SFX_Chime}");
    using enum ComparisonType;
    // The text is read to suit the member: "low" is no number, so that comparison is false, as is
    // one with an unknown member.
    const std::tuple<const char*, ComparisonType, const char*, bool> cases[] = {
        {"loop", Equals, "True", true},    {"loop", NotEquals, "True", false},   {"pitch", GreaterThan, "1.5", true},
        {"pitch", LessThan, "1.5", false}, {"pitch", GreaterThan, "low", false}, {"clip", NotNull, "", true},
        {"group", IsNull, "", true},       {"unknown", Equals, "", false},
    };
    for (const auto& [member, comparison, text, holds] : cases) {
        EXPECT_EQ((GenericCondition{&source, member, comparison, text}.IsConditionMet()), holds) << member << text;
    }
}

}  // namespace
}  // namespace rozized
