#pragma once

#include "items/model/action_base.h"

namespace rozized {

// TODO(home): offer a paint for walls and floors.
class ActionPaintProvide : public PassiveAction {
public:
    std::string SurfacePropertiesName() const { return {}; }
};

}  // namespace rozized
