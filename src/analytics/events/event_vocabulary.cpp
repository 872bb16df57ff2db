#include "analytics/events/event_vocabulary.h"

#include "shell/scenes/scenes_management.h"

namespace rozized {

std::string Categories::EventCategory::ToString() const {
    return Value == AREA_NAME.Value ? ScenesManagement::GetActiveAreaName() : std::string(Value);
}

std::string SubCategories::SubCategory::ToString() const {
    return Value == SUB_AREA.Value ? ScenesManagement::GetActiveSceneName() : std::string(Value);
}

}  // namespace rozized
