#include "foundation/animation/animations_controller.h"
#include "items/drag/item_draggable.h"
#include "items/placement/placement_base.h"
#include "shell/scenes/loading_screen.h"
#include "shell/scenes/scenes_management.h"
#include "stations/music/music_disc_player_controller.h"
#include "support/game_test.h"

namespace rozized {
namespace {

using namespace engine;
using testing::ElementsAre;

using RecordPlayer = GameTest;

// A record player left playing is found playing on return: turning in its loop, without starting over.
TEST_F(RecordPlayer, LeftPlayingItIsFoundInItsLoopOnReturn) {
    Enter(SceneNames::ZarazivOzevArtsClass);
    const auto player = [] { return Named("RecordPlayer").GetComponent<MusicDiscPlayerController>(); };
    const auto shown = [] {
        return Named("RecordPlayer/Notes").GetComponent<AnimationsController>()->GetAnimationName(1);
    };
    Named("I_2903_0_RedDisc")
        .GetComponent<ItemDraggable>()
        ->StartInteractionFromOutside(*Ref(Named("RecordPlayer/Platter").GetComponent<PlacementBase>()));
    RunFor(1);
    ASSERT_TRUE(player()->IsPlaying());

    Enter(SceneNames::ZarazivOzevFirstFloor);
    // Every turn of the turntable from the first frame of the room on.
    std::set<std::string> turns;
    ScenesManagement::Instance()->LoadScene(SceneNames::ZarazivOzevArtsClass);
    RunUntil([&] {
        if (Scenes::FindEntity("RecordPlayer/Notes")) turns.insert(shown());
        return !ScenesManagement::Instance()->IsLoading() && !LoadingScreenController::IsFading();
    });
    EXPECT_TRUE(player()->IsPlaying());
    EXPECT_THAT(turns, ElementsAre("play_loop"));
}

}  // namespace
}  // namespace rozized
