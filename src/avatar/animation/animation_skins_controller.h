#pragma once

#include "items/avatars/animation_data.h"

namespace rozized {

class AnimationController;

/// Chooses the skins that animations lay over an avatar's outfit, and settles who gets the mouth: talking comes
/// before eating, and eating before an emotion.
class AnimationSkinsController {
public:
    explicit AnimationSkinsController(AnimationController& owner) : animationController(owner) {}

    void ApplyAnimationSkins(AnimationData& data);
    void UpdateMouthSkin(bool isSocialAnimationPlaying, TrackName track);
    void TryEnableEmoteMouth();
    void OnEmoteAnimationEnd();
    void OnSocialAnimationEnd();

    AnimationData* ActiveEmotionsAnimation() const { return activeEmotionsAnimation; }

private:
    void ShowEmotion(bool talking);

    AnimationController& animationController;
    engine::Ref<AnimationData> activeEmotionsAnimation;
};

}  // namespace rozized
