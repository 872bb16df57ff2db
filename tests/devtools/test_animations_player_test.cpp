#include "devtools/scenes/test_animations_player.h"

#include "support/engine_test.h"

namespace rozized {
namespace {

TEST(TestAnimationsPlayerTest, AButtonShowsTheGroupOrTheLastPartOfTheNameByLevel) {
    struct Case {
        const char* name;
        int level;
        const char* label;
    };
    const Case cases[] = {
        {"01emotion", 0, "01emotion"},  // no "/": as it is, at every level
        {"01emotion", 1, "01emotion"},
        {"01emotion/happy/happy_01", 1, "happy"},  // groups: between the first and the last "/"
        {"06item/food/eat/eat_big", 1, "food/eat"},
        {"emotions/happy", 1, ""},                    // one "/": no group
        {"01emotion/happy/happy_01", 2, "happy_01"},  // animations: after the last "/"
        {"emotions/happy", 0, "happy"},
        {"a/", 2, ""},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(TestAnimationButton::LabelFor(each.name, each.level), each.label) << each.name << " " << each.level;
    }
}

TEST(TestAnimationsPlayerTest, AFilterKeepsTheSkeletonsOrder) {
    const std::vector<std::string> names = {"01emotion/b/b_1", "02pose_lower/sit/sit", "01emotion/a/a_1",
                                            "01emotion/b/b_2"};
    EXPECT_EQ(TestAnimationsPlayer::Matching(names, "01emotion"),
              (std::vector<std::string>{"01emotion/b/b_1", "01emotion/a/a_1", "01emotion/b/b_2"}));
    EXPECT_TRUE(TestAnimationsPlayer::Matching(names, "06item").empty());
}

TEST(TestAnimationsPlayerTest, ClipsNamedByFolderArePlacedByTheFirstCategoryThatFits) {
    const std::vector<std::string> categories = {"01emotion", "04pose_body", "05miscellaneous"};
    const std::vector<ClipCategory> rules = {
        {"01emotion", "", {"emotions/"}},
        {"04pose_body", "dances", {"poses/dance", "poses/"}},
        {"05miscellaneous", "lower", {"poses/sit"}},  // never reached: the rule above takes every pose
    };
    struct Case {
        const char* clip;
        const char* listed;
    };
    const Case cases[] = {
        {"emotions/happy", "01emotion/emotions/happy"},     // the folder is the group
        {"poses/sit_loop", "04pose_body/dances/sit_loop"},  // the rule's group, the first rule that fits
        {"05miscellaneous/height/height", "05miscellaneous/height/height"},  // named by category already
        {"items/eat", "items/eat"},                                          // no rule: as it is, in no category
        {"emotionsx", "emotionsx"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(TestAnimationsPlayer::BrowserName(each.clip, rules, categories), each.listed) << each.clip;
    }
}

}  // namespace
}  // namespace rozized
