/*
 * Checks how long fades take by timing their callbacks, and how blinking moves a sprite's alpha by
 * sampling it at half-second steps.
 */
#include "foundation/effects/fade_blinking_effect.h"
#include "foundation/effects/fade_effect.h"
#include "platform/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using FadeTest = engine::EngineTest;

TEST_F(FadeTest, AFadeTakesTimeInProportionToItsDistance) {
    auto& fade = Spawn<FadeEffect>("{SpriteRenderer: , FadeEffect: {fadeOutAlpha: 0.75}}");
    const auto timeOfFade = [&](bool fadeIn, float duration) {
        float took = -1;
        fade.SetEffectActiveState(fadeIn, duration,
                                  [&, start = engine::Time::Now()] { took = engine::Time::Now() - start; });
        RunFor(1.1f);
        return took;
    };
    // From alpha 1 to 0.75 is a quarter of the range, so a duration of 1 takes 0.25 s. The second
    // call has no distance left and still takes the whole second, and a duration of 0 calls back
    // before any time has passed.
    EXPECT_NEAR(timeOfFade(false, 1), 0.25f, 0.04f);
    EXPECT_NEAR(timeOfFade(false, 1), 1, 0.04f);
    EXPECT_EQ(timeOfFade(true, 0), 0);
    EXPECT_EQ(fade.GetComponent<engine::SpriteRenderer>()->Alpha(), 1);
}

TEST_F(FadeTest, BlinkingGoesUpAndDownAndEndsHidden) {
    auto& sprite = Spawn<engine::SpriteRenderer>(R"(
FadeBlinkingEffect: {blinkFrequency: 1, blinkingDuration: 1.6}
children:
  Glow: {active: false, SpriteRenderer: {color: "#FFFFFF00"}})");
    sprite.GetEntity().GetComponentInParent<FadeBlinkingEffect>()->StartBlinking();
    // One blink a second puts the peaks at 0.5 s and 1.5 s and the low at 1 s.
    for (float expected : {1, 0, 1}) {
        RunFor(0.5f);
        EXPECT_NEAR(sprite.Alpha(), expected, 0.15f);
    }
    RunFor(0.7f);
    EXPECT_FALSE(sprite.GetEntity().IsActive());
}

}  // namespace
}  // namespace rozized
