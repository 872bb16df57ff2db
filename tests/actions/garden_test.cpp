/*
 * Follows one plant spot through growing, watering and unbinding, counting how often it reports
 * water.
 */
#include "actions/garden/planting_actions.h"
#include "rooms/garden/plant_spot_data.h"
#include "rooms/garden/watering_actions.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using Garden = ItemTest;

TEST_F(Garden, ASpotIsWateredOnlyWhileItIsBoundAndItsPlantHasGrown) {
    ItemDraggable& can = Item({10, -8}, "ActionWateringPotProvideAfterTime:");
    ItemDraggable& plant = Item({0, -8}, R"(
Puppet: {rig: pot_plant}
ActionGardenPlantStage: {growingAnimation: grow, idleAnimation: sway}
ActionWateringPotReceive: {actionGardenPlantStage: .}
)");
    auto& spot = Part<ActionWateringPotReceive>(plant);
    int waterings = 0;
    spot.WateringPotReceived.Add(&spot, [&](PlantSpotData&) { ++waterings; });
    spot.InjectSpotData(std::make_shared<PlantSpotData>());
    // Brings the can over the plant for the given time, then takes it away and waits, so that each
    // visit starts afresh.
    const auto holdCanOver = [&](float seconds) {
        MoveTo({0, -6});
        RunFor(seconds);
        MoveTo({10, -6});
        RunFor(1);
    };

    RunFrames(2);
    // Two frames in, the growing animation still runs and the can is ignored.
    spot.StartAction(can);
    EXPECT_EQ(waterings, 0) << "still growing";

    Carry(can, {10, -7});
    Settle();
    holdCanOver(0.3f);
    EXPECT_EQ(waterings, 0) << "taken away too soon";
    holdCanOver(0.9f);
    EXPECT_EQ(waterings, 1);

    // Unbinds the spot. The same 0.9 seconds that counted before must now add nothing.
    spot.Reset();
    holdCanOver(0.9f);
    EXPECT_EQ(waterings, 1);
}

}  // namespace
}  // namespace rozized
