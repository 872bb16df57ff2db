/*
 * Exercises the bar at the bottom of the home area: opening and closing it, the order of its
 * avatars, and carrying them between bar and scene. Avatars are saved and one may be selected
 * before the scene is entered, since the row is built from them. Most checks read the current page
 * from left to right as a short text of ids, which also verifies the even spacing.
 */
#include "avatar/saving/savable_avatar.h"
#include "dressup/roster/avatar_roster.h"
#include "dressup/roster/avatar_selection_slot.h"
#include "dressup/selection_bar/avatars_page_controller.h"
#include "dressup/selection_bar/selection_bar_controller.h"
#include "foundation/ui/sprite_button.h"
#include "items/saving/avatars_scene_data.h"
#include "platform/render/camera.h"
#include "support/game_test.h"

namespace rozized {
namespace {

using namespace engine;
using testing::ElementsAre;

/// At 16:9 a page holds seven avatars.
class SelectionBarTest : public GameTest {
protected:
    /// Arrives from dressing one of `count` new avatars, so that the bar opens by itself.
    static void EnterWith(int count, int edited) {
        for (int i = 0; i < count; ++i) AvatarSelectionSlot::SaveNewAvatarData();
        AvatarRoster::Select(AvatarRoster::IdOf(edited));
        Enter(SceneNames::HomeAreaMain);
    }
    static AvatarsPageController& Pages() { return *AvatarsPageController::Instance(); }

    /// From left to right; they must stand evenly spaced on one line.
    static std::vector<SavableAvatar*> Standing() {
        std::vector<SavableAvatar*> row = Named("AvatarsArea").GetComponentsInChildren<SavableAvatar>();
        // Sorted by where they stand, as the order of the children need not match it.
        std::ranges::sort(row, {}, [](const SavableAvatar* avatar) { return avatar->Position().x; });
        for (std::size_t i = 1; i < row.size(); ++i) {
            EXPECT_NEAR(row[i]->Position().x - row[i - 1]->Position().x, 4, 0.01f);
            EXPECT_NEAR(row[i]->Position().y, row[0]->Position().y, 0.01f);
        }
        return row;
    }
    /// Their ids without the common start.
    static std::string Row() {
        std::vector<std::string> names;
        for (const SavableAvatar* avatar : Standing()) names.push_back(ReplaceAll(avatar->InstanceID(), "Avatar_", ""));
        return Join(names, " ");
    }
    static void Carry(const SavableAvatar& avatar, Vec2 feet) {
        // Added to both ends of the swipe, so the avatar is held at its body and its feet still
        // land on the target.
        const Vec2 grip(0, 3);
        Swipe(Camera::Main()->WorldToScreen(Vec2(avatar.Position()) + grip),
              Camera::Main()->WorldToScreen(feet + grip));
        // Leaves time for the drop and the shifting of the row to finish before positions are
        // read.
        RunFor(2);
    }
    static void Turn(std::string_view arrow) { Named(arrow).GetComponent<SpriteButton>()->OnClick.Raise(); }
};

TEST_F(SelectionBarTest, ReopeningWhileTheShelvesSlideAwayKeepsEverythingInTheBar) {
    Enter(SceneNames::HomeAreaMain);
    Click("SuitcaseButton");
    // Comes straight after the first click and must not close the bar that is just opening.
    Click("SuitcaseButton");
    RunFor(1);
    EXPECT_TRUE(SelectionBarController::IsAvatarSelectionActive());

    Click("SuitcaseButton");
    // Long enough for the bar to count as closed, but the shelves are still sliding, so the next
    // click meets an unfinished movement.
    RunFor(0.4f);
    EXPECT_FALSE(SelectionBarController::IsAvatarSelectionActive());
    Click("SuitcaseButton");
    RunFor(2);
    EXPECT_TRUE(IsShown("AvatarsArea"));
    EXPECT_TRUE(IsShown("items_slot_10"));

    Click("SuitcaseButton");
    RunFor(2);
    EXPECT_FALSE(IsShown("AvatarsArea"));
    EXPECT_EQ(Camera::Main()->Position().y, 0);
}

TEST_F(SelectionBarTest, TheEditedAvatarLeadsAndIsTheOnlyOneToSparkle) {
    for (int i = 0; i < 13; ++i) AvatarSelectionSlot::SaveNewAvatarData();
    Enter(SceneNames::HomeAreaMain);
    // Thirteen avatars are numbered 0 to 12. With none selected the newest leads, the others
    // follow in order, and the page is full after seven.
    EXPECT_EQ(Row(), "12 0 1 2 3 4 5");
    EXPECT_EQ(AvatarRoster::SelectedID(), "");

    AvatarRoster::Select("Avatar_1");
    std::vector<std::string> sparkling;
    // Kept over the change of scene and gone with this run of the engine, and with it what it would note.
    Entity& looker = Spawn("{}");
    Scenes::MakePersistent(looker);
    Scenes::OnLoaded.Add(looker, [&] {
        // The delay gives the scene time to add the sparkles, and the check runs before they may
        // be gone.
        CallLater(looker, 0.3f, [&] {
            for (const SavableAvatar* avatar : Scenes::FindAll<SavableAvatar>()) {
                if (avatar->GetEntity().Find("EditedAvatarSparkles")) sparkling.push_back(avatar->InstanceID());
            }
        });
    });
    Enter(SceneNames::HomeAreaMain);
    // The edited avatar moves to the front while the rest keep the order of the first visit, with
    // 12 still ahead of 0.
    EXPECT_EQ(Row(), "1 12 0 2 3 4 5");
    EXPECT_THAT(sparkling, ElementsAre("Avatar_1"));
}

TEST_F(SelectionBarTest, AFullPageRefillsFromTheNextAndOverflowsBackIntoIt) {
    EnterWith(8, 0);
    const int pageCount = Pages().PageCount();
    SavableAvatar& taken = *Standing().at(1);
    // Noted before anything is carried, as the anchor for the later drop.
    const Vec2 firstSlot = Standing().front()->Position();

    Carry(taken, {0, -10});
    // Avatar 7 moves up from the second page, which is then empty and no longer counted.
    EXPECT_EQ(Row(), "0 2 3 4 5 6 7");
    EXPECT_EQ(Pages().PageCount(), pageCount - 1);

    // Slots are 4 apart, so an offset of 10 lies between the third (8) and the fourth (12). Avatar
    // 1 lands after 0, 2 and 3, and 7 is pushed back to the next page.
    Carry(taken, firstSlot + Vec2(10, 0.5f));
    EXPECT_EQ(Row(), "0 2 3 1 4 5 6");
    Turn("NextPage");
    EXPECT_EQ(Row(), "7");

    std::vector<AvatarSceneInfo> saved{{"Avatar_7", ""}, {"elsewhere", ""}, {"Avatar_1", ""}, {"Avatar_3", ""}};
    // Entries known to the bar are sorted by its order, here 3, 1, 7, within the places they held.
    // The unknown one keeps index 1.
    Pages().UpdateSceneAvatarsDataOrder(saved);
    const auto hasID = [](const char* id) { return testing::Field(&AvatarSceneInfo::avatarID, id); };
    EXPECT_THAT(saved, ElementsAre(hasID("Avatar_3"), hasID("elsewhere"), hasID("Avatar_1"), hasID("Avatar_7")));

    Carry(*Standing().front(), {0, -10});
    // Avatar 7 was alone on the second page, so taking it away brings the first page back into
    // view.
    EXPECT_EQ(Row(), "0 2 3 1 4 5 6");
}

}  // namespace
}  // namespace rozized
