/*
 * Builds household devices from small scene snippets, switches them through their tap components
 * and reads the result from what is active, which clip plays or how far a part has turned. Most
 * tests run frames first, so that the components have started before the first tap. HandleClick
 * stands for a tap, while SetClickState with false before the first frame stands for a state
 * restored from a save. The clock test needs no scene and checks a plain function.
 */
#include "actions/tap/click_action_state_changer.h"
#include "items/model/click_handler.h"
#include "items/model/order_controller.h"
#include "platform/skeleton/puppet.h"
#include "rooms/devices/clock_hands.h"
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
    // Asks the puppet afresh at each call; an empty name means that no clip plays.
    const auto clip = [&] { return Part<Puppet>(fan).ClipName(); };
    RunFrames();

    power.HandleClick();
    EXPECT_EQ(clip(), "speed_up");
    // This tap comes while speed_up still plays. The clip is not cut short: slow_down follows when
    // it ends, and spin is left out.
    power.HandleClick();
    RunFor(0.6f);
    EXPECT_EQ(clip(), "slow_down") << "no spin between the start and the end";
    RunFor(0.6f);
    EXPECT_EQ(clip(), "");

    power.HandleClick();
    RunFor(0.6f);
    EXPECT_EQ(clip(), "spin");
    power.HandleClick();
    // Short enough to be still inside slow_down, so the next two taps fall into the clip.
    RunFor(0.3f);
    EXPECT_EQ(clip(), "slow_down");
    // On and off again while it slows down: it stays off.
    power.HandleClick();
    power.HandleClick();
    // Long enough for slow_down to end and for a spin-up left waiting by the first of the two taps
    // to show itself.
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
    // With invertLightValue the picture and the answer of IsLightOn are opposites. At state 0 the
    // light counts as on while Glow is hidden; after one tap, at state 1, it counts as off while
    // Glow shows.
    EXPECT_TRUE(light.IsLightOn());
    EXPECT_FALSE(glow.IsActiveSelf());
    light.StateChanger().HandleClick();
    EXPECT_FALSE(light.IsLightOn());
    EXPECT_TRUE(glow.IsActiveSelf());
}

TEST_F(Devices, ACeilingFanLeftOnTurnsAtOnceWhenItsStateIsRestored) {
    ItemDraggable& fan = Item({0, -8}, kFan);
    // Set before the first frame, so the controller finds state 1 when it starts and goes straight
    // to the spin clip.
    Part<ClickActionStateChanger>(fan).SetClickState(1, false);
    RunFrames();
    EXPECT_EQ(Part<Puppet>(fan).ClipName(), "spin") << "no spin-up for a restored state";
}

TEST_F(Devices, AToiletButtonStaysDownForTheFlushAndALaterTapRestartsTheWait) {
    ItemBase& toilet = Furniture({0, -8}, R"(
children:
  Swirl: {ParticleEmitter: {duration: 1, playOnEnable: false, destroyWhenDone: false}}
  Up: {}
  Down: {active: false}
  Tap:
    ToiletController: {flushParticles: Swirl, flushButtonPressed: Down, flushButtonReleased: Up}
)");
    RunFrames();
    const Entity& down = *toilet.GetEntity().Find("Down");
    const Entity& up = *toilet.GetEntity().Find("Up");
    auto& button = Part<ClickHandler>(toilet);
    button.OnClick.Raise();
    EXPECT_TRUE(down.IsActiveSelf());
    EXPECT_FALSE(up.IsActiveSelf());
    RunFor(0.7f);
    button.OnClick.Raise();
    // The taps come at 0 and 0.7 s, so this is 1.4 s after the first but only 0.7 s after the
    // second. The button needs a full second after the last tap, and the 0.5 s below brings it to
    // 1.2 s.
    RunFor(0.7f);
    EXPECT_TRUE(down.IsActiveSelf()) << "released a second after the last tap, not the first";
    RunFor(0.5f);
    EXPECT_FALSE(down.IsActiveSelf());
    EXPECT_TRUE(up.IsActiveSelf());
}

