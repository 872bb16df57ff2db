/*
 * Every draw comes from one shared generator through Index, so one seed and one order of calls
 * repeat the same draws.
 */
#include "platform/core/random.h"

#include <numbers>
#include <random>

namespace engine {
namespace {

// The standard distributions differ between libraries; the generator's own output does not.
std::mt19937_64 generator;

}  // namespace

void Random::Seed(std::uint64_t seed) { generator.seed(seed); }

std::size_t Random::Index(std::size_t count) { return count == 0 ? 0 : generator() % count; }

// The limits may be reversed: Range(5, 2) has the span -3 and gives 5, 4 or 3.
int Random::Range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    const auto step = static_cast<std::int64_t>(Index(std::abs(span)));
    return static_cast<int>(span < 0 ? low - step : low + step);
}

float Random::Range(float low, float high) { return LerpUnclamped(low, high, Value()); }

float Random::Value() {
    constexpr std::size_t kSteps = 1 << 24;
    return static_cast<float>(Index(kSteps + 1)) / kSteps;
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Value() * 2 * std::numbers::pi_v<float>;
    // Without the root the points would crowd at the centre instead of spreading evenly over the
    // area.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace engine
