#pragma once

#include "items/model/action_base.h"

namespace rozized {

// TODO(actions): the point by which an item hangs.
class ActionGetHooked : public PassiveAction {
public:
    engine::Vec3 HookPos() const { return Position(); }
};

}  // namespace rozized