TEST_F(Devices, AWiperSwingsBetweenRestAndItsLimitAndComesBackToRestWhenOff) {
    ItemDraggable& car = Item({0, -8}, R"(
children:
  Wiper: {}
  Tap:
    ClickActionStateChanger: {loopStates: true}
    WiperController: {rotateSpeed: 100, wiperTransformData: [{WiperTransform: Wiper, MaxZAngle: 50}]}
)");
    RunFrames();
    const Entity& wiper = *car.GetEntity().Find("Wiper");
    auto& power = Part<ClickActionStateChanger>(car);
    power.HandleClick();
    // At 100 degrees a second, 0.3 s makes 30 degrees. The next 0.4 s covers 40 more: 20 up to the
    // limit of 50 and 20 back, which gives 30 again, now on the way down.
    RunFor(0.3f);
    EXPECT_NEAR(wiper.LocalEulerAngles().z, 30, 2);
    RunFor(0.4f);
    EXPECT_NEAR(wiper.LocalEulerAngles().z, 30, 2) << "turned back at 50";
    power.HandleClick();
    // Switched off, the wiper does not jump to rest but turns back at the same speed, from 30 to
    // 10 in 0.2 s.
    RunFor(0.2f);
    EXPECT_NEAR(wiper.LocalEulerAngles().z, 10, 2);
    // Rest is reached after 0.1 s. A wiper that kept swinging would use the other 0.9 s to go up
    // to 50 and back to about 10, so 0 shows that it stopped.
    RunFor(1);
    EXPECT_NEAR(wiper.LocalEulerAngles().z, 0, 0.01f);
}

TEST_F(Devices, ATelevisionShowsItsChannelsInTurnAndThenGoesOff) {
    ItemDraggable& tv = Item({0, -8}, R"(
children:
  Screen: {active: false, Puppet: {rig: tv}, AnimationsController: {}}
  Glow: {active: false}
  Tap:
    ClickActionStateChanger: {loopStates: true, statesCount: 2, currentState: 2}
    TVController: {animControl: Screen, channelAnimations: [channel_fish, channel_sun], lightGO: Glow}
)");
    RunFrames();
    const Entity& screen = *tv.GetEntity().Find("Screen");
    // The state is an index into channelAnimations, and the one after the last channel, 2, means
    // off. The set starts there, so the first tap wraps round to 0 and shows channel_fish, the
    // second shows channel_sun and the third switches it off.
    auto& power = Part<ClickActionStateChanger>(tv);
    EXPECT_FALSE(screen.IsActiveSelf());
    for (const std::string_view channel : {"channel_fish", "channel_sun"}) {
        power.HandleClick();
        RunFrames();
        EXPECT_TRUE(screen.IsActiveSelf());
        EXPECT_TRUE(tv.GetEntity().Find("Glow")->IsActiveSelf());
        EXPECT_EQ(Part<Puppet>(tv).ClipName(), channel);
    }
    power.HandleClick();
    // No frame runs before this check: switching off hides the screen and the glow within the tap.
    EXPECT_FALSE(screen.IsActiveSelf());
    EXPECT_FALSE(tv.GetEntity().Find("Glow")->IsActiveSelf());
}

TEST_F(Devices, APhoneLeftRingingRingsOnWhereItIsRestored) {
    ItemDraggable& phone = Item({0, -8}, R"(
children:
  Ring: {active: false}
  Tap:
    ClickActionStateChanger: {loopStates: true}
    MobilePhoneController: {ringScreen: Ring}
    ShakeEffect: {}
)");
    // The state is there before the controller starts, so the ring screen has to come from its
    // start and not from a tap.
    Part<ClickActionStateChanger>(phone).SetClickState(1, false);
    RunFrames();
    EXPECT_TRUE(phone.GetEntity().Find("Ring")->IsActiveSelf());
    Part<ClickActionStateChanger>(phone).HandleClick();
    EXPECT_FALSE(phone.GetEntity().Find("Ring")->IsActiveSelf());
}

