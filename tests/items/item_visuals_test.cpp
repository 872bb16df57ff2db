#include "actions/drag/drag_actions.h"
#include "items/rotation/action_fully_rotate.h"
#include "platform/audio/audio_source.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using ItemVisualsTest = ItemTest;

TEST_F(ItemVisualsTest, ParticlesStartedTwiceLeaveNoSoundLoopingAfterOneStop) {
    Spawn("extends: SoundService");
    ItemDraggable& item = Item({0, -8},
                               "DragActionPlayParticles: {particlesAudioClip: SFX_WaterPourLoop}\n"
                               "children: {Drops: DropStream}");
    const auto loops = [] {
        return std::ranges::count_if(engine::Scenes::FindAll<engine::AudioSource>(),
                                     [](const auto* source) { return source->IsPlaying() && source->loop; });
    };
    item.PlayParticles();
    RunFor(0.5f);
    item.PlayParticles();
    RunFor(1);
    EXPECT_EQ(loops(), 1);
    item.StopParticles();
    RunFor(1);
    EXPECT_EQ(loops(), 0);
}

TEST_F(ItemVisualsTest, ARotationRecordThatDoesNotParseLeavesThePose) {
    ActionFullyRotate& rotate = Part<ActionFullyRotate>(Shipped("I_2017_1_BookViolet", {0, -8}));
    for (const ItemRotation pose : {ItemRotation::Vertical, ItemRotation::Horizontal}) {
        rotate.SetRotation(pose, false);
        EXPECT_ANY_THROW(rotate.LoadComponentDataFromJSON("{\"cut off"));
        EXPECT_EQ(rotate.ActiveRotation(), pose);
    }
}

}  // namespace
}  // namespace rozized
