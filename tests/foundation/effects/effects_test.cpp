/*
 * Spawns effects from YAML text, lets engine time pass with RunFor and checks the scale, position,
 * angle or active state they leave on the entity, or the number and time of their callbacks.
 * Samples sit just before and after moments set by the durations in the YAML, so a changed
 * duration means moving them too. Values at rest are compared exactly, scales and angles on the
 * move within a tolerance.
 */
#include "foundation/effects/pendulum_effect.h"
#include "foundation/effects/press_effect.h"
#include "foundation/effects/pulsate.h"
#include "foundation/effects/pulsate_once_effect.h"
#include "foundation/effects/shake_effect.h"
#include "foundation/motion/multiple_position_recorder_control.h"
#include "foundation/ui/popup.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using EffectsTest = engine::EngineTest;

TEST_F(EffectsTest, StoppingAPulseAlsoCallsOffOneThatIsWaiting) {
    auto& pulsate = Spawn<Pulsate>("Pulsate: {delay: 0.5, autoStart: true}");
    pulsate.StopPulsate();
    // By 0.8 s the 0.5 s delay is long over, so a start that was merely postponed would show here
    // as a scale other than 1.
    RunFor(0.8f);
    EXPECT_EQ(pulsate.GetEntity().LocalScale().x, 1);

    pulsate.StartPulsate();
    RunFor(0.8f);
    EXPECT_NEAR(pulsate.GetEntity().LocalScale().x, 1.1f, 0.01f);
    pulsate.StopPulsate();
    // No frame runs after the stop, so StopPulsate itself has to put the scale back.
    EXPECT_EQ(pulsate.GetEntity().LocalScale().x, 1);
}

TEST_F(EffectsTest, APopupSpringsToItsOwnSizeWhileTheGameIsPaused) {
    // With game time frozen the popup has to advance on unscaled time, its 0.2 s delay included.
    engine::Time::SetScale(0);
    auto& popup = Spawn<Popup>("{scale: 2, Popup: {delay: 0.2}}");
    int finished = 0;
    popup.AddOnCompleteListener([&] { ++finished; });
    RunFor(0.15f);
    EXPECT_EQ(popup.GetEntity().LocalScale().x, 0);
    RunFor(0.8f);
    EXPECT_EQ(popup.GetEntity().LocalScale().x, 2);
    EXPECT_EQ(finished, 1);
}

TEST_F(EffectsTest, TimedEffectsMoveTheirObjectAndComeBackToRest) {
    engine::Entity& sign = Spawn(R"(
position: [3, 1]
PulsateOnceEffect: {defaultDuration: 1}
ShakeEffect: {duration: 1, shakeMagnitude: 0.5}
PendulumEffect: {type: UseSwingsAmount, swingsAmount: 3, amplitude: 20, speed: 10})");
    sign.GetComponent<PulsateOnceEffect>()->PlayEffect();
    sign.GetComponent<ShakeEffect>()->PlayShakeEffect();
    sign.GetComponent<PendulumEffect>()->PlayPendulumEffect();
    RunFor(0.45f);
    EXPECT_NEAR(sign.LocalScale().x, 1.15f, 0.01f);
    EXPECT_NE(sign.Position(), engine::Vec3(3, 1, 0));
    // The second swing, one step of three on the way from 20 degrees to 1.
    EXPECT_NEAR(sign.EulerAngles().z, 360 - 7.37f, 0.2f);
    RunFor(0.7f);
    EXPECT_EQ(sign.LocalScale().x, 1);
    EXPECT_EQ(sign.Position(), engine::Vec3(3, 1, 0));
    EXPECT_EQ(sign.EulerAngles().z, 0);
}

TEST_F(EffectsTest, AnInterruptedRecorderTakesTheShareOfTheWayThatIsLeft) {
    const std::pair<const char*, float> cases[] = {
        {"targetRot: [0, 0, -90]", 0.25f},
        {"targetPos: [8, 0]", 0.25f},
        {"targetPos: [8, 0], ignoreTimeAdjustments: true", 1},
        {"targetScale: [2, 2, 2]", 1},
    };
    for (const auto& [fields, expected] : cases) {
        auto& recorder = Spawn<PositionRecorder>(fmt::format("PositionRecorder: {{{}}}", fields));
        // A quarter of a second out of 1 s leaves a quarter of the way back, hence 0.25 for
        // rotation and position. The case that ignores adjustments and the scale case still take
        // the full second.
        recorder.AnimateToTarget();
        RunFor(0.25f);
        float took = -1;
        recorder.AnimateToInitial([&, start = engine::Time::Now()] { took = engine::Time::Now() - start; });
        RunFor(1.1f);
        EXPECT_NEAR(took, expected, 0.04f) << fields;
    }
}

TEST_F(EffectsTest, AGroupOfRecordersCallsBackOnceWhenTheSlowestHasArrived) {
    auto& doors = Spawn<MultiplePositionRecorderControl>(R"(
MultiplePositionRecorderControl:
children:
  Left: {PositionRecorder: {targetPos: [-1, 0], animationDuration: 1}}
  Right: {PositionRecorder: {targetPos: [1, 0], animationDuration: 0.2}})");
    int calls = 0;
    doors.AnimateToTarget([&] { ++calls; });
    // Right arrives at 0.2 s but Left needs 1 s, so nothing is called yet.
    RunFor(0.5f);
    EXPECT_EQ(calls, 0);
    RunFor(0.6f);
    EXPECT_EQ(calls, 1);
}

TEST_F(EffectsTest, ASecondPressKeepsTheButtonDownForItsOwnWholeTime) {
    auto& button = Spawn<PressEffect>(R"(
PressEffect: {defaultGO: Up, pressedGO: Down, duration: 0.5}
children: {Up: {}, Down: {active: false}})");
    const engine::Entity& down = *button.GetEntity().Find("Down");
    for (int press = 0; press < 2; ++press) {
        button.PlayPressedVisual();
        // The second press comes at 0.4 s and is checked at 0.8 s, when the first press's 0.5 s is
        // over. Its own time ends at 0.9 s, before the last check at 1 s.
        RunFor(0.4f);
        EXPECT_TRUE(down.IsActive());
    }
    RunFor(0.2f);
    EXPECT_FALSE(down.IsActive());
    EXPECT_TRUE(button.GetEntity().Find("Up")->IsActive());
}

TEST_F(EffectsTest, AThingThatIsShownAgainGrowsAgain) {
    engine::Entity& badge = Spawn("SimpleScaleIn: {duration: 0.3}");
    for (int showing = 0; showing < 2; ++showing) {
        // On the second pass no frame has run since SetActive(true), so enabling must itself reset
        // the scale to 0.
        EXPECT_EQ(badge.LocalScale().x, 0);
        RunFor(0.4f);
        EXPECT_EQ(badge.LocalScale().x, 1);
        badge.SetActive(false);
        badge.SetActive(true);
    }
}

}  // namespace
}  // namespace rozized
