/*
 * Evaluates a curve as cubic Hermite pieces between neighbouring keys, and builds its keys from
 * content or from two end points. Evaluate relies on keys in rising time for its search and its
 * division; Read enforces that order, while the constructor takes the keys as given.
 */
#include "platform/tween/curve.h"

#include "platform/reflect/type.h"

namespace engine {

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
    // Equal times would divide by zero, so such a pair gets level slopes.
    const float slope = fromTime == toTime ? 0 : (toValue - fromValue) / (toTime - fromTime);
    return Curve({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

Curve Curve::EaseInOut(float fromTime, float fromValue, float toTime, float toValue) {
    return Curve({{fromTime, fromValue}, {toTime, toValue}});
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Finds the first key later than the time, so a time exactly on a key begins the piece after
    // it.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key &from = next[-1], &to = *next;
    const float span = to.time - from.time, t = (time - from.time) / span, rest = 1 - t;
    // Slopes are per unit of time, hence the factor span. From (0, 0) to (1, 1) with level slopes,
    // t = 0.25 gives 0.0625 * 2.5 = 0.15625.
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.slopeOut) +
           t * t * ((3 - 2 * t) * to.value - rest * span * to.slopeIn);
}

void Curve::Read(const Node& node, Reader& reader) {
    if (node.Text() == "linear" || node.Text() == "smooth") {
        *this = node.Text() == "linear" ? Linear(0, 0, 1, 1) : EaseInOut(0, 0, 1, 1);
        return;
    }
    std::vector<std::vector<float>> rows;
    ReadValue(rows, node, reader);
    keys.clear();
    for (const std::vector<float>& row : rows) {
        if (row.size() < 2 || row.size() > 4 || (!keys.empty() && row[0] <= keys.back().time)) {
            return reader.Fail(node, "a curve is a list of [time, value] keys in rising time");
        }
        keys.push_back(row.size() == 2 ? Key{row[0], row[1]} : Key{row[0], row[1], row[2], row.back()});
    }
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
        const Key &before = keys[i - 1], &after = keys[i + 1];
        // Positive only where the values keep rising or keep falling; a peak or dip stays level.
        // For [0, 0], [1, 2], [3, 3] the middle slope is (3 - 0) / (3 - 0) = 1.
        const bool passesThrough = (keys[i].value - before.value) * (after.value - keys[i].value) > 0;
        if (rows[i].size() == 2 && passesThrough) {
            keys[i].slopeIn = keys[i].slopeOut = (after.value - before.value) / (after.time - before.time);
        }
    }
}

}  // namespace engine
