#pragma once

#include "platform/engine.h"

namespace rozized {

/// Moves and turns an item's picture. Each call replaces the one of its kind before it.
class ItemVisualController : public engine::Component {
public:
    void SetLocalPosition(engine::Vec2 position, float duration);
    void SetLocalRotation(engine::Vec3 angles, float duration);

private:
    engine::Tween move, turn;
};

}  // namespace rozized
