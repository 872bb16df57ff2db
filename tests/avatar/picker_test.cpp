/*
 * Drives an avatar's animation picker with taps, presses and moves, and checks its pages, its
 * category buttons and the way it follows the items in the avatar's hands. The fixture opens the
 * picker before each test, so a test starts with the bubbles on show. Hands are filled directly
 * rather than by dragging, so UpdateItemsSlots() has to follow AddItemToHand() before an open
 * picker is inspected, while a removal is checked without that call.
 */
#include "avatar/picker/animation_category_button.h"
#include "avatar/picker/animation_placeholder.h"
#include "avatar/picker/animation_select_controller_ui.h"
#include "avatar/picker/categories_controller.h"
#include "avatar/picker/pages_controller.h"
#include "platform/render/sprite_renderer.h"
#include "support/avatar_test.h"

namespace rozized {
namespace {

class PickerTest : public AvatarTest {
protected:
    void SetUp() override {
        AvatarTest::SetUp();
        // The spot 2.5 above an avatar's position is what opens its picker; further down, {-10,
        // -6.5} is tapped for an avatar placed at {-10, -9}.
        TapAt(kHome + engine::Vec2(0, 2.5f));
    }

    // The 1.2 seconds after the release let whatever the tap started play out, so a check or a
    // second tap can follow directly.
    static void TapAt(engine::Vec2 point) {
        Press(point);
        Release();
        RunFor(1.2f);
    }
    // The entity has to exist under that name, since the result of the search is used without a
    // check.
    static void TapOn(std::string_view name) { TapAt(engine::Scenes::FindEntity(name)->Position()); }
    AnimationSelectControllerUI& Picker() const { return Part<AnimationSelectControllerUI>(*avatar); }
};

TEST_F(PickerTest, EachCategoryKeepsItsOwnPage) {
    Hands().AddItemToHand(ItemWith("FlagAnimations"), AnimatedBodyPart::RightArm);
    Picker().UpdateItemsSlots();
    TapOn("PosesButton");
    // Stepping back from the first page lands on the last one, whose ID is PagesCount() - 1
    // because pages count from 0.
    TapOn("PreviousPage");
    const int lastPage = Picker().Pages().PagesCount() - 1;
    ASSERT_EQ(Picker().Pages().CurrentPageID(), lastPage);

    // The flag offers a single animation, so its category is much shorter than the poses. Visiting
    // it must not overwrite the page remembered for the poses, which is why the return finds
    // lastPage again with bubbles on it.
    TapOn("FirstItemButton");
    ASSERT_EQ(Picker().Bubbles().size(), 1u);
    EXPECT_EQ(Picker().Bubbles()[0]->GetAnimationData(), &Definition("WavingFlag"));
    TapOn("PosesButton");
    EXPECT_EQ(Picker().Pages().CurrentPageID(), lastPage);
    EXPECT_FALSE(Picker().Bubbles().empty());
}

TEST_F(PickerTest, ASwipeOverTheBubblesTurnsThePageAndPicksNothing) {
    // Both ends of the swipe lie on a bubble, so a release wrongly taken for a tap would start an
    // animation and leave Active() filled.
    Press(Picker().Bubbles()[1]->Position());
    MoveTo(Picker().Bubbles()[3]->Position());
    Release();
    Settle();
    EXPECT_EQ(Picker().Pages().CurrentPageID(), 1);
    EXPECT_TRUE(Active().empty());
    TapAt({18, 8});
    EXPECT_FALSE(Picker().IsOpen());
}

TEST_F(PickerTest, TheItemButtonsFollowTheHands) {
    // Reads the buttons anew at each call, because they come and go with the items; their order
    // counts in the ElementsAre check below.
    const auto shownButtons = [&] {
        std::vector<std::string> names;
        for (const auto* button : avatar->GetEntity().GetComponentsInChildren<AnimationCategoryButton>()) {
            names.push_back(button->Name());
        }
        return names;
    };
    ItemDraggable& ball = ItemWith("BallAnimations");
    ItemDraggable& flag = ItemWith("FlagAnimations");
    Hands().AddItemToHand(ball, AnimatedBodyPart::LeftArm);
    Hands().AddItemToHand(flag, AnimatedBodyPart::RightArm);
    Picker().UpdateItemsSlots();
    // Two buttons for emotions and poses, plus one for each of the two held items.
    EXPECT_EQ(shownButtons().size(), 4u);

    // The button of the hand that is emptied goes, and the other keeps its item and its category.
    Hands().RemoveItemFromHand(&ball);
    EXPECT_THAT(shownButtons(), ::testing::ElementsAre("EmotionsButton", "PosesButton", "SecondItemButton"));
    EXPECT_EQ(Picker().Categories().GetItemDraggable(), &flag);
    EXPECT_EQ(Picker().Categories().CurrentCategory(), AnimationCategory::ItemRight);
    Hands().AddItemToHand(ball, AnimatedBodyPart::LeftArm);
    Picker().UpdateItemsSlots();
    EXPECT_EQ(Picker().Categories().GetItemDraggable(), &flag) << "the open page stays";
    // The flag is the item of the open page, so with it gone the picker has to leave the item
    // category, and with both hands empty it ends on Emote.
    Hands().RemoveItemFromHand(&flag);
    Hands().RemoveItemFromHand(&ball);
    EXPECT_EQ(shownButtons().size(), 2u);
    EXPECT_EQ(Picker().Categories().CurrentCategory(), AnimationCategory::Emote);
}

TEST_F(PickerTest, APickerOpenedForTheFirstTimeOpensOnTheHeldItem) {
    ItemDraggable& other = Dressed({-10, -9});
    ItemDraggable& flag = ItemWith("FlagAnimations");
    // The item is in the hand before this picker has ever been opened and UpdateItemsSlots() is
    // not called, so the opening itself has to look at the hands.
    Part<AvatarItemsController>(other).AddItemToHand(flag, AnimatedBodyPart::RightArm);
    TapAt({-10, -6.5f});
    const auto& opened = Part<AnimationSelectControllerUI>(other);
    ASSERT_TRUE(opened.IsOpen());
    EXPECT_EQ(opened.Categories().GetItemDraggable(), &flag);
    EXPECT_TRUE(IsItemCategory(opened.Categories().CurrentCategory()));
}

TEST_F(PickerTest, AHeldItemIsDrawnOnItsButtonAndACocktailGlassSmaller) {
    // The cocktail glass is expected at 0.72 * 0.77, about 0.554, and the plain glass at 0.72.
    for (const auto& [name, size] : {std::pair{"I_3093_0_Glass", 0.72f}, {"I_3096_0_CocktailGlass", 0.72f * 0.77f}}) {
        ItemDraggable& glass = Shipped(name, {10, -9});
        Hands().AddItemToHand(glass, AnimatedBodyPart::RightArm);
        Picker().UpdateItemsSlots();
        // A lone item takes the ItemLeft button, even though it is held in the right arm.
        const AnimationCategoryButton& button = *Picker().Categories().GetCategoryButton(AnimationCategory::ItemLeft);
        ASSERT_EQ(button.GetItemDraggable(), &glass);
        const engine::Entity* picture = button.GetItemPicture();
        ASSERT_TRUE(picture);
        // Starts empty so that the first drawn piece sets the box; starting from a zero rectangle
        // would pull the origin into it.
        std::optional<engine::Rect> bounds;
        for (const auto* piece : picture->GetComponentsInChildren<engine::SpriteRenderer>()) {
            if (piece->GetSprite()) bounds = bounds ? bounds->Including(piece->Bounds()) : piece->Bounds();
        }
        ASSERT_TRUE(bounds);
        // Piece bounds include the scale of the button, so dividing by it gives a size that does
        // not depend on how large the picker is drawn.
        const float longest = std::max(bounds->Size().x, bounds->Size().y) / button.GetEntity().LossyScale().x;
        EXPECT_NEAR(longest, size, 0.01f) << name;
        // Frees the arm, so that the next glass is again the only item and lands on the same
        // button.
        Hands().RemoveItemFromHand(&glass);
    }
}

TEST_F(PickerTest, OnlyOneIsOpenAndAllOfItIsInView) {
    // This avatar stands so near the lower left corner that its own y of -13.5 is already below
    // the tested rectangle, so the picker has to shift to fit.
    const ItemDraggable& other = Dressed({-24, -13.5f});
    TapAt({-24, -11});
    EXPECT_FALSE(Picker().IsOpen());
    const auto& opened = Part<AnimationSelectControllerUI>(other);
    ASSERT_TRUE(opened.IsOpen());
    for (const auto* button : opened.GetEntity().GetComponentsInChildren<SpriteButton>()) {
        EXPECT_TRUE((engine::Rect{{-24.6f, -13.4f}, {24.6f, 13.4f}}.Contains(button->Position()))) << button->Name();
    }
}

}  // namespace
}  // namespace rozized
