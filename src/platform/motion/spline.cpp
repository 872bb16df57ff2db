/*
 * Turns lists of knots from content into paths on which equal fractions cover about equal lengths.
 * Read parses the knots and ends with Measure, which samples the curves and stores the length
 * walked up to each sample. PointAt then works from those samples alone and does not evaluate a
 * curve.
 */
#include "platform/motion/spline.h"

namespace engine {
namespace {

constexpr int kSamplesPerSpan = 24;

// A cubic Bezier curve whose two inner points come from the tangents. Where both tangents are
// zero, they fall on the knots and the span is a straight line.
Vec2 PointBetween(const Spline::Knot& from, const Spline::Knot& to, float t) {
    const float u = 1 - t;
    return from.position * (u * u * u) + (from.position + from.tangent) * (3 * u * u * t) +
           (to.position - to.tangent) * (3 * u * t * t) + to.position * (t * t * t);
}

}  // namespace

ENGINE_REGISTER(SplineContainer);

void SplineContainer::Describe(Type<SplineContainer>& type) { type.Field("splines", &SplineContainer::splines); }

void Spline::Read(const Node& node, Reader& reader) {
    if (!node.IsList()) return reader.Fail(node, "expected a list of knots");
    knots.clear();
    for (const Node& item : node.Items()) {
        std::vector<float> numbers;
        ReadValue(numbers, item, reader);
        if (numbers.size() != 2 && numbers.size() != 4) {
            return reader.Fail(item, "expected a knot: [x, y] or [x, y, tangentX, tangentY]");
        }
        // A corner's two numbers grow to four with zeros, which gives it a zero tangent.
        numbers.resize(4);
        knots.push_back({{numbers[0], numbers[1]}, {numbers[2], numbers[3]}});
    }
    Measure();
}

void Spline::Measure() {
    samples.clear();
    if (!knots.empty()) samples.push_back({knots.front().position});
    for (std::size_t i = 1; i < knots.size(); ++i) {
        for (int step = 1; step <= kSamplesPerSpan; ++step) {
            const Vec2 point = PointBetween(knots[i - 1], knots[i], static_cast<float>(step) / kSamplesPerSpan);
            samples.push_back({point, samples.back().distance + glm::distance(samples.back().position, point)});
        }
    }
}

Vec2 Spline::PointAt(float fraction) const {
    if (samples.empty()) return {0, 0};
    const float distance = Clamp01(fraction) * samples.back().distance;
    // Finds the first sample at or beyond the distance. With samples at 0, 3 and 7, a fraction of
    // 0.5 asks for 3.5, which lies an eighth of the way from the second to the third.
    const auto next = std::ranges::lower_bound(samples, distance, {}, &Sample::distance);
    // The start of the path, or a path without length, has no sample before it to blend with.
    if (next == samples.begin()) return next->position;
    const Sample& previous = next[-1];
    return Lerp(previous.position, next->position, InverseLerp(previous.distance, next->distance, distance));
}

}  // namespace engine
