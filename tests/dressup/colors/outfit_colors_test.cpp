/*
 * Follows a colour from palette to picture: a palette is put on an item, and the tint that the
 * avatar then shows is compared with the palette's main, shaded or highlight colour. Some tests
 * also check the saved record, which has to agree with the picture. Colours belong to an index
 * within an item, so one index can change while its neighbour stays.
 */
#include "dressup/color_tools/materials_controller.h"
#include "dressup/outfit_fixture.h"

namespace rozized {
namespace {

using engine::Color;
using OutfitColorsTest = OutfitTest;

MATCHER_P(IsAbout, expected, "") {
    const Color d = arg - expected;
    return std::abs(d.r) + std::abs(d.g) + std::abs(d.b) + std::abs(d.a) < 1e-4f;
}

// Negative values blend towards the light shade and positive ones towards the dark, by one full
// step at most: -2 gives the whole light shade (1, 0.5, 0.5), and -0.5 goes half way to it from
// (1, 0, 0), which is (1, 0.25, 0.25). The dark shade keeps channels below zero.
TEST(ColorDataTest, DerivesShadesAndBlendsTowardsThem) {
    const ColorData red = ColorData::From({1, 0, 0});
    EXPECT_THAT(red.Shaded(-2), IsAbout(Color{1, 0.5f, 0.5f}));
    EXPECT_THAT(red.Shaded(2), IsAbout(Color{0.7f, -0.35f, -0.35f}));
    EXPECT_THAT(red.Shaded(-0.5f), IsAbout(Color{1, 0.25f, 0.25f}));
    EXPECT_THAT(ColorData::From({0, 0.05f, 0}).LightShade, IsAbout(Color{0.65f, 1, 0.65f}));
    EXPECT_THAT(ColorData::From({0.02f, 0.02f, 0.05f}).LightShade, IsAbout(Color{0.6f, 0.6f, 1}));
}

TEST_F(OutfitColorsTest, ShadingTouchesOneItemOnlyAndReturnsToTheMainColour) {
    AttachmentsHandler& avatar = Wearing({"top_star", "hat_cap"});
    AttachmentsHandler& other = Wearing({"top_star"});
    for (const Category category : {Category::Top, Category::Hat}) avatar.SetColor(Palette("red"), category);
    other.SetColor(Palette("red"), Category::Top);

    auto& shader = Spawn<MaterialsController>("MaterialsController:");
    // The item and its colour index are chosen first; the slider value then applies to these
    // alone.
    shader.InitMaterialsList(*avatar.GetSkinData(Category::Top), 0);
    shader.UpdateAttachmentsColors(1);
    EXPECT_EQ(Tint(avatar, "sleeve_r"), Palette("red").BaseColorData().DarkShade);
    EXPECT_EQ(avatar.GetSkinData(Category::Top)->ItemData().GetSliderValue(0), 1);
    EXPECT_EQ(Tint(avatar, "top_trim"), MainColor("yellow"));
    EXPECT_EQ(Tint(avatar, "hat"), MainColor("red"));
    EXPECT_EQ(Tint(other, "top"), MainColor("red"));

    // The way back must be exact, with nothing of the dark shade left.
    shader.UpdateAttachmentsColors(0);
    EXPECT_EQ(Tint(avatar, "top"), MainColor("red"));
}

TEST_F(OutfitColorsTest, ARandomColourIsSavedForEveryIndex) {
    AttachmentsHandler& avatar = NewAvatar();
    avatar.Wear(Entry("top_star"), {.randomColor = true});
    const DressUpItemData record = avatar.GetSkinData(Category::Top)->ItemData();
    // Both indices share one random palette, and the record names it for each.
    EXPECT_EQ(record.GetPaletteID(1), record.GetPaletteID(0));
    EXPECT_EQ(Tint(avatar, "top_trim"), MainColor(record.GetPaletteID(1)));
}

TEST_F(OutfitColorsTest, TheColourButtonsActOnTheSelectedTabOfTheCurrentCategory) {
    FakeDressUpScreen screen;
    screen.colorIndex = 1;
    AttachmentsHandler& avatar = Wearing({"top_star"});
    // With NPC passed, the screen decides: tab 1 is selected, so the trim turns navy and the mint
    // of index 0 stays.
    avatar.SetColor(Palette("navy"), Category::NPC);
    EXPECT_EQ(Tint(avatar, "top"), MainColor("mint"));
    EXPECT_EQ(Tint(avatar, "top_trim"), MainColor("navy"));
    EXPECT_EQ(engine::ToJson(avatar.GetSkinData(Category::Top)->ItemData()),
              R"({"itemID":"top_star","category":2,"palettesData":[{"paletteID":"mint","value":0.0,"colorID":0},)"
              R"({"paletteID":"navy","value":0.0,"colorID":1}]})");
}

TEST_F(OutfitColorsTest, AHighlightTakesTheHighlightColourWhicheverWayItIsDyed) {
    AttachmentsHandler& avatar = Wearing({"hair_tousled"});
    const auto expectDyed = [&](std::string_view id) {
        EXPECT_EQ(Tint(avatar, "hair_base"), MainColor(id));
        EXPECT_EQ(Tint(avatar, "hair_shine"), Palette(id).HighlightColorData().MainColor);
    };
    avatar.SetItemColor(Category::Hair_Base, {&Palette("red")}, "Avatar_1");
    expectDyed("red");
    avatar.SetColor(Palette("navy"), Category::Hair_Base);
    expectDyed("navy");
}

TEST_F(OutfitColorsTest, DyeInTheWorldWearsItsDefaultItemIfNeedBeAndLasts) {
    NewAvatar().SetItemColor(Category::Beards, {&Palette("hair_sunset")}, "Avatar_1", &Entry("beard_short"));

    // A second avatar can only know the beard and its dye from what was saved under the id.
    AttachmentsHandler& reloaded = NewAvatar();
    reloaded.LoadAvatar("Avatar_1");
    EXPECT_EQ(Tint(reloaded, "beard"), MainColor("hair_sunset"));
    EXPECT_TRUE(reloaded.GetSkinData(Category::Beards)->GetColorPalette(0)->IsGradient());
}

}  // namespace
}  // namespace rozized
