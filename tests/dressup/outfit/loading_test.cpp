/*
 * Writes item records, styling changes and removed categories to storage and checks what a new
 * avatar wears once LoadAvatar has combined them. The base outfit gives way to saved records,
 * those to removed categories, and these to styling changes. Unsaved edits, kept in a folder with
 * the ending _tempData, join in only while a dress-up screen exists.
 */
#include "dressup/outfit/removed_categories_data.h"
#include "dressup/outfit_fixture.h"
#include "save/store/data_manager.h"

namespace rozized {
namespace {

using namespace testing;
using Styling = AvatarStylingDataManager;

class OutfitLoadingTest : public OutfitTest {
protected:
    static void Save(const std::string& folder, std::string_view id, const std::string& palette = "") {
        // Works on a copy, so that recolouring the record leaves the shared catalogue entry as it
        // was.
        DressUpItemData record(*Entry(id).Copy());
        if (!palette.empty()) record.SetSliderValue(0, 0, palette);
        DataManagerBase::SaveData(record.ItemID(), record, folder, true);
    }
    static void SaveDefaultClothes(const std::string& avatarID) {
        AttachmentsHandler& avatar = NewAvatar();
        avatar.SetDefaultClothes();
        for (const std::string& id : WornIds(avatar)) Save(avatarID, id);
    }
    static AttachmentsHandler& Loaded(const std::string& avatarID) {
        AttachmentsHandler& avatar = NewAvatar();
        avatar.LoadAvatar(avatarID);
        return avatar;
    }
};

TEST_F(OutfitLoadingTest, EachSourceWinsOverThoseBeforeIt) {
    Save("Avatar_Kenji", "top_heart");
    Save("Avatar_Kenji", "glasses_sun");
    RemovedCategoriesData::OnCategoryItemRemoved(Category::Hat, "Avatar_Kenji");
    RemovedCategoriesData::OnCategoryItemRemoved(Category::Face_Mask, "Avatar_Kenji");
    // shorts_cargo was not saved above, so it comes from the base outfit; glasses_sun was saved,
    // yet the removal takes it off.
    EXPECT_THAT(WornIds(Loaded("Avatar_Kenji")), AllOf(IsSupersetOf({"top_heart", "shorts_cargo"}),
                                                       Each(Not(AnyOf("hat_cap", "glasses_sun", "top_rocket")))));

    for (const char* id : {"hat_sun", "hat_crown", "top_star", "dress_dots"}) {
        Styling::SaveAddedDressUpItem("Avatar_Kenji", Entry(id));
    }
    // Four changes leave two: hat_crown replaces hat_sun, and dress_dots takes the place of
    // top_star.
    EXPECT_THAT(Styling::GetStylingItemsData("Avatar_Kenji"), SizeIs(2));
    EXPECT_THAT(WornIds(Loaded("Avatar_Kenji")),
                AllOf(IsSupersetOf({"hat_crown", "dress_dots"}), Each(Not(AnyOf("top_heart", "shorts_cargo")))));
}

TEST_F(OutfitLoadingTest, EveryRecordEndsUpWornInItsColoursWhateverTheOrder) {
    Save("Avatar_1", "jacket_denim");
    Save("Avatar_1", "top_star", "red");
    Save("Avatar_1", "lashes_soft");
    Save("Avatar_1", "eyes_bright");
    Styling::SaveAddedDressUpItem("Avatar_1", Entry("eyes_round"));
    DataManagerBase::SaveData("gone", DressUpItemData("gone", Category::Hat, {}), "Avatar_1", true);

    AttachmentsHandler& avatar = Loaded("Avatar_1");
    // The list is exact: saved records replace the default outfit as a whole, the styling eyes
    // replace the saved ones without taking the lashes along, and the gone record adds nothing.
    EXPECT_THAT(WornIds(avatar), UnorderedElementsAre("jacket_denim", "top_star", "lashes_soft", "eyes_round"));
    EXPECT_EQ(Tint(avatar, "top"), MainColor("red"));
}

TEST_F(OutfitLoadingTest, StylingChangesSurviveOnAnAvatarThatWasNeverDressed) {
    Styling::SaveAddedDressUpItem("Avatar_1", Entry("hat_crown"));
    EXPECT_THAT(WornIds(Loaded("Avatar_1")), IsSupersetOf({"hat_crown", "body_button", "top_star"}));
}

TEST_F(OutfitLoadingTest, OnlyTheVeryDefaultClothesCountAsUnchanged) {
    for (const char* id : {"Avatar_1", "Avatar_2", "Avatar_3"}) SaveDefaultClothes(id);
    Save("Avatar_2", "top_star", "red");
    DataManagerBase::DeleteDataFile<DressUpItemData>("lashes_soft", "Avatar_3");
    // One item is swapped for another, so the number of records stays the same and only the ids
    // tell the difference.
    Save("Avatar_3", "lashes_long");
    // As the dress-up screen leaves the catalogue after that recolouring.
    Entry("top_star").SetCustomColorPalette(Palette("red"), 0);

    // The catalogue entry of top_star is now red, just like the record of Avatar_2. The comparison
    // must still go by the original default colour, or Avatar_2 would pass as unchanged.
    EXPECT_TRUE(NewAvatar().LoadAvatar("Avatar_2"));
    EXPECT_TRUE(NewAvatar().LoadAvatar("Avatar_3"));
    EXPECT_FALSE(NewAvatar().LoadAvatar("Avatar_1"));
    EXPECT_FALSE(NewAvatar().LoadAvatar("Avatar_4"));
}

TEST_F(OutfitLoadingTest, UnsavedEditsComeBackOnceAndOnlyOnTheDressUpScreen) {
    SaveDefaultClothes("Avatar_1");
    SaveDefaultClothes("Avatar_1_tempData");
    Save("Avatar_1_tempData", "top_star", "red");
    Save("Avatar_1_tempData", "hat_cap");
    EXPECT_FALSE(Loaded("Avatar_1").IsItemSelected("hat_cap"));

    FakeDressUpScreen screen;
    AttachmentsHandler& avatar = Loaded("Avatar_1");
    EXPECT_TRUE(avatar.IsItemSelected("hat_cap"));
    EXPECT_EQ(Tint(avatar, "top"), MainColor("red"));
    // The edits differ from the saved outfit in two items, the red top and the hat, which makes
    // one undo step each.
    EXPECT_EQ(screen.undoSteps, 2);
    // The first load on the screen has used the edits up.
    EXPECT_FALSE(Loaded("Avatar_1").IsItemSelected("hat_cap"));
}

TEST_F(OutfitLoadingTest, RemovedCategoriesAreKeptByConflictGroup) {
    const auto removed = [] { return RemovedCategoriesData::LoadRemovedCategoriesData("Avatar_1").categories; };
    for (const Category category : {Category::Heels, Category::Shoes, Category::Hat}) {
        RemovedCategoriesData::OnCategoryItemRemoved(category, "Avatar_1");
    }
    // Removing Heels enters its whole group, so Shoes adds nothing more, and Hat stands alone.
    // Adding Sandals then clears all three.
    EXPECT_THAT(removed(), ElementsAre(Category::Shoes, Category::Heels, Category::Sandals, Category::Hat));
    RemovedCategoriesData::OnCategoryItemAdded(Category::Sandals, "Avatar_1");
    EXPECT_THAT(removed(), ElementsAre(Category::Hat));
    RemovedCategoriesData::OnCustomizationSceneEnd(Wearing({"hat_cap"}).SkinsData(), "Avatar_1");
    EXPECT_THAT(removed(), IsEmpty());
}

}  // namespace
}  // namespace rozized
