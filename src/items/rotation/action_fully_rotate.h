#pragma once

#include "items/model/action_base.h"
#include "items/model/item_types.h"

namespace rozized {

// TODO(items): a lying and a standing pose.
class ActionFullyRotate : public PassiveAction {
public:
    ItemRotation ActiveRotation() const { return ItemRotation::Horizontal; }
    void SetRotation(ItemRotation, bool /*animate*/) {}
    void ApplyActiveRotation() {}
    void OnHandPlacementAction() {}
    engine::Vec2 GetBoundsForRotation(ItemRotation) const { return {}; }

    engine::Event<ItemRotation> OnItemRotated;
};

}  // namespace rozized
