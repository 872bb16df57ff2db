/*
 * Moves an entity along a path by counting runs. OnUpdate adds the frame's share of a run,
 * Progress turns the count into an eased part of the path according to the repetition, and Place
 * puts the entity there. Play and Pause switch the component's updating together with the playing
 * flag, and Restart goes through them.
 */
#include "platform/motion/spline_mover.h"

#include "platform/core/time.h"
#include "platform/motion/spline.h"

namespace engine {

ENGINE_REGISTER(SplineMover);

void SplineMover::Describe(Type<SplineMover>& type) {
    type.Field("path", &SplineMover::path).Wire(Wiring::Nearby).Required();
    type.Field("duration", &SplineMover::duration);
    type.Field("repetition", &SplineMover::repetition);
    type.Field("ease", &SplineMover::ease);
    type.Field("startOffset", &SplineMover::startOffset);
    type.Field("playing", &SplineMover::playing);
}

void SplineMover::Play() {
    playing = true;
    SetUpdating(true);
}

void SplineMover::Pause() {
    playing = false;
    SetUpdating(false);
}

void SplineMover::Restart(bool play) {
    runs = 0;
    Place();
    play ? Play() : Pause();
}

float SplineMover::NormalizedTime() const {
    return repetition == Repetition::Once ? Progress() : std::floor(runs) + Progress();
}

void SplineMover::OnStart() {
    Place();
    SetUpdating(playing);
}

void SplineMover::OnUpdate() {
    // Without a duration each frame is a whole run, which avoids a division by zero and ends a
    // Once movement at its first update.
    runs += duration > 0 ? Time::Delta() / duration : 1;
    if (repetition == Repetition::Once && runs >= 1) Pause();
    Place();
}

float SplineMover::Progress() const {
    switch (repetition) {
        case Repetition::Once: return Evaluate(ease, Clamp01(runs));
        case Repetition::Loop: return Evaluate(ease, Repeat(runs, 1));
        // Folds the count back and forth: runs of 0.5 and 1.5 both give 0.5, and 1 gives the far
        // end.
        case Repetition::PingPong: return Evaluate(ease, 1 - std::abs(Repeat(runs, 2) - 1));
    }
}

void SplineMover::Place() {
    if (path->Splines().empty()) return;
    const float along = startOffset + Progress();
    // Wraps only beyond 1: an offset of 0.25 with a progress of 1 gives 0.25, while exactly 1
    // stays at the end of the path.
    const Vec2 local = path->Splines().front().PointAt(along > 1 ? along - 1 : along);
    const Vec2 point = path->GetEntity().TransformPoint(Vec3(local, 0));
    GetEntity().SetPosition(Vec3(point, Position().z));
}

}  // namespace engine
