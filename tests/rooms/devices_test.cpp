#include "actions/tap/click_action_state_changer.h"
#include "platform/skeleton/puppet.h"
#include "rooms/devices/light_controller.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using namespace engine;

using Devices = ItemTest;

/// The desk fan's rig, switched by a ceiling fan's spin cycle.
constexpr std::string_view kFan = R"(
children:
  Visual: {Puppet: {rig: desk_fan}, PuppetRenderer: {order: -1000}, AnimationsController: {}}
  Tap:
    ClickActionStateChanger: {loopStates: true}
    CeilingFanController: {startAnim: speed_up, spinAnim: spin, endAnim: slow_down}
)";

TEST_F(Devices, ACeilingFanFinishesItsStartBeforeItsEndAndForgetsASpinUpWhenSwitchedOffAgain) {
    ItemDraggable& fan = Item({0, -8}, kFan);
    auto& power = Part<ClickActionStateChanger>(fan);
    const auto clip = [&] { return Part<Puppet>(fan).ClipName(); };
    RunFrames();

    power.HandleClick();
    EXPECT_EQ(clip(), "speed_up");
    power.HandleClick();
    RunFor(0.6f);
    EXPECT_EQ(clip(), "slow_down") << "no spin between the start and the end";
    RunFor(0.6f);
    EXPECT_EQ(clip(), "");

    power.HandleClick();
    RunFor(0.6f);
    EXPECT_EQ(clip(), "spin");
    power.HandleClick();
    RunFor(0.3f);
    EXPECT_EQ(clip(), "slow_down");
    // On and off again while it slows down: it stays off.
    power.HandleClick();
    power.HandleClick();
    RunFor(1.5f);
    EXPECT_EQ(clip(), "");
}

TEST_F(Devices, AnInvertedLightShowsAtTheOtherStatesButIsOnlyOnAtZero) {
    ItemDraggable& lamp = Item({0, -8}, R"(
children:
  Glow: {active: false}
  Tap:
    ClickActionStateChanger: {loopStates: true}
    LightController: {lightOnGO: Glow, invertLightValue: true}
)");
    RunFrames();
    auto& light = Part<LightController>(lamp);
    const Entity& glow = *lamp.GetEntity().Find("Glow");
    EXPECT_TRUE(light.IsLightOn());
    EXPECT_FALSE(glow.IsActiveSelf());
    light.StateChanger().HandleClick();
    EXPECT_FALSE(light.IsLightOn());
    EXPECT_TRUE(glow.IsActiveSelf());
}

}  // namespace
}  // namespace rozized
