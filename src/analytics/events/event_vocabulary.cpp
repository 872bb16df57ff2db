#include "analytics/events/event_vocabulary.h"

#include "shell/scenes/scene_names.h"

namespace rozized {

std::string Categories::EventCategory::ToString() const {
    if (Value != AREA_NAME.Value) return std::string(Value);
    return RozizedAreas::GetAreaName(
        engine::ParseEnum<SceneNames>(engine::Scenes::Active().Name()).value_or(SceneNames::_Start));
}

std::string SubCategories::SubCategory::ToString() const {
    return Value == SUB_AREA.Value ? engine::Scenes::Active().Name() : std::string(Value);
}

}  // namespace rozized
