#pragma once

#include <memory>
#include <string>

#include "platform/core/event.h"

namespace engine {

class Batcher;
class RenderTarget;
class Texture;

/// The picture on the screen: every enabled camera by depth, then the overlays. It is drawn in the Draw phase, into
/// the window or, without one, off the screen.
class Frame {
public:
    /// Draws the picture as things stand now.
    static std::shared_ptr<Texture> Capture();

    /// Listeners add what lies over all cameras, in pixels from the bottom left.
    static inline Event<Batcher&> OnDrawOverlay;
};

/// Writes Frame::Capture as a PNG file; throws files::Error.
void Screenshot(const std::string& path);

}  // namespace engine
