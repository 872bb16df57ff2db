#pragma once

#include "items/model/action_base.h"

namespace rozized {

// TODO(items): animate the item while it is dragged.
class DragPlaySkeletalAnim : public PassiveAction {
public:
    void PlayAnimation() {}
    void StopAnimation() {}
};

}  // namespace rozized
