#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/tween/ease.h"

namespace engine {

/// A bone's place in its parent.
struct BonePose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};
};

/// What clips write: one entry for each bone and each slot of a rig.
struct Pose {
    std::vector<BonePose> bones;
    std::vector<Color> colors;
    /// The attachment that a clip names for the slot (the empty name hides it); null where no clip has a say.
    std::vector<const std::string*> shown;
};

/// The keys of one property of one bone or slot.
template <class T>
struct Channel {
    struct Key {
        float time = 0;
        T value{};
        /// How the value gets here from the key before.
        Ease ease = Ease::Linear;
        bool jumps = false;
    };

    /// The first key after `time`.
    auto After(float time) const { return std::ranges::upper_bound(keys, time, {}, &Key::time); }

    T ValueAt(float time) const {
        const auto to = After(time);
        if (to == keys.begin()) return to->value;
        const Key& from = *(to - 1);
        if (to == keys.end() || to->jumps) return from.value;
        return LerpUnclamped(from.value, to->value, Evaluate(to->ease, (time - from.time) / (to->time - from.time)));
    }

    int target = 0;
    /// Never empty; in order of time.
    std::vector<Key> keys;
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

/// One animation of a rig. Bone keys have the setup pose worked in.
struct Clip {
    /// What a track plays while it fades out: no length, no keys.
    static const Clip& Empty();

    /// Moves what this clip has keys for towards its values at `time`: all the way when `alpha` is 1.
    void Apply(Pose& pose, float time, float alpha) const;

    std::string name;
    float duration = 0;
    std::vector<Channel<Vec2>> moves;
    std::vector<Channel<float>> rotations;
    std::vector<Channel<Vec2>> scales;
    std::vector<Channel<Color>> colors;
    std::vector<Channel<std::string>> shows;
    /// In order of time.
    std::vector<ClipEvent> events;
};

}  // namespace engine
