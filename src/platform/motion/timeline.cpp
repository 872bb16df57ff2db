/*
 * Poses several entities from curves at one shared time. Seek clamps the time and applies each
 * track, and OnUpdate is a Seek onwards by the frame's time multiplied by the speed. The speed is
 * also the playing flag: Pause only sets it to 0, and the next OnUpdate then ends the updates.
 */
#include "platform/motion/timeline.h"

#include "platform/core/time.h"
#include "platform/render/sprite_renderer.h"

namespace engine {

ENGINE_REGISTER(Timeline);

void Timeline::Track::Describe(Type<Track>& type) {
    type.Field("target", &Track::target).Required();
    type.Field("property", &Track::property).Required();
    type.Field("keys", &Track::keys).Required();
}

void Timeline::Track::Apply(float time) const {
    if (!target) return;
    const float value = keys.Evaluate(time);
    // Read afresh for each track, so that an X and a Y track on the same target keep each other's
    // value.
    const Vec3 position = target->LocalPosition();
    switch (property) {
        case TrackProperty::X: return target->SetLocalPosition({value, position.y, position.z});
        case TrackProperty::Y: return target->SetLocalPosition({position.x, value, position.z});
        case TrackProperty::Rotation: return target->SetLocalEulerAngles({0, 0, value});
        case TrackProperty::Scale: return target->SetLocalScale({value, value, 1});
        case TrackProperty::Alpha:
            // Sprites that are inactive now get the value too, so they show the right alpha once
            // they are switched on.
            for (auto* sprite : target->GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
                sprite->SetAlpha(value);
            return;
        case TrackProperty::Active: return target->SetActive(value >= 0.5f);
    }
}

void Timeline::Describe(Type<Timeline>& type) { type.Field("tracks", &Timeline::tracks); }

float Timeline::Duration() const {
    float duration = 0;
    for (const Track& track : tracks) {
        // The last key is taken for the latest, so a track's keys must be in order of time.
        if (!track.keys.Keys().empty()) duration = std::max(duration, track.keys.Keys().back().time);
    }
    return duration;
}

void Timeline::Seek(float newTime) {
    time = Clamp(newTime, 0, Duration());
    for (const Track& track : tracks) track.Apply(time);
}

// With a speed of 0 or less nothing moves, and the next OnUpdate switches the updates off again.
void Timeline::Play(float newSpeed) {
    speed = newSpeed;
    SetUpdating(true);
}

void Timeline::OnUpdate() {
    if (!IsPlaying()) return SetUpdating(false);
    Seek(time + Time::Delta() * speed);
    if (time >= Duration()) Pause();
}

}  // namespace engine
