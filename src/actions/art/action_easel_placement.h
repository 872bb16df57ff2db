#pragma once

#include "items/model/action_base.h"

namespace rozized {

class PlacementEasel;

// TODO(actions): bind a drawing canvas to an easel.
class ActionEaselPlacement : public PassiveAction {
public:
    void Initialize(PlacementEasel&) {}
    void TryDisableCollision() {}
    bool IsPainted() const { return false; }
};

}  // namespace rozized
