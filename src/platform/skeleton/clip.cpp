/*
 * Blends a clip's channels into a pose that the caller has already filled, so that several clips
 * can be applied one over another.
 */
#include "platform/skeleton/clip.h"

namespace engine {

const Clip& Clip::Empty() {
    static const Clip empty = [] {
        Clip clip;
        clip.name = "(empty)";
        return clip;
    }();
    return empty;
}

void Clip::Apply(Pose& pose, float time, float alpha) const {
    if (alpha <= 0) return;
    const auto blend = [&](auto& value, const auto& channel) {
        // The value already in the pose is the base: 0 with a key value of 40 and an alpha of 0.25
        // becomes 10.
        value = LerpUnclamped(value, channel.ValueAt(time), alpha);
    };
    for (const auto& channel : moves) blend(pose.bones[channel.target].position, channel);
    for (const auto& channel : rotations) blend(pose.bones[channel.target].rotation, channel);
    for (const auto& channel : scales) blend(pose.bones[channel.target].scale, channel);
    for (const auto& channel : colors) blend(pose.colors[channel.target], channel);
    for (const auto& channel : shows) {
        const auto next = channel.After(time);
        // Names cannot be blended, so the last key at or before `time` counts at any alpha above
        // 0. Before the first key the pose is left as it was. The pointer leads into this clip's
        // keys, so the clip must outlive the pose's use of it.
        if (next != channel.keys.begin()) pose.shown[channel.target] = &(next - 1)->value;
    }
}

}  // namespace engine
