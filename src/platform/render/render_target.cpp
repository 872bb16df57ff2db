/*
 * Makes the GPU surface when it is first asked for, and reads it back as a texture with straight
 * alpha.
 */
#include "platform/render/render_target.h"

#include "platform/render/gpu/gpu.h"

namespace engine {

RenderTarget::RenderTarget(Vec2i size) : size(glm::max(size, 1)) {}

RenderTarget::~RenderTarget() = default;

std::shared_ptr<Texture> RenderTarget::ReadPixels() const {
    auto texture = std::make_shared<Texture>(size);
    GetSurface().Read(texture->pixels.data());
    for (Pixel& pixel : texture->pixels) {
        // Alpha 0 would divide by zero, and alpha 255 changes nothing.
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + pixel.a / 2) / pixel.a));
        }
    }
    return texture;
}

const gpu::Surface& RenderTarget::GetSurface() const {
    if (!surface) surface = std::make_unique<gpu::Surface>(size);
    return *surface;
}

}  // namespace engine
