#pragma once

#include "avatar/animation/animation_skins_controller.h"
#include "avatar/hands/avatar_parts.h"
#include "platform/skeleton/playback.h"

namespace engine {
class Puppet;
}

namespace rozized {

class AnimationsData;
class IAvatarState;
class IOutfit;
class AvatarItemsController;
class CharacterDragAnimationsController;
class SoftBonesFollower;
struct PlacementReactionData;

/// The definition last started under each category of the picker.
class ActiveAnimationsData {
public:
    void OnAnimationStart(AnimationData& data, AnimationCategory category) { started[category] = &data; }
    void OnAnimationEnd(const AnimationData& data);
    void OnAnimationEnd(TrackName track);
    bool IsCategoryActive(AnimationCategory category) const { return started.contains(category); }

private:
    std::map<AnimationCategory, engine::Ref<AnimationData>> started;
};

/// Turns animation definitions into clips on the tracks of an avatar's skeleton, and knows which are active.
/// Whatever answers with a playback answers null when it has started nothing.
class AnimationController : public engine::Component, public IHandsAnimations {
public:
    static constexpr float MIN_FALL_DISTANCE = 1.1f;

    static void Describe(engine::Type<AnimationController>& type);

    // Playing. `skipStart` begins with the loop; `tryStop` stops the definition instead if it is active; `skipEnding`
    // does not wait for the outros of the tracks that must make way.

    /// Finds item animations only.
    engine::PlaybackPtr PlayAnimation(AnimationName name, bool skipStart = false, bool tryStop = true) override;
    engine::PlaybackPtr PlayAnimation(AnimationData* data, bool skipStart = false, bool tryStop = true,
                                      bool skipEnding = false) override;
    /// Starts the definition whatever the other tracks play.
    engine::PlaybackPtr SetAnimation(AnimationData& data, bool skipStart = false);
    void PlayDefaultSitAnimation();
    /// Switches the chain of random social animations on or off.
    void TryPlaySocialAnimation();
    /// Starts blinking unless the track is in use.
    void SetBlinkAnimation();

    // Single clips.

    /// When the track plays this clip already, only its loop flag is set, unless `allowReset`.
    engine::PlaybackPtr TrySetAnimation(TrackName track, const std::string& clip, bool loop,
                                        bool allowReset = false) override;
    engine::PlaybackPtr AddAnimation(TrackName track, const std::string& clip, bool loop, float delay = 0);
    /// Also puts the skeleton back in its setup pose, unless the track is Blink. A negative mix is the usual one.
    engine::PlaybackPtr SetEmptyAnimation(TrackName track, float mixDuration = ANIM_MIX_DURATION) override;
    engine::PlaybackPtr AddEmptyAnimation(TrackName track);

    // Stopping.

    /// True when the definition was active.
    bool TryStopActiveAnimation(AnimationData& data) override;
    void StopAnimation(AnimationData& data, bool playEndingAnimation = true, float mixDuration = 0) override;
    /// The item track is stopped only by the name of its active definition, or by `None`.
    void StopAnimation(TrackName track, bool playEndingAnimation = true, float mixDuration = 0,
                       AnimationName animationName = AnimationName::None) override;
    void StopAllAnimations(const std::vector<AnimationName>& excluded = {});
    /// Forgets the track's definition and queues its outro behind what is playing.
    void AddEndingAnimation(TrackName track);
    // These forget definitions and leave the skeleton alone.
    void RemoveAnimation(TrackName track);
    void RemoveAnimation(const AnimationData& data);

    // Being dragged and put down.

    void OnDragStart();
    void PauseAnimation(TrackName track);
    void TryUnPauseAnimations();
    bool IsLowerPartAnimationPaused() const;
    /// `onSceneStart` is for an avatar that is restored into a placement: nothing is played.
    void OnItemPlaced(const PlacementReactionData& data, bool onSceneStart = false);
    void TryPlayPlacementAnimation();
    bool TryPlayItemPersistentAnimation(const AnimationData* current);
    /// The first animation of the held items that persists on drag, or null.
    AnimationData* GetPersistentAnimationData() const override;
    bool AvatarHandsAreBlocked() const override;

