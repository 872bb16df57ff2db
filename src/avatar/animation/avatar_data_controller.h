#pragma once

#include "items/avatars/animation_data.h"
#include "save/components/savable_component.h"

namespace rozized {

class AnimationController;

/// Saves what an avatar is doing, and has it go on with that when it is restored.
class AvatarDataController : public engine::Component, public ISavableComponent {
public:
    struct AvatarData {
        static void Describe(engine::Type<AvatarData>& type);

        std::vector<AnimationName> animations;
        /// The track of each of those.
        std::vector<TrackName> tracks;
    };

    static void Describe(engine::Type<AvatarDataController>& type);

    std::string GetComponentDataJSON() override;
    void LoadComponentDataFromJSON(const std::string& json) override;
    ComponentState IsModified() override;

private:
    bool LivesElsewhere() const;

    engine::Ref<AnimationController> animationController;
    std::optional<AvatarData> loadedData;
};

}  // namespace rozized
