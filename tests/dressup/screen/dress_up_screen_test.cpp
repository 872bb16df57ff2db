/*
 * Plays the dress-up scene through its own buttons, cells and sliders and compares the screen with
 * the avatar's outfit. Cells and palettes change the worn items, and the tests read the result
 * from the avatar, the icons and the visibility of panels. Undo is checked by keeping a history of
 * outfits and heights beside the screen's own and emptying both together.
 */
#include <set>

#include "dressup/catalogue/categories.h"
#include "dressup/color_tools/color_tabs_controller.h"
#include "dressup/color_tools/colors_controller.h"
#include "dressup/grid/vertical_grid_infinite_scroll_view.h"
#include "dressup/height/avatar_height_controller.h"
#include "dressup/outfit/attachments_handler.h"
#include "dressup/roster/avatar_roster.h"
#include "dressup/screen/customization_controller.h"
#include "dressup/screen/dress_up_item.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/widgets/ui_button.h"
#include "platform/ui/widgets/ui_slider.h"
#include "support/game_test.h"

namespace rozized {
namespace {

using namespace engine;

/// Plays the shipped dress-up scene, on a new avatar.
class DressUpScreenTest : public GameTest {
protected:
    // The scene is entered with no avatar selected, so each test begins with a new one.
    void SetUp() override {
        GameTest::SetUp();
        Enter(SceneNames::AvatarCustomization);
    }

    // Looked up on every call, because a test may leave the scene and enter it again. It must not
    // be used once the scene is gone.
    static CustomizationController& Screen() { return *CustomizationController::Instance(); }
    static AttachmentsHandler& Avatar() { return Screen().GetAttachmentsHandler(); }
    // Holds just the cells shown at the moment, so it has to be fetched again after a scroll or a
    // change of category.
    static std::vector<DressUpItem*> Cells() { return Screen().GetInfiniteScrollView().ShownCells<DressUpItem>(); }
    static void PickPalette(std::size_t index) { Scenes::FindAll<ColorButton>().at(index)->Button().Click(); }
    static UiSlider& Shade() { return *Named("Shade").GetComponent<UiSlider>(); }