    // Queries.

    bool IsAnimationPlaying(AnimationName name) const { return FindAnimation(activeAnimations, name); }
    bool IsAnimationPlaying(const AnimationData& data) const override { return IsAnimationPlaying(data.AnimationName); }
    bool IsAnimationPlaying(TrackName track) const { return GetActiveAnimationData(track); }
    AnimationData* GetActiveAnimationData(TrackName track) const override;
    engine::PlaybackPtr GetTrackEntry(TrackName track) const;
    engine::PlaybackPtr PlayUnlessPlaying(AnimationData& data) override;
    /// Empty for an idle track.
    std::string ClipOn(TrackName track) const;
    bool IsPersistentAnimationPlaying() const;
    bool IsSocialAnimationPlaying() const { return isSocialAnimationPlaying; }

    const AnimationList& ActiveAnimations() const override { return activeAnimations; }
    const AnimationList& PausedAnimations() const { return pausedAnimations; }
    AvatarState GetAvatarState() const override;
    std::string AvatarId() const override;
    /// The saved form of the avatar.
    IAvatarState& GetSavableAvatar() const { return *savableAvatar; }
    engine::Puppet& GetPuppet() const { return *skeAnim; }
    IOutfit& GetOutfit() const { return *attachmentsHandler; }
    AvatarItemsController& GetAvatarItemsController() const override { return *avatarItemsController; }
    IAnimationEvents& GetAnimationEventsController() const override { return *animationEventsController; }
    AnimationSkinsController& GetAnimationSkinsController() { return skins; }
    IAnimationPicker& GetCategoriesController() const override { return *categoriesController; }
    ActiveAnimationsData& GetActiveAnimationsData() { return activeAnimationsData; }

    engine::Event<AnimationData&> OnAnimationStarted;
    engine::Event<AnimationData&> OnAnimationStopped;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    /// True when `data` has to wait for an outro, and will be started after it.
    bool ClearIncompatibleTracks(AnimationData& data, bool skipStart);
    engine::PlaybackPtr SetMainOrLoopAnimation(AnimationData& data, bool skipStart);
    engine::PlaybackPtr SetLoopAnimation(const AnimationData& data, const std::string& name, bool skipStart);
    engine::PlaybackPtr SetOneShotAnimation(TrackName track, const std::string& name);
    engine::PlaybackPtr SetSocialAnimation(const std::string& name);
    void OnOneShotCompleted(AnimationData& data);
    void OnItemAnimationEnd();
    void ResetItemSkins();

    void TryPlayEndingAnimation(TrackName track);
    engine::PlaybackPtr PlayEndingAnimation(AnimationData& data);
    void SetTrackEmpty(TrackName track);
    // For scripts and the developer: the active definitions, and the clips on all tracks.
    std::string Playing() const;
    std::string Clips() const;
    /// Logs every skin of the rig with the names of its attachments.
    void PrintAllAttachmentsNames() const;
    bool HasClip(const std::string& name) const;
    void SwitchIndicatorOff(AnimationData& data);

    void PlayPlacementAnimations(const AnimationList& animations);

    engine::Ref<engine::Puppet> skeAnim;
    engine::Ref<IAvatarState> savableAvatar;
    engine::Ref<IOutfit> attachmentsHandler;
    engine::Ref<SoftBonesFollower> boneFollower;
    engine::Ref<CharacterDragAnimationsController> dragAnimationsController;
    engine::Ref<AvatarItemsController> avatarItemsController;
    engine::Ref<IAnimationEvents> animationEventsController;
    engine::Ref<IAnimationPicker> categoriesController;

    AnimationList activeAnimations;
    AnimationList pausedAnimations;
    ActiveAnimationsData activeAnimationsData;
    AnimationSkinsController skins{*this};
    bool isSocialAnimationPlaying = false;
};

}  // namespace rozized
