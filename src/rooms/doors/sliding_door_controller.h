#pragma once

#include "platform/engine.h"

namespace rozized {

class BoundsCollider;

// TODO(rooms): a door leaf that is dragged sideways.
class SlidingDoorController : public engine::Component {
public:
    BoundsCollider* GetBoundsCollider() const { return nullptr; }
};

}  // namespace rozized
