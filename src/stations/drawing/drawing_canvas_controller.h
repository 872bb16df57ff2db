#pragma once

#include "platform/engine.h"

namespace rozized {

// TODO(stations): build the drawing surface of an easel's canvas.
class DrawingCanvasController : public engine::Component {
public:
    bool IsPainted() const { return false; }
    void Initialize() {}
    void TryEnableCollision() {}
    void TryDisableCollision() {}
};

}  // namespace rozized
