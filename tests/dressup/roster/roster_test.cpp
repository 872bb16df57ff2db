/*
 * Plays the avatar selection scene by touch: tapping slots to create or edit avatars, and swiping
 * the row, which the camera follows between two fixed ends.
 */
#include "dressup/outfit/attachments_handler.h"
#include "dressup/roster/avatar_roster.h"
#include "dressup/roster/avatar_selection_slot.h"
#include "platform/render/camera.h"
#include "support/game_test.h"

namespace rozized {
namespace {

using namespace engine;
using RosterTest = GameTest;

TEST_F(RosterTest, AnyEmptySlotMakesTheNextAvatarAndAFilledOneEditsItsOwn) {
    const auto tapSlot = [](std::size_t number) {
        const Vec2 figure = Vec2(Scenes::FindAll<AvatarSelectionSlot>().at(number)->Position()) + Vec2(0, 3);
        // A swipe that ends where it began is a tap. It aims three units above the slot's
        // position, at the figure.
        Swipe(Camera::Main()->WorldToScreen(figure), Camera::Main()->WorldToScreen(figure));
        Arrive();
        const std::string opened = AvatarRoster::SelectedID();
        Click("Done");
        Arrive();
        return opened;
    };
    Enter(SceneNames::AvatarSelection);
    EXPECT_EQ(tapSlot(2), "Avatar_0");
    // Slot 2 is still empty, since the first new avatar went to slot 0, as the next tap shows.
    EXPECT_EQ(tapSlot(2), "Avatar_1");
    EXPECT_EQ(tapSlot(0), "Avatar_0");
    EXPECT_EQ(Scenes::FindAll<AttachmentsHandler>().size(), 2u);

    Click("Back");
    Arrive();
    EXPECT_EQ(Scenes::Active().Name(), "MainMap");
}

TEST_F(RosterTest, TheRowGlidesOnAfterASwipeButNeverPastItsEnds) {
    Enter(SceneNames::AvatarSelection);
    const auto cameraX = [] { return Camera::Main()->Position().x; };
    Swipe({300, 400}, {900, 400});
    // The camera already stands at the left end, so this swipe can't move it.
    EXPECT_EQ(cameraX(), -35);

    Swipe({900, 400}, {300, 400});
    // Taken as the finger lifts, so any further movement is the glide alone.
    const float atRelease = cameraX();
    RunFor(2);
    EXPECT_GT(cameraX(), atRelease + 5);

    for (int i = 0; i < 5; ++i) Swipe({900, 400}, {300, 400});
    RunFor(1);
    EXPECT_EQ(cameraX(), 35);
    // Swipes across the slots must not count as taps, which would have made avatars.
    EXPECT_EQ(AvatarRoster::Count(), 0);
}

}  // namespace
}  // namespace rozized
