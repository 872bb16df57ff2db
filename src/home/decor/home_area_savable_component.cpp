/*
 * Carries a piece's template path and resting place between the entity and its record. Writing and
 * the test for changes both take the position from PositionToWrite(), so they cannot disagree
 * about it.
 */
#include "home/decor/home_area_savable_component.h"

#include "platform/storage/files.h"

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

engine::Vec3 HomeAreaSavableComponent::PositionToWrite() const {
    // Zero means that no resting place is known yet, so the entity's present position is used.
    return IsSamePlace(lastValidPosition, engine::Vec3(0)) ? Position() : lastValidPosition;
}

void HomeAreaSavableComponent::LoadComponentDataFromJSON(const std::string& json) {
    SavedState<HomeAreaData> state(json);
    if (state.value && !engine::files::StaysInside(state.value->prefabPath)) {
        state.damage = "it names decor outside its folder: " + state.value->prefabPath;
        state.value.reset();
    }
    if (state.value) {
        GetEntity().SetPosition(state.value->homeAreaPosition);
        savedPosition = lastValidPosition = state.value->homeAreaPosition;
        prefabPath = state.value->prefabPath;
    } else {
        // Without a usable state the piece stays where it is, and savedPosition stays as it was.
        lastValidPosition = Position();
    }
    // Thrown last, so that the component already has a position to write when the caller hears of
    // the damage.
    state.ThrowIfDamaged();
}

std::string HomeAreaSavableComponent::GetComponentDataJSON() {
    // Remembering what is handed out makes IsModified() report Unmodified until the piece rests
    // elsewhere.
    savedPosition = PositionToWrite();
    return engine::ToJson(HomeAreaData{*savedPosition, prefabPath});
}

ComponentState HomeAreaSavableComponent::IsModified() {
    const bool same = savedPosition && IsSamePlace(*savedPosition, PositionToWrite());
    return same ? ComponentState::Unmodified : ComponentState::Modified;
}

}  // namespace rozized
