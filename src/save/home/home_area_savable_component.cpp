/*
 * Saves the position of a home area together with its prefab path. Three positions work together:
 * the object's own, lastValidPosition, which is preferred for writing, and savedPosition, the one
 * last loaded or written, against which IsModified compares.
 */
#include "save/home/home_area_savable_component.h"

namespace rozized {

ENGINE_REGISTER(HomeAreaSavableComponent);

namespace {

bool IsSamePlace(engine::Vec3 a, engine::Vec3 b) { return glm::distance(a, b) < 1e-5f; }

}  // namespace

void HomeAreaData::Describe(engine::Type<HomeAreaData>& type) {
    type.Field("homeAreaPosition", &HomeAreaData::homeAreaPosition);
    type.Field("prefabPath", &HomeAreaData::prefabPath);
}

void HomeAreaSavableComponent::Describe(engine::Type<HomeAreaSavableComponent>& type) {
    type.Field("prefabPath", &HomeAreaSavableComponent::prefabPath);
}

// A lastValidPosition within 1e-5 of the origin counts as not set, and the object's current
// position is written instead: (0, 0, 0) gives Position(), while (2, 0, 1) is written as it
// stands.
engine::Vec3 HomeAreaSavableComponent::PositionToWrite() const {
    return IsSamePlace(lastValidPosition, engine::Vec3(0)) ? Position() : lastValidPosition;
}

void HomeAreaSavableComponent::LoadComponentDataFromJSON(const std::string& json) {
    if (const auto data = engine::FromJson<HomeAreaData>(json)) {
        GetEntity().SetPosition(data->homeAreaPosition);
        savedPosition = lastValidPosition = data->homeAreaPosition;
        prefabPath = data->prefabPath;
    } else {
        lastValidPosition = Position();
    }
}

std::string HomeAreaSavableComponent::GetComponentDataJSON() {
    // Remembered so that IsModified answers Unmodified until the position to write moves again.
    savedPosition = PositionToWrite();
    return engine::ToJson(HomeAreaData{*savedPosition, prefabPath});
}

ComponentState HomeAreaSavableComponent::IsModified() {
    const bool same = savedPosition && IsSamePlace(*savedPosition, PositionToWrite());
    return same ? ComponentState::Unmodified : ComponentState::Modified;
}

}  // namespace rozized
