#pragma once

#include "items/model/action_base.h"

namespace rozized {

// TODO(home): offer a paint for walls and floors.
class ActionPaintProvide : public PassiveAction, public IItemsName {
public:
    std::string SurfacePropertiesName() const { return {}; }
    std::string ItemsName() const override { return SurfacePropertiesName(); }
};

}  // namespace rozized
