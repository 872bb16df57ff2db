#pragma once

#include "save/components/savable_component.h"

namespace engine {
class Puppet;
}

namespace rozized {

/// An avatar's height, from 0 to 1: the weight of the clip that makes it tallest.
class AvatarHeightSavableComponent : public engine::Component, public ISavableComponent {
public:
    static constexpr auto COMPONENT_KEY = "avatar_height";

    static void Describe(engine::Type<AvatarHeightSavableComponent>& type);
    /// The saved form of a height.
    static std::string GetDataJSON(float value);

    float AlphaValue() const { return alphaValue.value_or(0); }
    void SetHeightAlpha(float alpha);
    void SetRandomHeight() { SetHeightAlpha(engine::Random::Value()); }

    // For a figure that stands in for the avatar of that id, whose record it reads or amends.
    void LoadAvatarHeightData(const std::string& avatarID);
    void SaveAvatarHeight(const std::string& avatarID);

    std::string SaveKey() const override { return COMPONENT_KEY; }
    void LoadComponentDataFromJSON(const std::string& json) override;
    std::string GetComponentDataJSON() override { return alphaValue ? GetDataJSON(*alphaValue) : ""; }
    ComponentState IsModified() override { return alphaValue ? ComponentState::Modified : ComponentState::Unmodified; }

private:
    engine::Ref<engine::Puppet> skeletonAnimation;
    /// Empty until a height has been given.
    std::optional<float> alphaValue;
};

}  // namespace rozized
