#pragma once

#include "foundation/ui/sprite_button.h"
#include "items/avatars/animation_data.h"

namespace rozized {

class AnimationSelectControllerUI;

/// One bubble of the picker: it shows a definition, and starts or stops it.
class AnimationPlaceholder : public SpriteButton {
public:
    static constexpr float ORIGINAL_SCALE = 1.2f;

    static void Describe(engine::Type<AnimationPlaceholder>& type);

    AnimationData* GetAnimationData() const { return animationData; }
    void SetAnimationData(AnimationData& data);
    /// Only poses have a selected look.
    void SetSelectedSprite(bool selected);
    void OnPlaceholderClick();

private:
    void SetIcon(const AnimationData& data);
    void Play(AnimationData& data);
    void OnStopped(AnimationData& data);

    engine::Ref<AnimationSelectControllerUI> selectionController;
    engine::Ref<engine::SpriteRenderer> icon;
    engine::Ref<engine::SpriteRenderer> poseIconBackground;
    engine::Ref<engine::Entity> greenCheckmark;
    engine::Ref<engine::Entity> loopIndicator;
    engine::Ref<AnimationData> animationData;
};

}  // namespace rozized
