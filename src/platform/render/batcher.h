#pragma once

#include <array>
#include <span>

#include "platform/render/gpu/gpu.h"
#include "platform/render/texture.h"

namespace engine {

class Material;
class RenderTarget;
class Sprite;

struct Vertex {
    Vec2 position;
    /// From (0, 0) at the bottom left of the sprite or texture to (1, 1) at its top right.
    Vec2 uv;
    Color color = Color::White();
};

/// Bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

/// One pass of drawing, back to front. Positions are in world units under a camera and in pixels in an overlay. What is
/// added in a row from the same image becomes one draw call; all baked sprites but backdrops share an image.
class Batcher {
public:
    /// `toPixels` takes positions to the target's pixels; a null target is the window. What draws much the same every
    /// frame keeps its `batches`, which spares sending again what has not changed.
    Batcher(const RenderTarget* target, const Mat4& toPixels, gpu::Batches* batches = nullptr);
    Batcher(const Batcher&) = delete;
    ~Batcher();

    /// The sprite at its own size, with its pivot at the matrix's origin.
    void AddSprite(const Sprite& sprite, const Mat4& matrix, Color color = Color::White(),
                   const Material* material = nullptr);
    /// Stretches the sprite's middle to fill `area`; its borders keep their width, times `borderScale`.
    void AddSliced(const Sprite& sprite, const Mat4& matrix, const Rect& area, Color color,
                   const Material* material = nullptr, float borderScale = 1);
    /// Repeats the sprite's middle to fill `area`, from the bottom left, inside its borders.
    void AddTiled(const Sprite& sprite, const Mat4& matrix, const Rect& area, Color color,
                  const Material* material = nullptr);

    /// Without a sprite, these fill with plain colour.
    void AddQuad(const Sprite* sprite, const Quad& quad, const Material* material = nullptr);
    /// Three vertices to a triangle. A material is applied at the vertices only, so prefer quads for gradients.
    void AddTriangles(const Sprite* sprite, std::span<const Vertex> vertices, const Material* material = nullptr);
    void AddQuad(const Texture& texture, const Quad& quad, const Material* material = nullptr);
    void AddQuad(const gpu::Image& image, const Quad& quad, const Material* material = nullptr);
    void AddTriangles(const gpu::Image& image, std::span<const Vertex> vertices, const Material* material = nullptr);

    static Quad MakeQuad(const Mat4& matrix, const Rect& area, const Rect& uv, Color color);

    void Clear(Color color);
    /// What is added next is not shown: where it is at least half opaque, it forms a new mask.
    void BeginMask();
    /// Whether what is added next shows inside the last mask, outside it or anywhere.
    void UseMask(gpu::Stencil mode) { stencil = mode; }

    /// Since start-up.
    static int DrawCalls();

private:
    struct Source {
        unsigned image = 0;
        Rect uv{{0, 0}, {1, 1}};
        bool opaque = false;
        Rect painted{{0, 0}, {1, 1}};
    };

    Source Resolve(const Sprite* sprite, const Vertex& a, const Vertex& b, const Vertex& c);
    bool IsInView(std::span<const Vertex> vertices) const;
    void AddPatches(const Sprite& sprite, const Mat4& matrix, const Rect& area, Color color, const Material* material,
                    float borderScale, bool tiled);
    void EmitQuad(const Source& source, const Quad& quad, const Material* material);
    void EmitTriangles(const Source& source, std::span<const Vertex> vertices, const Material* material);
    void Select(const Source& source, bool translucent);
    /// The premultiplied colour of a vertex of `color` under `tint`.
    static Pixel Shade(Color color, Color tint);
    gpu::Vertex Place(const Source& source, const Vertex& vertex, Pixel color) const;
    Vec2 ToClip(Vec2 position) const { return clipX * position.x + clipY * position.y + clipOrigin; }
    /// Makes room for `count` more vertices, which the 16-bit indices can reach.
    std::uint16_t Room(std::size_t count);
    void Flush();

    Vec2 clipX, clipY, clipOrigin;
    float pixelsPerUnit;
    gpu::Stencil stencil = gpu::Stencil::Ignore;
    int maskValue = 0;
    gpu::Batches* batches;
    gpu::DrawState pendingState;
    std::vector<gpu::Vertex> pending;
    std::vector<std::uint16_t> pendingTriangles;
};

}  // namespace engine
