#pragma once

#include "platform/scene/component.h"
#include "platform/tween/curve.h"

namespace engine {

/// What a track drives. The first four are local. Alpha is that of every sprite at or below the target, and Active
/// switches it on from a value of one half.
enum class TrackProperty { X, Y, Rotation, Scale, Alpha, Active };

/// Drives properties of several entities from curves over one stretch of time.
class Timeline : public Component {
public:
    struct Track {
        static void Describe(Type<Track>& type);
        void Apply(float time) const;

        Ref<Entity> target;
        TrackProperty property = TrackProperty::X;
        Curve keys;
    };

    static void Describe(Type<Timeline>& type);

    /// The time of the last key.
    float Duration() const;
    float CurrentTime() const { return time; }
    /// Also poses the targets; a timeline that is playing goes on from there.
    void Seek(float newTime);
    /// From the current time to the end, where it stays.
    void Play(float newSpeed = 1);
    void Pause() { speed = 0; }
    bool IsPlaying() const { return speed > 0; }

private:
    void OnUpdate() override;

    std::vector<Track> tracks;
    float time = 0;
    float speed = 0;
};

}  // namespace engine
