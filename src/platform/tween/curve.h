#pragma once

#include <vector>

namespace engine {

class Node;
class Reader;

/// A value over time through keys with tangents. In content it is a list of keys, each `[time, value]` (smooth, and
/// level at both ends), `[time, value, slope]` or `[time, value, slopeIn, slopeOut]`; or `linear`, or `smooth`.
class Curve {
public:
    struct Key {
        float time = 0, value = 0, slopeIn = 0, slopeOut = 0;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}
    static Curve Linear(float fromTime, float fromValue, float toTime, float toValue);
    static Curve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);

    /// Holds the first and last value outside the keys; 0 without keys.
    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

    void Read(const Node& node, Reader& reader);

private:
    std::vector<Key> keys;
};

}  // namespace engine
