/*
 * Puts items on weighing furniture and measures how far its moving parts have travelled or which
 * animation plays. Each test builds its device from a template, changes the load through the
 * device's container and runs time before it measures. Several checks depend on the durations set
 * in the templates, so a changed duration needs changed waiting times too.
 */
#include "foundation/animation/animations_controller.h"
#include "items/model/items_container.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using namespace engine;

class WeighingDevices : public ItemTest {
protected:
    /// Some loose items, put straight into a container.
    static std::vector<ItemDraggable*> Load(ItemsContainer& container, int count) {
        // Spaced 3 apart from x = -20, so the items start clear of one another. They are returned
        // in the order added, and the caller takes them off again.
        std::vector<ItemDraggable*> items;
        for (int i = 0; i < count; ++i) {
            items.push_back(&Item({static_cast<float>(i) * 3 - 20, -8}));
            container.AddItem(*items.back());
        }
        return items;
    }
};

ItemsContainer& ContainerOf(const ItemBase& item, std::string_view path) {
    return *Ref(item.GetEntity().Find(path)->GetComponent<ItemsContainer>());
}

// Four states mean three steps: each lowers the plate by 0.1 and turns the needle by 30 degrees,
// so a third item reaches the end of both ranges.
TEST_F(WeighingDevices, KitchenScalesSinkAStepAnItemUpToTheirLastState) {
    ItemBase& scales = Furniture({0, -8}, R"(
children:
  Plate: {children: {Top: {extends: Shelf, position: [0, 0.5]}}}
  Needle: {}
  Weigh:
    ScalesController:
      animDuration: 0.2
      statesAmount: 4
      changeObjectsPosY: [{Object: Plate, MaxMinValue: [0, -0.3]}]
      changeObjectsRotationZ: [{Object: Needle, MaxMinValue: [0, -90]}]
)");
    const Entity& plate = *scales.GetEntity().Find("Plate");
    const Entity& needle = *scales.GetEntity().Find("Needle");
    ItemsContainer& top = ContainerOf(scales, "Plate/Top");
    RunFrames();

    // A tray that carries two more arrives as three at once: three steps long.
    ItemDraggable& tray = Item({-10, -8}, "children: {Top: {extends: Shelf, position: [0, 1]}}");
    Load(ContainerOf(tray, "Top"), 2);
    RunFrames();
    top.AddItem(tray);
    // Steps of 0.2 s end at 0.2, 0.4 and 0.6 s, so at 0.5 s the third is under way and at 0.65 s
    // all are done.
    RunFor(0.5f);
    EXPECT_TRUE(Tween::IsTweening(plate)) << "still moving after two steps";
    RunFor(0.15f);
    EXPECT_FALSE(Tween::IsTweening(plate));
    EXPECT_NEAR(plate.LocalPosition().y, -0.3f, 1e-3);
    top.RemoveItem(tray);
    tray.DestroyItem();
    RunFor(1.5f);
    EXPECT_NEAR(plate.LocalPosition().y, 0, 1e-3);

    std::vector<ItemDraggable*> items = Load(top, 3);
    RunFor(1);
    EXPECT_NEAR(plate.LocalPosition().y, -0.3f, 1e-3);
    EXPECT_NEAR(DeltaAngle(0, needle.EulerAngles().z), -90, 0.1);

    // Seven items go no lower than three do. Going from seven to two must still give -0.2, so the
    // items beyond the last state have to be counted and not forgotten.
    for (auto [count, y] : {std::pair{7, -0.3f}, {2, -0.2f}, {1, -0.1f}, {0, 0.0f}}) {
        while (static_cast<int>(items.size()) < count) {
            for (ItemDraggable* more : Load(top, 1)) items.push_back(more);
        }
        while (static_cast<int>(items.size()) > count) {
            // Taken out of the container before it is destroyed, so that the scales see it leave.
            top.RemoveItem(*items.back());
            items.back()->DestroyItem();
            items.pop_back();
        }
        RunFor(1.5f);
        EXPECT_NEAR(plate.LocalPosition().y, y, 1e-3) << count << " items";
    }
}

TEST_F(WeighingDevices, RobotScalesStrainUpToFiveItemsAndLowerTheirPlate) {
    ItemBase& robot = Furniture({0, -8}, R"(
RobotScalesController: {itemsContainer: Plate, scalesAnimController: Robot, scalesTop: Top, placementComponent: Plate}
children:
  Robot: {Puppet: {rig: scale_robot}, PuppetRenderer: {}, AnimationsController: {}}
  Top: {position: [0, 3]}
  Plate: {extends: Shelf, position: [0, 3.2]}
)");
    auto& animations = Part<AnimationsController>(robot);
    const Entity& plate = *robot.GetEntity().Find("Plate");
    RunFrames();
    EXPECT_EQ(animations.GetAnimationName(0), "00_idle");
    EXPECT_EQ(animations.GetAnimationName(1), "");

    // One more than the robot has animations for: six items still play the loop for five.
    std::vector<ItemDraggable*> items = Load(ContainerOf(robot, "Plate"), 6);
    RunFor(0.5f);
    EXPECT_EQ(animations.GetAnimationName(1), "01_item_05_loop");
    EXPECT_NEAR(plate.LocalPosition().y, 3.2f - 0.25f, 1e-3);
    EXPECT_NEAR(robot.GetEntity().Find("Top")->LocalPosition().y, 3 - 0.25f, 1e-3);
}

TEST_F(WeighingDevices, TheDogSwingSinksWithTheFirstItemAndRisesWhenTheLastLeaves) {
    ItemBase& swing = Furniture({0, -8}, R"(
DogSwingController: {dropOffset: 1, dropDuration: 0.3, itemsContainer: Seat/Spot, dropObjects: [Seat]}
children:
  Seat: {position: [0, 0.8], children: {Spot: {extends: Spot, PlacementSpecificSpot: {allowOnlyOne: false}}}}
)");
    const Entity& seat = *swing.GetEntity().Find("Seat");
    ItemsContainer& spot = ContainerOf(swing, "Seat/Spot");
    RunFrames();
    EXPECT_FLOAT_EQ(seat.LocalPosition().y, 0.8f);

    std::vector<ItemDraggable*> items = Load(spot, 2);
    RunFor(0.5f);
    // The drop is the whole offset at once, 0.8 - 1 = -0.2, however many items lie on the seat; a
    // second item adds nothing.
    EXPECT_NEAR(seat.LocalPosition().y, -0.2f, 1e-3);
    spot.RemoveItem(*items[0]);
    RunFor(0.5f);
    EXPECT_NEAR(seat.LocalPosition().y, -0.2f, 1e-3) << "one is still on it";
    spot.RemoveItem(*items[1]);
    RunFor(0.5f);
    EXPECT_NEAR(seat.LocalPosition().y, 0.8f, 1e-3);
}

}  // namespace
}  // namespace rozized
