#pragma once

#include "platform/core/application.h"
#include "platform/scene/component.h"
#include "platform/skeleton/figure.h"
#include "platform/skeleton/track_player.h"

namespace engine {

class BoneHandle;

/// An animated skeleton on an object. A PuppetRenderer draws it in the scene, a PuppetGraphic inside a canvas.
/// It can be used before its own OnCreate, and stands still while it is inactive or disabled.
class Puppet : public Component {
public:
    static void Describe(Type<Puppet>& type);

    const Rig& GetRig() const { return *rig; }
    /// Starts afresh: the old figure, its tracks and their listeners are gone.
    void SetRig(Rig& newRig);
    bool HasRig() const { return rig; }

    Figure& GetFigure();
    TrackPlayer& Tracks();

    /// What track 0 plays; empty when it is idle.
    std::string ClipName();
    /// Plays the clip on track 0, looping if `loop` says so, unless it is there already. The empty name clears the
    /// track.
    void Play(const std::string& name);
    const std::string& StartingClip() const { return startingClip; }

    /// Moves time on, tells the listeners and poses the figure. With no time, it shows a change in this very frame.
    void Advance(float seconds = 0);
    /// Around what is shown now, in the object's own space.
    Rect LocalBounds() { return BoundsOf(GetFigure().Slots()); }

    bool loop = false;
    float timeScale = 1;
    /// Ignores the game's time scale.
    bool realTime = false;
    /// After SetRig.
    Event<Puppet&> OnRebuilt;

protected:
    void OnValidate(Problems& problems) override;
    void OnEnable() override;

private:
    friend class BoneHandle;

    struct State {
        explicit State(const Rig& rig) : figure(rig), tracks(rig) {}
        Figure figure;
        TrackPlayer tracks;
        Pose pose;
    };

    State& GetState();
    void UpdatePose();

    Ref<Rig> rig;
    std::string startingSkin;
    std::string startingClip;
    /// Shared, so that a listener may call SetRig while the old tracks are being advanced.
    std::shared_ptr<State> state;
    std::vector<Ref<BoneHandle>> handles;
    bool listed = false;

    static void AdvanceAll();
    static const PhaseHook animationHook;
};

}  // namespace engine
