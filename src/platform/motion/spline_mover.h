#pragma once

#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace engine {

class SplineContainer;

enum class Repetition { Once, Loop, PingPong };

/// Moves its entity along the first spline of a container.
class SplineMover : public Component {
public:
    static void Describe(Type<SplineMover>& type);

    void Play();
    void Pause();
    /// Puts the entity back at the start.
    void Restart(bool play);
    bool IsPlaying() const { return playing; }
    /// The part of the path's length at which the movement starts.
    void SetStartOffset(float fraction) { startOffset = fraction; }
    /// The whole number counts the runs that are over, and the fraction says how far along the path the entity is,
    /// without the start offset.
    float NormalizedTime() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    float Progress() const;
    void Place();

    Ref<SplineContainer> path;
    float duration = 1;
    Repetition repetition = Repetition::Loop;
    Ease ease = Ease::Linear;
    float startOffset = 0;
    bool playing = true;
    float runs = 0;
};

}  // namespace engine
