#pragma once

#include "platform/engine.h"

namespace rozized {

// TODO(avatar): turn the avatar to the side it is dragged to.
class FlipOnDragController : public engine::Component {
public:
    void SetToDefaultOrientation(bool) {}
    void SetToFlipped() {}
};

}  // namespace rozized