    static Color ColorOf(const ColorPalette& palette) {
        return palette.BaseColor().GetColor(ColorPalette::TOP_COLOR_NAME);
    }
    // Reads the first of the piece's colours. The category must be worn, as the skin data is used
    // without a check.
    static Color WornColor(const AttachmentsHandler& avatar, Category category) {
        return ColorOf(*avatar.GetSkinData(category)->GetColorPalette(0));
    }
    static std::set<std::string> Worn() {
        std::set<std::string> ids;
        for (const auto& worn : Avatar().SkinsData()) ids.insert(worn->DressUpItem().ItemID());
        return ids;
    }
    /// The pictures of a cell's icon, each with its colour.
    static std::string Look(const DressUpItem& cell) {
        std::string look;
        for (const UiImage* part : cell.GetEntity().Find("Frame/Icon")->GetComponentsInChildren<UiImage>()) {
            if (!part->IsEnabled() || !part->GetSprite()) continue;
            // The colour is part of the text, so a recoloured icon differs even when its sprite is
            // the same.
            look += part->GetSprite()->Name() + (part->GetMaterial() ? part->GetMaterial()->TintAt(1).ToHex() : "");
        }
        return look;
    }
};

TEST_F(DressUpScreenTest, AScrollNeverPicksAndShadingOutOfViewLeavesTheOtherIconsAlone) {
    Click("TopsButton");
    const std::string wornID = Avatar().GetDressUpItem(Category::Top)->ItemID();
    const std::set<std::string> outfit = Worn();
    std::map<std::string, std::string> looks;
    // Remembers how each item looked when first seen and compares every later sight with that,
    // even if another cell shows it by then. The worn top is exempt because its colour changes on
    // purpose.
    const auto expectSameLooks = [&] {
        for (const DressUpItem* cell : Cells()) {
            const std::string& id = cell->Item().ItemID();
            // try_emplace keeps an existing entry, so a new id is compared with itself and a known
            // one with its first look.
            if (id != wornID) EXPECT_EQ(looks.try_emplace(id, Look(*cell)).first->second, Look(*cell)) << id;
            EXPECT_EQ(cell->GetEntity().Find("Frame/Worn")->IsActiveSelf(), id == wornID) << id;
        }
    };
    expectSameLooks();
    const std::string wornLook = Look(*Cells().front());
    ASSERT_EQ(Cells().front()->Item().ItemID(), wornID);

    Swipe({1020, 250}, {1020, 600});
    RunFor(1);
    // Makes sure that the scroll really moved the worn top away from the front before its colour
    // is changed.
    ASSERT_NE(Cells().front()->Item().ItemID(), wornID);
    expectSameLooks();
    const Color before = WornColor(Avatar(), Category::Top);
    // The worn top is recoloured while the front cell shows another item, so a tint written to the
    // wrong cell would show up here.
    PickPalette(1);
    Shade().SetValue(0.8f);
    EXPECT_NE(WornColor(Avatar(), Category::Top), before);
    expectSameLooks();

    Swipe({1020, 550}, {1020, 200});
    RunFor(1);
    expectSameLooks();
    // Back in view, the icon must have caught up with a colour it was not there to receive.
    EXPECT_NE(Look(*Cells().front()), wornLook);
    EXPECT_THAT(Look(*Cells().front()), testing::HasSubstr(WornColor(Avatar(), Category::Top).ToHex()));
    // The swipes began and ended on cells, and none of them may have counted as a pick.
    EXPECT_EQ(Worn(), outfit);
}

TEST_F(DressUpScreenTest, TheSelectedColourTabIsLitAndTheOthersDimmedButNoSwatchIsTinted) {
    Click("TopsButton");
    ASSERT_TRUE(Named("Tab2").IsActiveSelf()) << "the worn top has two colours";
    // Tab1 comes last, so the selection ends at index 0, which the final check relies on.
    for (const char* chosen : {"Tab2", "Tab1"}) {
        Click(chosen);
        for (const char* tab : {"Tab1", "Tab2"}) {
            // The string_view compares the text; comparing the two pointers would not be reliable.
            const Color tint = std::string_view(tab) == chosen ? ColorTab::SELECTED_COLOR : ColorTab::UNSELECTED_COLOR;
            EXPECT_EQ(Named(tab).GetComponent<UiImage>()->GetColor(), tint) << chosen << " " << tab;
            // The swatch is a child of the tab and shows a colour itself, so the tab's dimming
            // must not reach it.
            EXPECT_EQ(Named(tab).Find("Swatch")->GetComponent<UiImage>()->GetColor(), Color::White()) << tab;
        }
    }
    EXPECT_EQ(ColorTabsController::SelectedColorIndex, 0);
}

TEST_F(DressUpScreenTest, AJacketTakesTheSleevesAwayAndGivesThemBack) {
    // Counts the pictures in the top's skin, which drops when the sleeves go.
    const auto topPictures = [] { return Avatar().GetSkinData(Category::Top)->GetSkin().Entries().size(); };
    const std::size_t withSleeves = topPictures();
    Screen().TryOpenCategory(Category::Jacket);
    const auto cells = Cells();
    // Not every jacket covers the arms, so one that does is looked up among the cells shown.
    const auto jacket = std::ranges::find_if(cells, [](auto* cell) { return cell->Item().ShouldRemoveSleeve; });
    ASSERT_NE(jacket, cells.end());

    (*jacket)->InvokeSelected();
    EXPECT_LT(topPictures(), withSleeves);
    EXPECT_TRUE(IsShown("Colors"));
    (*jacket)->InvokeSelected();
    // The second pick took the jacket off. The sleeves are back, and the colour panel closes
    // because nothing is worn in this category.
    EXPECT_EQ(topPictures(), withSleeves);
    EXPECT_FALSE(IsShown("Colors"));
}

TEST_F(DressUpScreenTest, RandomOutfitsAreWholeAndUndoWalksBackToTheStart) {
    using enum Category;
    EXPECT_EQ(AvatarRoster::SelectedID(), "Avatar_0");
    Click("TopsButton");
    std::vector<std::pair<std::set<std::string>, float>> history;
    for (int round = 0; round < 50; ++round) {
        // Stored before the click, so each entry is the state that one Undo must bring back.
        history.emplace_back(Worn(), Screen().HeightController()->HeightValue());
        Click("Randomize");
        SCOPED_TRACE(testing::PrintToString(Worn()));
        const auto wearsAny = [](std::vector<Category> categories) {
            return std::ranges::any_of(categories, [](Category each) { return Avatar().IsItemSelected(each); });
        };
        EXPECT_TRUE(wearsAny({Body}) && wearsAny({Eyes}) && wearsAny({Mouth}));
        // A dress or a romper counts as both top and bottom.
        EXPECT_TRUE(wearsAny({Top, Dresses, Rompers}) && wearsAny({Pants, Shorts, Skirts, Dresses, Rompers}));
        for (const auto& one : Avatar().SkinsData()) {
            for (const auto& other : Avatar().SkinsData()) {
                // Checks each pair in both directions, since displacing need not be mutual.
                EXPECT_TRUE(one == other || !Avatar().Settings().Displaces(one->GetCategory(), other->GetCategory()));
            }
        }
    }

    // Removing everything is an undo step too, so the history now holds 51 entries: 50 from before
    // the random outfits and this one.
    history.emplace_back(Worn(), Screen().HeightController()->HeightValue());
    Click("RemoveAll");
    // Everything removed means the outfit of the start, not a bare figure.
    EXPECT_EQ(Worn(), history.front().first);
    EXPECT_FALSE(IsShown("RemoveAll"));

    for (; !history.empty(); history.pop_back()) {
        Click("Undo");
        EXPECT_EQ(std::pair(Worn(), Screen().HeightController()->HeightValue()), history.back());
    }
    EXPECT_FALSE(IsShown("Undo"));
    EXPECT_FALSE(IsShown("RemoveAll"));
}

TEST_F(DressUpScreenTest, UndoTakesBackEveryPickOneAtATimeWithTheHeightOfItsTime) {
    // Categories are drawn from index 1 on, so the first entry is left out.
    const auto& categories = Avatar().Settings().CategoriesData().Categories;
    AvatarHeightController& height = *Screen().HeightController();
    const auto now = [&] { return std::pair(Worn(), height.AlphaValue()); };
    std::vector<std::pair<std::set<std::string>, float>> history;
    while (history.size() < 80) {
        Screen().TryOpenCategory(categories.at(Random::Range(1, static_cast<int>(categories.size()))).category);
        RunFrames(2);
        const auto cells = Cells();
        // A category without cells allows no pick, so it adds no history and another is drawn. The
        // loop therefore counts picks, not tries.
        if (cells.empty()) continue;
        if (Random::Value() < 0.3f) height.SetHeight(Random::Value());
        // Taken after a possible change of height and before the pick. The height has no step of
        // its own: 80 picks need exactly 80 undos, and each brings back the height that applied
        // when its pick was made.
        history.push_back(now());
        cells.at(Random::Range(0, static_cast<int>(cells.size())))->InvokeSelected();
        RunFrames(1);
    }
    for (; !history.empty(); history.pop_back()) {
        ASSERT_TRUE(IsShown("Undo")) << history.size();
        Click("Undo");
        ASSERT_EQ(now(), history.back()) << history.size();
    }
    EXPECT_FALSE(IsShown("Undo"));
}

TEST_F(DressUpScreenTest, APaletteKeepsItsShadeAndEachAvatarItsOwnColours) {
    const auto finish = [] {
        // Read before Done, because the screen and its avatar are left behind afterwards.
        const Color chosen = WornColor(Avatar(), Category::Top);
        Click("Done");
        Arrive();
        return chosen;
    };
    Click("TopsButton");
    PickPalette(2);
    Shade().SetValue(0.7f);
    const Color shaded = WornColor(Avatar(), Category::Top);
    PickPalette(3);
    // Palette 3 has not been shaded, so the slider returns to zero; going back to palette 2 must
    // restore 0.7.
    EXPECT_EQ(Shade().Value(), 0);
    PickPalette(2);
    EXPECT_EQ(finish(), shaded);

    // An empty selection makes the scene start another new avatar.
    AvatarRoster::Select("");
    Enter(SceneNames::AvatarCustomization);
    Click("TopsButton");
    PickPalette(2);
    // The same palette is shaded the other way. If the two avatars shared its colours, this would
    // also change the first one, which the last two checks rule out.
    Shade().SetValue(-0.7f);
    const Color lightened = finish();

    const std::vector<AttachmentsHandler*> roster = Scenes::FindAll<AttachmentsHandler>();
    ASSERT_EQ(roster.size(), 2u);
    EXPECT_NE(shaded, lightened);
    EXPECT_EQ(WornColor(*roster[0], Category::Top), shaded);
    EXPECT_EQ(WornColor(*roster[1], Category::Top), lightened);
}

TEST_F(DressUpScreenTest, LeavingWithoutAnAvatarSavesNothingAndStays) {
    // Drops the id that entering the scene had selected, so Done has nothing to save under.
    AvatarRoster::Select("");
    Click("Done");
    Arrive();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Avatar ID is empty")));
    EXPECT_EQ(Scenes::Active().Name(), "AvatarCustomization");
}

}  // namespace
}  // namespace rozized
