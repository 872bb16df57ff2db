/*
 * Turns the clip on track 0 of a puppet into a saved text and back. Playing decides the saving
 * side: its null makes IsModified report Unmodified and GetComponentDataJSON return an empty text,
 * so the two agree. On loading, the stored name goes onto the same track as a loop.
 */
#include "platform/skeleton/puppet.h"
#include "save/components/savable_component.h"

namespace rozized {

/// Saves the clip that an animated item loops.
class AnimationDataSavableComponent : public engine::Component, public ISavableComponent {
public:
    struct AnimationData {
        static void Describe(engine::Type<AnimationData>& type) {
            type.Field("animationName", &AnimationData::animationName);
        }

        std::string animationName;
    };

    static void Describe(engine::Type<AnimationDataSavableComponent>& type) {
        type.Field("skeletonAnimation", &AnimationDataSavableComponent::skeletonAnimation)
            .Wire(engine::Wiring::Children);
        type.Field("animGettingPetted", &AnimationDataSavableComponent::animGettingPetted);
        type.Field("animHoldIdle", &AnimationDataSavableComponent::animHoldIdle);
    }

    void LoadComponentDataFromJSON(const std::string& json) override {
        const auto data = ReadSavedState<AnimationData>(json);
        // An empty text or one that does not fit gives no data here, so the track is left as it
        // is; ReadSavedState has noted the misfit for TakeDamagedState.
        if (data && skeletonAnimation) skeletonAnimation->Tracks().Set(0, data->animationName, true);
    }

    std::string GetComponentDataJSON() override {
        const engine::PlaybackPtr playing = Playing();
        if (!playing) return {};
        // Nobody is petting it when the player comes back.
        return engine::ToJson(AnimationData{playing->Name() == animGettingPetted ? animHoldIdle : playing->Name()});
    }

    ComponentState IsModified() override { return Playing() ? ComponentState::Modified : ComponentState::Unmodified; }

private:
    // Null without a puppet, without a playback on track 0, or when that playback is empty, so
    // callers need a single check.
    engine::PlaybackPtr Playing() const {
        const engine::PlaybackPtr current = skeletonAnimation ? skeletonAnimation->Tracks().Current(0) : nullptr;
        return current && !current->IsEmpty() ? current : nullptr;
    }

    engine::Ref<engine::Puppet> skeletonAnimation;
    std::string animGettingPetted;
    std::string animHoldIdle;
};

ENGINE_REGISTER(AnimationDataSavableComponent);

}  // namespace rozized
