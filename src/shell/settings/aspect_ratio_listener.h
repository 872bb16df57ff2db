#pragma once

#include "platform/engine.h"

namespace rozized {

/// Tells of each change in the screen's resolution, as width over height.
class AspectRatioListener {
public:
    static float Current();
    /// The callback goes with its owner.
    static void AddAspectChangeCallback(engine::Owner owner, std::function<void(float)> callback);
    static void RemoveAspectChangeCallback(engine::Owner owner);
};

}  // namespace rozized
