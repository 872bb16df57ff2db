#pragma once

#include "items/avatars/animation_data.h"

namespace rozized {

class AnimationSelectControllerUI;

/// Puts markers on the bubbles whose animations are playing.
class ActiveAnimationIndicatorsController : public engine::Component {
public:
    static void Describe(engine::Type<ActiveAnimationIndicatorsController>& type);

    /// Hides all markers.
    void SetActiveCategory(AnimationCategory category);
    /// Marks the playing and paused animations of the open page.
    void ActivateCurrentSelections();
    void SetActiveIndicator(bool active, const AnimationData& data, engine::Entity* bubble = nullptr);
    void OnAnimationStart(AnimationData& data);

private:
    /// Null for a track that has none.
    engine::Entity* MarkerOf(TrackName track) const;

    engine::Ref<AnimationSelectControllerUI> selectionController;
    engine::Ref<engine::Entity> fullBodyIndicator;
    engine::Ref<engine::Entity> lowerBodyIndicator;
    engine::Ref<engine::Entity> upperBodyIndicator;
    engine::Ref<engine::Entity> itemAnimationIndicator;
    AnimationCategory currentCategory = AnimationCategory::Emote;
};

}  // namespace rozized
