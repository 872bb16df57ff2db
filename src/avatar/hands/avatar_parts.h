#pragma once

#include "items/avatars/animation_data.h"
#include "items/avatars/avatar_body.h"

// What an avatar's hands ask of its animations, and what the hands and the animations tell the picker and the events
// of the clips. Each is answered by the part above: the AnimationController, the picker's CategoriesController and
// the AnimationEventsController.
namespace rozized {

class AvatarItemsController;

/// The picker, as the animations and the hands keep its lights and its item buttons in step with what the avatar does
/// and holds.
class IAnimationPicker {
public:
    virtual ~IAnimationPicker() = default;

    /// The item of the current category, or null.
    virtual ItemDraggable* GetItemDraggable() const = 0;
    /// Takes the place of the current category's item, as when food comes out of its packet.
    virtual void SetItemDraggable(ItemDraggable* item) = 0;

    // The lights on the buttons and the bubbles, which tell that something of their category is playing.

    /// The definition has started under the current category.
    virtual void OnAnimationStart(AnimationData& data) = 0;
    /// Puts out the light of the definition's track.
    virtual void SwitchIndicatorOff(const AnimationData& data) = 0;
    virtual void SetActiveIconPartByID(AnimatedBodyPart part, bool active, TrackName track) = 0;
    virtual void DisableAllIndicators(AnimationCategory category) = 0;
    virtual void DisableAllCategoriesBodyPartIndicators(AnimatedBodyPart part) = 0;
    virtual void UpdatePoseIndicators() = 0;
    virtual void UpdateSocialIndicator() = 0;

    // The item buttons.

    /// Brings the two item buttons in step with the hands.
    virtual void UpdateItemsSlots() = 0;
    /// Shows on the item buttons the pictures of the held items that have animations; with `forceUpdate` also on a
    /// button that shows that item already, as when the item has changed.
    virtual void UpdateItemCategoriesIcons(bool forceUpdate) = 0;
    virtual void TryUpdateAnimationsSlotsOnItemRemoved(const ItemBase& removedItem) = 0;
    /// The page of the hand's item category starts again at the first.
    virtual void ResetCurrentPageID(AnimatedBodyPart hand) = 0;
};

/// The events of the clips, as the animations have them watch what they play, and as the animations and the hands
/// put the parts and the hands back in their draw order.
class IAnimationEvents {
public:
    virtual ~IAnimationEvents() = default;

    /// Runs the start actions and watches the entry with its queue. The events of a skipped intro come a frame later.
    virtual void OnAnimationBegun(AnimationData& data, engine::Playback& entry, bool skippedIntro) = 0;
    /// The definition counts as stopped when it is inactive and the last of its watched clips has ended.
    virtual void Watch(AnimationData& data, engine::Playback& entry) = 0;
    /// Without `force`, only after a definition that changes layers, and not while a pet is held.
    virtual void ResetLayers(const AnimationData* data, bool force) = 0;
};

/// The animations of an avatar, as its hands start and stop them for what they take, hold and let go, and ask what
/// is playing. Whatever answers with a playback answers null when it has started nothing.
class IHandsAnimations : public IAvatarAnimations {
public:
    static constexpr float ANIM_MIX_DURATION = 0.2f;
    static constexpr const char* ANIM_START_PREFIX = "_start";
    static constexpr const char* ANIM_LOOP_PREFIX = "_loop";
    static constexpr const char* ANIM_END_PREFIX = "_end";
    static constexpr const char* ANIM_FULL_PREFIX = "_full";
    static constexpr const char* ANIM_RANDOM_PREFIX = "_random";

    // `skipStart` begins with the loop; `tryStop` stops the definition instead if it is active; `skipEnding` does not
    // wait for the outros of the tracks that must make way.

    /// Finds item animations only.
    virtual engine::PlaybackPtr PlayAnimation(AnimationName name, bool skipStart = false, bool tryStop = true) = 0;
    virtual engine::PlaybackPtr PlayAnimation(AnimationData* data, bool skipStart = false, bool tryStop = true,
                                              bool skipEnding = false) = 0;
    /// When the track plays this clip already, only its loop flag is set, unless `allowReset`.
    virtual engine::PlaybackPtr TrySetAnimation(TrackName track, const std::string& clip, bool loop,
                                                bool allowReset = false) = 0;
    /// Also puts the skeleton back in its setup pose, unless the track is Blink. A negative mix is the usual one.
    virtual engine::PlaybackPtr SetEmptyAnimation(TrackName track, float mixDuration = ANIM_MIX_DURATION) = 0;

    /// True when the definition was active.
    virtual bool TryStopActiveAnimation(AnimationData& data) = 0;
    virtual void StopAnimation(AnimationData& data, bool playEndingAnimation = true, float mixDuration = 0) = 0;
    /// The item track is stopped only by the name of its active definition, or by `None`.
    virtual void StopAnimation(TrackName track, bool playEndingAnimation = true, float mixDuration = 0,
                               AnimationName animationName = AnimationName::None) = 0;

    virtual bool IsAnimationPlaying(const AnimationData& data) const = 0;
    virtual AnimationData* GetActiveAnimationData(TrackName track) const = 0;
    virtual const AnimationList& ActiveAnimations() const = 0;
    /// The first such setting of the active definitions, or null.
    template <class T>
    T* TryGetAnimationSettingOfType() const {
        for (const AnimationData* data : ActiveAnimations()) {
            if (T* setting = data->TryGetSettingOfType<T>()) return setting;
        }
        return nullptr;
    }
    template <class T>
    bool IsPlayingAnimationOfType() const {
        return TryGetAnimationSettingOfType<T>() != nullptr;
    }
    /// The first animation of the held items that persists on drag, or null.
    virtual AnimationData* GetPersistentAnimationData() const = 0;
    virtual bool AvatarHandsAreBlocked() const = 0;
    virtual AvatarState GetAvatarState() const = 0;
    virtual std::string AvatarId() const = 0;

    virtual AvatarItemsController& GetAvatarItemsController() const = 0;
    virtual IAnimationPicker& GetCategoriesController() const = 0;
    virtual IAnimationEvents& GetAnimationEventsController() const = 0;
};

}  // namespace rozized
