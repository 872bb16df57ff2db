/*
 * Checks which pieces an avatar ends up wearing, and what it then draws, after picks, removals,
 * recolours, animation skins and undo. Pieces go on either through Wearing, which fills in nothing
 * that is missing, or through a plain SetItem, which adds a missing top or bottom. The results are
 * read back as worn ids, as the picture in a slot, or as that slot's tint. The tests of random
 * outfits and of undo also hold a fake dress-up screen, which has to exist before the avatar is
 * spawned.
 */
#include "dressup/outfit/customization_outfits_data.h"
#include "dressup/outfit_fixture.h"
#include "items/avatars/animation_data.h"

namespace rozized {
namespace {

using namespace testing;
using WearingTest = OutfitTest;

// Each row lists picks in order and what must be left on. A second pick of hat_cap takes it off,
// while a second mouth_cat stays on, so a mouth can be swapped but not removed this way. Some
// pieces bring others along: style_mermaid ends up with hair_wavy and hair_side, which no pick
// names.
TEST_F(WearingTest, PicksReplaceToggleAndRespectConflicts) {
    const struct {
        std::initializer_list<const char*> picks;
        std::vector<std::string> worn;
    } cases[] = {
        {{"hat_cap", "hat_crown"}, {"hat_crown"}},
        {{"hat_cap", "hat_cap"}, {}},
        {{"mouth_cat", "mouth_cat"}, {"mouth_cat"}},
        {{"top_star", "pants_jeans", "dress_dots"}, {"dress_dots"}},
        {{"dress_dots", "skirt_tutu"}, {"skirt_tutu"}},
        {{"eyes_bright", "eyes_starry"}, {"eyes_starry", "lashes_long"}},
        {{"eyes_bright", "eyes_round"}, {"eyes_round"}},
        {{"fringe_wavy", "style_mermaid", "style_mermaid"}, {"style_mermaid", "hair_wavy", "hair_side"}},
        {{"eyes_round", "eyeshadow", "eyes_calm"}, {"eyes_calm", "eyeshadow_narrow"}},
        {{"eyes_round", "eyeshadow", "eyeshadow", "eyes_calm"}, {"eyes_calm"}},
    };
    // Every row dresses a new avatar, so nothing carries over between rows, and the order of the
    // worn pieces doesn't count.
    for (const auto& [picks, worn] : cases) EXPECT_THAT(WornIds(Wearing(picks)), UnorderedElementsAreArray(worn));
}

TEST_F(WearingTest, TakingTheEyesOffTakesTheLashesAndSaysSoTwice) {
    AttachmentsHandler& avatar = Wearing({"eyes_starry", "hat_cap"});
    std::vector<Category> removed;
    avatar.OnItemRemoved.Add(&avatar, [&](Category category) { removed.push_back(category); });

    avatar.RemoveCurrentItem(Category::Eyes);
    // One removal raises three events, with Eyelashes reported twice in a row, so a listener has
    // to cope with a repeated category.
    EXPECT_THAT(removed, ElementsAre(Category::Eyes, Category::Eyelashes, Category::Eyelashes));
    EXPECT_THAT(WornIds(avatar), ElementsAre("hat_cap"));

    removed.clear();
    avatar.RemoveCurrentItem(Category::Hat);
    EXPECT_THAT(removed, ElementsAre(Category::Hat));
}

TEST_F(WearingTest, AMissingTopOrBottomIsTheLastOneWornOrElseARandomOne) {
    AttachmentsHandler& avatar = NewAvatar();
    // No bottom has been worn yet, so there is no earlier one to return to, and a piece from
    // Shorts is put on.
    avatar.SetItem(&Entry("top_star"));
    EXPECT_TRUE(avatar.IsItemSelected(Category::Shorts));

    avatar.SetItem(&Entry("dress_dots"));
    avatar.SetItem(&Entry("dungarees"));
    avatar.SetItem(&Entry("top_heart"));
    EXPECT_THAT(WornIds(avatar), ElementsAre("dungarees", "top_heart"));

    // The dress displaces both pieces. The skirt then lacks a top, and top_heart comes back rather
    // than top_star because it was worn last.
    avatar.SetItem(&Entry("dress_dots"));
    avatar.SetItem(&Entry("skirt_tutu"));
    EXPECT_THAT(WornIds(avatar), ElementsAre("skirt_tutu", "top_heart"));
}

// Denim hides the sleeves whether it goes on before or after the top. They return when a second
// pick takes the jacket off, or when jacket_puffer replaces it.
TEST_F(WearingTest, SleevesStayOffOnlyUnderAJacketThatCoversTheArms) {
    EXPECT_EQ(Picture(Wearing({"top_star", "jacket_denim"}), "sleeve_l"), "");
    EXPECT_EQ(Picture(Wearing({"jacket_denim", "top_star"}), "sleeve_l"), "");
    EXPECT_EQ(Picture(Wearing({"top_star", "jacket_denim", "jacket_denim"}), "sleeve_l"), "sleeve_short_c0");
    EXPECT_EQ(Picture(Wearing({"jacket_denim", "top_star", "jacket_puffer"}), "sleeve_l"), "sleeve_short_c0");
}

// The body changes while the gloves are on, so its hands must stay hidden until the second pick of
// the gloves takes them off.
TEST_F(WearingTest, GlovesCoverANewBodyAndLeaveItsHandsBehind) {
    AttachmentsHandler& avatar = Wearing({"gloves_mittens", "body_round"});
    EXPECT_EQ(Picture(avatar, "hand_l"), "mitten_c0");
    avatar.SetItem(&Entry("gloves_mittens"));
    EXPECT_EQ(Picture(avatar, "hand_l"), "hand_c0");
}

TEST_F(WearingTest, LensesUseThePictureThatFitsTheEyes) {
    EXPECT_EQ(Picture(Wearing({"eyes_calm", "lenses_heart"}), "iris"), "lens_heart2_c0");
    // The eyes change after the lenses went on, so the lens picture has to be chosen again:
    // lens_heart2 becomes lens_heart3. Without eyes the lenses draw nothing.
    EXPECT_EQ(Picture(Wearing({"eyes_calm", "lenses_heart", "eyes_wide"}), "iris"), "lens_heart3_c0");
    EXPECT_EQ(Picture(Wearing({"lenses_heart"}), "iris"), "");
}

TEST_F(WearingTest, AnAvatarIsUnseenUntilDressedAndAWholeOutfitTakesOneRefresh) {
    AttachmentsHandler& avatar = NewAvatar();
    int refreshes = 0;
    // Counting starts after the spawn, so the single refresh expected below belongs to LoadAvatar
    // alone.
    avatar.OnRefreshed.Add(&avatar, [&] { ++refreshes; });
    EXPECT_EQ(avatar.GetPuppet().GetFigure().tint.a, 0);

    avatar.LoadAvatar("Avatar_Mia");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(avatar.GetPuppet().GetFigure().tint.a, 1);
}

TEST_F(WearingTest, AnimationSkinsLieOverTheOutfitAndGiveItBack) {
    AttachmentsHandler& avatar = Wearing({"eyes_bright", "mouth_cat", "hat_cap"});
    avatar.UpdateItemSkins({"items/mouth_open"}, {Category::Hat});
    EXPECT_EQ(Picture(avatar, "mouth"), "open");
    EXPECT_EQ(Picture(avatar, "hat"), "");

    // Emotion skins lie above item skins: the mouth turns from open to wail, although Mouth is
    // also in the list passed along.
    avatar.UpdateEmotionSkins({"emotions/crying", "emotions/crying_mouth"}, {Category::Mouth});
    EXPECT_EQ(Picture(avatar, "mouth"), "wail");
    EXPECT_EQ(Picture(avatar, "lashes"), "");

    EXPECT_TRUE(avatar.AddItemSkin("items/item_default", false, {"items/mouth_open"}));
    // The same skin is already on, so adding it again reports false.
    EXPECT_FALSE(avatar.AddItemSkin("items/item_default", false));
    // Gives back the worn mouth alone; the crying eyes stay.
    avatar.SetDefaultMouthSkin();
    EXPECT_EQ(Picture(avatar, "mouth"), "cat");
    EXPECT_EQ(Picture(avatar, "eyes"), "crying_eyes");

    AnimationData talking;
    talking.SkinNames = {"social/mouth"};
    avatar.TryEnableCustomMouth(talking);
    EXPECT_EQ(Picture(avatar, "mouth"), "talk");
}

TEST_F(WearingTest, RandomOutfitsAreAlwaysCompleteAndCanBeUndone) {
    FakeDressUpScreen screen;
    AttachmentsHandler& avatar = NewAvatar();
    avatar.SetDefaultClothes();
    const std::vector<std::string> atFirst = WornIds(avatar);

    // The outfits are random, so many rounds are needed to meet a rare incomplete one. A failure
    // prints the worn ids, because the round can't be repeated from its number.
    for (int round = 0; round < 200; ++round) {
        avatar.RandomizeAvatar();
        for (const char* slot : {"head", "eyes", "mouth", "hair_base", "top", "shoe_l"}) {
            ASSERT_NE(Picture(avatar, slot), "") << slot << " in " << PrintToString(WornIds(avatar));
        }
        ASSERT_NE(avatar.GetDressUpItem(Category::Shorts, true), nullptr) << PrintToString(WornIds(avatar));
    }
    while (!CustomizationOutfitsData::OutfitsEmpty()) avatar.Undo();
    // Vectors are compared, so undo has to restore the order of the worn pieces as well as the
    // pieces themselves.
    EXPECT_EQ(WornIds(avatar), atFirst);
    EXPECT_EQ(Tint(avatar, "top"), MainColor("mint"));
}

TEST_F(WearingTest, AJacketAfterAnUndoFindsTheTopAsItIsShown) {
    FakeDressUpScreen screen;
    AttachmentsHandler& avatar = Wearing({"top_star"});
    avatar.SetColor(Palette("red"), Category::Top);
    // Records the red top without a jacket. The jacket and the green come later, so one Undo must
    // take back both, and the next jacket must hide the sleeves of a red top, not a green one.
    avatar.SaveCurrentItems();
    avatar.SetItem(&Entry("jacket_denim"));
    avatar.SetColor(Palette("green"), Category::Top);
    avatar.Undo();

    avatar.SetItem(&Entry("jacket_denim"));
    EXPECT_EQ(Picture(avatar, "sleeve_l"), "");
    EXPECT_EQ(Tint(avatar, "top"), MainColor("red"));
}

}  // namespace
}  // namespace rozized
