/*
 * Swaps two marker words, recognised by their text, for the current area or scene name; other
 * words pass unchanged.
 */
#include "analytics/events/event_vocabulary.h"

#include "foundation/scenes/active_scene.h"

namespace rozized {

std::string Categories::EventCategory::ToString() const {
    return Value == AREA_NAME.Value ? ActiveScene::AreaName() : std::string(Value);
}

std::string SubCategories::SubCategory::ToString() const {
    return Value == SUB_AREA.Value ? ActiveScene::Name() : std::string(Value);
}

}  // namespace rozized
