/*
 * Turns linear progress into eased progress by formula. Each family is written once, as its
 * ease-in, and Evaluate mirrors that for the out and in-out forms. The arithmetic that picks
 * family and form depends on Ease and Family keeping the same order.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// In the order of Ease, where each has an in, an out and an in-out form.
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Bounce, Back, Elastic };

float BounceOut(float t) {
    // Since 7.5625 is 2.75 squared, the first parabola reaches 1 at t = 1 / 2.75, where the next
    // takes over.
    const auto hop = [t](float middle, float top) { return 7.5625f * (t - middle) * (t - middle) + top; };
    if (t < 1 / 2.75f) return hop(0, 0);
    if (t < 2 / 2.75f) return hop(1.5f / 2.75f, 0.75f);
    return t < 2.5f / 2.75f ? hop(2.25f / 2.75f, 0.9375f) : hop(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Family family, float t, float overshoot) {
    switch (family) {
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return t * t * t * t;
        case Family::Quint: return t * t * t * t * t;
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Expo: return std::exp2(10 * (t - 1));
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        case Family::Bounce: return 1 - BounceOut(1 - t);
        case Family::Back: return t * t * (t + 1.70158f * overshoot * (t - 1));
        case Family::Elastic: {
            const float swing = std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f);
            // Only the swings below zero are scaled, so the curve still arrives at 1.
            return swing < 0 ? swing * overshoot : swing;
        }
    }
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // The ends are returned directly because some formulas miss them: Expo would give 2^-10 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return ease == Ease::Punch ? 0 : 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Spring) return 1 - (1 - t) * std::exp(-3 * t) * std::cos(t * t * 4.5f * kPi);
    if (ease == Ease::Punch) return (1 - t) * (1 - t) * std::sin(t * 4 * kPi) * 1.28f;

    // OutCubic has index 4: 4 / 3 = 1 selects Cubic, and 4 % 3 = 1 the out form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
    const auto in = [&](float at) { return EaseIn(static_cast<Family>(index / 3), at, overshoot); };
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    // The second half is the first turned about its middle: InOutQuad at 0.75 gives 1 - 0.25 / 2 =
    // 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
