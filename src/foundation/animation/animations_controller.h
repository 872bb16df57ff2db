#pragma once

#include "platform/engine.h"
#include "platform/skeleton/puppet.h"

namespace rozized {

/// The short way to play the clips of the puppet on the same object, in the scene or in the user interface:
///
///     controller->SetAnimation("open", 0).SetDuration(2).SetOnComplete(this, [this] { OnOpened(); });
class AnimationsController : public engine::Component {
public:
    static constexpr float DEFAULT_MIX_DURATION = 0.25f;
    using EventCallback = std::function<void(engine::Playback&, const engine::ClipEvent&)>;

    static void Describe(engine::Type<AnimationsController>& type);

    /// Plays the clip once, unless the track is still on its first run of it. An unknown name is logged as an error.
    AnimationsController& SetAnimation(std::string_view animationName, int trackIndex = 0, bool dontBlend = false);
    void SetEmptyAnimation(int trackIndex = 0, float mixDuration = DEFAULT_MIX_DURATION);

    // These change the animation that was last set.

    /// In place of any earlier callback. It never runs for an animation that another has replaced.
    AnimationsController& SetOnComplete(engine::Owner owner, std::function<void()> endEvent);
    AnimationsController& SetLoop(bool loop = true);
    AnimationsController& SetStartTime(float startTime);
    /// Speeds it up or slows it down so that one run takes this long.
    AnimationsController& SetDuration(float duration);
    AnimationsController& RandomizeStartTime();

    /// Empty for an idle track.
    std::string GetAnimationName(int trackIndex = 0);
    float GetCurrentAnimationDuration() const;
    /// 0 for an unknown name.
    float GetAnimationDuration(std::string_view animName);

    void SetSkin(std::string_view skinName);
    void SetLoopGlobal(bool loop = true);

    /// Hears the named events of all tracks, for as long as the owner lives.
    engine::ListenerId AddEventHandleCallback(engine::Owner owner, EventCallback onEventRaised);
    void RemoveEventHandleCallback(engine::Owner owner);

    engine::Puppet& GetPuppet();

private:
    engine::Ref<engine::Puppet> puppet;
    engine::PlaybackPtr currentAnimation;
    engine::ListenerId latestCompleteSubscription{};
};

}  // namespace rozized