TEST_F(Devices, AWaterDispenserPoursWhileAnyOfItsTapsIsOn) {
    ItemBase& dispenser = Furniture({0, -8}, R"(
WaterDispenserController: {clickStates: [Cold, Hot], animControl: Visual}
children:
  Visual: {Puppet: {rig: water_dispenser}, AnimationsController: {}}
  Cold: {ClickActionStateChanger: {loopStates: true}}
  Hot: {ClickActionStateChanger: {loopStates: true}}
)");
    RunFrames();
    // The dispenser holds two state changers, so each is fetched from its named child; the class
    // alone would not tell them apart.
    auto& cold =
        *Ref<ClickActionStateChanger>(dispenser.GetEntity().Find("Cold")->GetComponent<ClickActionStateChanger>());
    auto& hot =
        *Ref<ClickActionStateChanger>(dispenser.GetEntity().Find("Hot")->GetComponent<ClickActionStateChanger>());
    const auto clip = [&] { return Part<Puppet>(dispenser).ClipName(); };
    EXPECT_EQ(clip(), "idle");
    cold.HandleClick();
    hot.HandleClick();
    EXPECT_EQ(clip(), "00_pour_water_tank");
    // Closing one tap must not stop the clip by itself: the controller has to look at both states,
    // and goes back to idle when neither is on.
    cold.HandleClick();
    EXPECT_EQ(clip(), "00_pour_water_tank") << "the hot tap still runs";
    hot.HandleClick();
    EXPECT_EQ(clip(), "idle");
}

TEST_F(Devices, AnOpenedNewspaperShedsWhatLayOnItAndTakesNothingUntilItIsFoldedAgain) {
    ItemBase& paper = Furniture({0, kGround}, R"(
children:
  Top: {extends: Shelf, position: [0, 0.3], width: 2, reach: 1.5}
  Tap:
    ClickActionStateChanger: {loopStates: true}
    NewspaperController: {placement: "Top:PlacementInLine"}
)");
    ItemDraggable& cup = Item({6, kGround});
    Settle();
    // Compares containers rather than positions, since a cup may lie over the paper without
    // belonging to it.
    const auto onPaper = [&] { return cup.GetOrderController().CurrentContainer() == &Part<ItemsContainer>(paper); };
    Drag(cup, {0, kGround + 0.4f});
    ASSERT_TRUE(onPaper());

    auto& state = Part<ClickActionStateChanger>(paper);
    state.HandleClick();
    // Gives the cup time to leave the paper and come to rest before it is asked where it belongs.
    Settle();
    EXPECT_FALSE(onPaper());
    // The same drop that worked on the folded paper, so only the open state can be the reason for
    // the refusal.
    Drag(cup, {0, kGround + 0.4f});
    EXPECT_FALSE(onPaper()) << "an open newspaper takes nothing";
    state.HandleClick();
    Drag(cup, {0, kGround + 0.4f});
    EXPECT_TRUE(onPaper());
}

// Angles are negative because the hands turn clockwise. The long arm makes 6 degrees a minute; the
// short arm makes 30 an hour, counted modulo 12, plus half a degree a minute. At 15:30 that is 30
// * 6 = 180 and 3 * 30 + 15 = 105; at 9:45 the short arm stands at 270 + 22.5 = 292.5.
TEST(WallClock, TheHandsShowTheHourAndMinute) {
    struct Case {
        int hour, minute;
        float longArm, shortArm;
    };
    for (const Case& c : {Case{15, 30, -180, -105}, Case{0, 0, 0, 0}, Case{12, 0, 0, 0}, Case{9, 45, -270, -292.5f},
                          Case{23, 59, -354, -359.5f}}) {
        const engine::Vec2 angles = ClockArmAngles(c.hour, c.minute);
        EXPECT_FLOAT_EQ(angles.x, c.longArm) << c.hour << ":" << c.minute;
        EXPECT_FLOAT_EQ(angles.y, c.shortArm) << c.hour << ":" << c.minute;
    }
}

}  // namespace
}  // namespace rozized
