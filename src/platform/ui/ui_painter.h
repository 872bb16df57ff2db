#pragma once

#include "platform/render/batcher.h"

namespace engine {

/// What a graphic draws with. It takes positions in the graphic's own space, and applies the fading and the clipping
/// of the objects above it.
class UiPainter {
public:
    UiPainter(Batcher& batcher, const Mat4& matrix, float alpha, std::optional<Rect> clip)
        : batcher(batcher), matrix(matrix), alpha(alpha), clip(clip) {}

    /// The sprite with its pivot at the origin of `pose`, one canvas unit to each of its world units.
    void AddSprite(const Sprite& sprite, const Mat4& pose, Color color, const Material* material = nullptr);
    /// Without a sprite, these fill with plain colour.
    void AddQuad(const Sprite* sprite, const Quad& quad, const Material* material = nullptr);
    void AddTriangle(const Sprite* sprite, std::array<Vertex, 3> corners, const Material* material = nullptr);
    void AddQuad(const gpu::Image& image, const Quad& quad);

private:
    template <class Picture>
    void Add(const Picture& picture, std::span<const Vertex> corners, const Material* material);

    Batcher& batcher;
    Mat4 matrix;
    float alpha;
    std::optional<Rect> clip;
};

/// What is left of a convex polygon inside a rectangle.
std::vector<Vertex> ClipPolygon(std::span<const Vertex> polygon, const Rect& clip);

}  // namespace engine
