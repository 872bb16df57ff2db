#pragma once

#include "platform/render/texture.h"

namespace engine {

namespace gpu {
class Surface;
}

/// A picture off the screen for a camera to draw into.
class RenderTarget {
public:
    explicit RenderTarget(Vec2i size);
    ~RenderTarget();

    Vec2i Size() const { return size; }
    /// Waits for the drawing to finish.
    std::shared_ptr<Texture> ReadPixels() const;
    /// For the engine's own drawing; made on first use.
    const gpu::Surface& GetSurface() const;

private:
    Vec2i size;
    mutable std::unique_ptr<gpu::Surface> surface;
};

}  // namespace engine
