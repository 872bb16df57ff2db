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

}  // namespace
}  // namespace rozized
