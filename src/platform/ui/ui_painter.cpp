/*
 * Moves corners by the painter's matrix, fades them by its alpha, cuts them to its clip and hands
 * them to the batcher. Each public call ends in `Add`, which passes a quad that lies inside the
 * clip on as it is and turns the rest into triangles.
 */
#include "platform/ui/ui_painter.h"

#include "platform/render/sprite.h"

namespace engine {
namespace {

// Blends uv and colour along with the position, so a cut picture loses its edge instead of being
// squeezed.
Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

/// Keeps the side on which `side * (position[axis] - edge)` is not negative.
std::vector<Vertex> Cut(const std::vector<Vertex>& polygon, int axis, float edge, float side) {
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = side * (from.position[axis] - edge), toDepth = side * (to.position[axis] - edge);
        if (fromDepth >= 0) kept.push_back(from);
        // Only a true crossing adds a corner; one exactly on the edge was kept above and is not
        // doubled. Depths of 3 and -1 cut at 3 / 4 of the way.
        if (fromDepth * toDepth < 0) kept.push_back(Mix(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

}  // namespace

std::vector<Vertex> ClipPolygon(std::span<const Vertex> polygon, const Rect& clip) {
    std::vector<Vertex> clipped(polygon.begin(), polygon.end());
    // Each axis is cut twice, above the minimum and then below the maximum. Nothing is left of a
    // polygon that lies wholly outside.
    for (const int axis : {0, 1}) clipped = Cut(Cut(clipped, axis, clip.min[axis], 1), axis, clip.max[axis], -1);
    return clipped;
}

template <class Picture>
void UiPainter::Add(const Picture& picture, std::span<const Vertex> corners, const Material* material) {
    // Has room for four corners, the most that may come in; a triangle leaves the last one unused.
    Quad placed;
    bool inside = true;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        placed[i] = {matrix * Vec4(corners[i].position, 0, 1), corners[i].uv,
                     corners[i].color.WithAlpha(corners[i].color.a * alpha)};
        // Tested after the matrix, so the clip must be in the space that the matrix leads to.
        inside = inside && (!clip || clip->Contains(placed[i].position));
    }
    if (inside && corners.size() == placed.size()) return batcher.AddQuad(picture, placed, material);

    const std::span<const Vertex> whole(placed.data(), corners.size());
    // `clip` is read only when a corner lies outside, which cannot happen without one.
    const std::vector<Vertex> polygon = inside ? std::vector(whole.begin(), whole.end()) : ClipPolygon(whole, *clip);
    // A fan around the first corner, which a convex polygon allows: five corners give three
    // triangles, fewer than three give none.
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        batcher.AddTriangles(picture, std::array{polygon[0], polygon[i - 1], polygon[i]}, material);
    }
}

void UiPainter::AddSprite(const Sprite& sprite, const Mat4& pose, Color color, const Material* material) {
    AddQuad(&sprite, Batcher::MakeQuad(pose, sprite.Bounds(), {{0, 0}, {1, 1}}, color), material);
}

void UiPainter::AddQuad(const Sprite* sprite, const Quad& quad, const Material* material) {
    Add(sprite, quad, material);
}

void UiPainter::AddTriangle(const Sprite* sprite, std::array<Vertex, 3> corners, const Material* material) {
    Add(sprite, corners, material);
}

void UiPainter::AddQuad(const gpu::Image& image, const Quad& quad) { Add(image, quad, nullptr); }

}  // namespace engine
