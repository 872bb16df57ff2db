#pragma once

#include "save/components/savable_component.h"

namespace rozized {

struct HomeAreaData {
    static void Describe(engine::Type<HomeAreaData>& type);

    engine::Vec3 homeAreaPosition{0};
    /// Below HomeAreaItemLoader::DECOR_DIRECTORY.
    std::string prefabPath;
};

/// Saves what it takes to bring a piece of decor back: its template and where it last rested.
class HomeAreaSavableComponent : public engine::Component, public ISavableComponent {
public:
    static constexpr const char* SAVE_KEY = "HomeAreaSavableComponent";

    static void Describe(engine::Type<HomeAreaSavableComponent>& type);

    void SetPrefabPath(std::string path) { prefabPath = std::move(path); }
    void UpdateLastValidPosition(engine::Vec3 position) { lastValidPosition = position; }

    void LoadComponentDataFromJSON(const std::string& json) override;
    std::string GetComponentDataJSON() override;
    ComponentState IsModified() override;

private:
    engine::Vec3 PositionToWrite() const;

    std::string prefabPath;
    /// Zero until the decor has been placed or loaded.
    engine::Vec3 lastValidPosition{0};
    std::optional<engine::Vec3> savedPosition;
};

}  // namespace rozized
