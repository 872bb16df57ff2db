/*
 * Feeds marked-up strings to ParseRichText and checks the characters and styles it returns, then
 * hands such characters to LayOutText and checks glyphs, baselines and mark areas. Blanks and line
 * breaks count as characters but get no glyph, so indices into the two results differ. Positions
 * are compared with neighbouring glyphs, not with fixed coordinates.
 */
#include "platform/ui/text/text_layout.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using TextTest = EngineTest;

std::u32string Shown(std::string_view text) {
    std::u32string codes;
    for (const StyledCharacter& character : ParseRichText(text, {})) codes += character.code;
    return codes;
}

TEST_F(TextTest, WhatIsNotAWellFormedTagStaysInTheText) {
    // A well-formed tag vanishes even when nothing closes it, like the <i> here. The last text
    // ends two bytes into a three-byte UTF-8 sequence, which gives a single U+FFFD.
    const std::pair<std::string_view, std::u32string> cases[] = {
        {"a<b>b</b>c", U"abc"},
        {"1 < 2 <i>ok", U"1 < 2 ok"},
        {"<color=#12>x</color>", U"<color=#12>x</color>"},
        {"<size=-3>x<b", U"<size=-3>x<b"},
        {"</b><>", U"</b><>"},
        {"<font=\"Any\">f</font><mark=#FF000080>m</mark>", U"fm"},
        {"<mark=#FF0000 padding=1, 2>m", U"<mark=#FF0000 padding=1, 2>m"},
        {"caf\xC3\xA9 \xE2\x82", U"caf\u00E9 \uFFFD"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Shown(text), expected) << text;
}

TEST_F(TextTest, NestedTagsGiveBackTheOuterStyle) {
    const auto text = ParseRichText("<color=red>a<color=#0000FF><size=9>b</size></color>c</color>d", {.size = 20});
    ASSERT_EQ(text.size(), 4u);
    EXPECT_EQ(text[1].style.color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(text[1].style.size, 9);
    EXPECT_EQ(text[2].style.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(text[2].style.size, 20);
    // "d" has no colour at all, because the base style names none.
    EXPECT_FALSE(text[3].style.color);
}

TEST_F(TextTest, AMarkLiesBehindItsRunOfEachLineWithItsPadding) {
    const auto text = ParseRichText("a<mark=#00FF0069 padding=\u201C10, 5, 2, 1>b c\nd</mark>e", {.size = 20});
    const TextLayout layout = LayOutText(text, {{0, 0}, {500, 500}}, {0, 1}, true);
    ASSERT_EQ(layout.marks.size(), 2u);
    EXPECT_EQ(layout.marks[0].color, Color::FromBytes(0, 255, 0, 0x69));
    // From before "b" to after "c", with the blank, on the first line; "d" alone on the second.
    const Rect& first = layout.marks[0].area;
    // The padding is 10 on the left and 5 on the right; each check allows one unit less. Glyphs 1
    // and 2 are "b" and "c".
    EXPECT_LT(first.min.x, layout.glyphs[1].corners[0].x - 9);
    EXPECT_GT(first.max.x, layout.glyphs[2].corners[2].x + 4);
    EXPECT_GT(first.min.y, layout.glyphs[3].corners[1].y);
    EXPECT_LT(layout.marks[1].area.max.x, layout.glyphs[4].corners[0].x + 5.5f) << "the mark ends before the e";
}

TEST_F(TextTest, LinesBreakAtBlanksAndInsideAWordOnlyWhenItIsTooLong) {
    const auto lineLengths = [](std::string_view text, float width) {
        const Rect area{{0, 0}, {width, 500}};
        // Sorted from the highest baseline down, so the counts come out from the top line to the
        // bottom one.
        std::map<float, int, std::greater<>> counts;
        for (const PlacedGlyph& glyph : LayOutText(ParseRichText(text, {.size = 20}), area, {0, 1}, true).glyphs) {
            ++counts[glyph.baseline];
        }
        std::vector<int> lengths;
        for (const auto& [baseline, count] : counts) lengths.push_back(count);
        return lengths;
    };
    // An "o" is about 12 wide at this size.
    EXPECT_THAT(lineLengths("oo oo ooo\no", 70), testing::ElementsAre(4, 3, 1));
    // Five take about 60 of the 66; a sixth would need 72.
    EXPECT_THAT(lineLengths("ooooooo", 66), testing::ElementsAre(5, 2));
    // Even a line narrower than one character takes one.
    EXPECT_THAT(lineLengths("oo", 1), testing::ElementsAre(1, 1));
}

}  // namespace
}  // namespace engine
