/*
 * Turns sprites, quads and triangles into vertices in clip space and gathers them until the draw
 * state changes, the 16-bit indices run out or the pass ends, when they go to the GPU in one call.
 * The Add methods test what they are given against the view, find its image and hand it to
 * EmitQuad or EmitTriangles. Those go through Select, which flushes on a new state, then Room,
 * which gives the first index, and only then append. The constructor begins the GPU pass and the
 * destructor ends it, so a batcher's lifetime is the pass.
 */
#include "platform/render/batcher.h"

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/render/gpu/atlas.h"
#include "platform/render/material.h"
#include "platform/render/render_target.h"

namespace engine {
namespace {

/// A quad whose material varies with height is cut into this many bands over the picture's height.
constexpr int kBands = 8;
constexpr int kLargestMaskValue = 255;
// Per axis; a middle that would need more tiles than this is stretched as one piece instead.
constexpr int kMostTiles = 512;

// Counted over all batchers, so it does not start again with a new pass.
int drawCalls = 0;
// Indices of 16 bits reach vertices 0 to 65535, which makes this many.
constexpr std::size_t kMostVertices = 65536;

/// The memory of the last pass's vertices and triangles, for the next one.
std::vector<gpu::Vertex> spareVertices;
std::vector<std::uint16_t> spareTriangles;

/// A stretch along one axis of a sliced or tiled sprite, and the part of the picture that it shows.
struct Stretch {
    float from, to, uvFrom, uvTo;
};

// Cuts one axis into a near border, a middle and a far border, leaving out borders of no width.
// With a sprite of 4, borders of 1 and a tiled area from 0 to 10, the middle runs from 1 to 9 and
// takes 8 / 2 = 4 tiles. `from` may lie beyond `to`: the sign of the difference carries the
// borders inward either way.
std::vector<Stretch> CutAxis(float from, float to, float spriteSize, Vec2 border, float borderScale, bool tiled) {
    const float borders = border.x + border.y;
    // Borders wider than the area shrink to share it, so they never overlap. Two borders of 8 in a
    // length of 10 are scaled by 10 / 16 and take 5 each, which leaves the middle empty.
    if (borders > 0) borderScale = std::min(borderScale, std::abs(to - from) / borders);
    const float direction = Sign(to - from);
    const Stretch middle{from + border.x * borderScale * direction, to - border.y * borderScale * direction,
                         border.x / spriteSize, 1 - border.y / spriteSize};

    std::vector<Stretch> stretches;
    if (border.x > 0) stretches.push_back({from, middle.from, 0, middle.uvFrom});
    // Borders that take up the whole sprite make this a division by zero; the result, infinite or
    // not a number, fails the test below, and the middle is stretched.
    const float tiles = std::abs(middle.to - middle.from) / (spriteSize - borders);
    if (tiled && tiles > 0 && tiles <= kMostTiles) {
        for (float tile = 0; tile < tiles; ++tile) {
            stretches.push_back({Lerp(middle.from, middle.to, tile / tiles),
                                 Lerp(middle.from, middle.to, (tile + 1) / tiles), middle.uvFrom,
                                 Lerp(middle.uvFrom, middle.uvTo, tiles - tile)});
        }
    } else {
        stretches.push_back(middle);
    }
    if (border.y > 0) stretches.push_back({middle.to, to, middle.uvTo, 1});
    return stretches;
}

Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// How much larger than in its sprite a triangle is drawn.
float Magnification(Vec2 spriteSize, const Vertex& a, const Vertex& b, const Vertex& c) {
    // Both cross products are twice a triangle's area, so the factor cancels out, and the root
    // turns a ratio of areas into one of lengths. Half of a 2 by 2 sprite drawn over half of a 4
    // by 4 square gives sqrt(16 / 4) = 2.
    const float spriteArea = std::abs(Cross(b.uv - a.uv, c.uv - a.uv)) * spriteSize.x * spriteSize.y;
    if (spriteArea > 0)
        return std::sqrt(std::abs(Cross(b.position - a.position, c.position - a.position)) / spriteArea);

    // One line of the sprite has been drawn out into a strip: go by the side that runs along that line.
    float least = INFINITY;
    for (const auto& [from, to] : {std::pair(&a, &b), std::pair(&b, &c), std::pair(&c, &a)}) {
        const float length = glm::length((to->uv - from->uv) * spriteSize);
        if (length > 0) least = std::min(least, glm::distance(from->position, to->position) / length);
    }
    // All three corners show the same point of the sprite, so there is no side to measure.
    return std::isinf(least) ? 1 : least;
}

}  // namespace

// Takes over the spare vectors, which leaves those empty: a batcher made while another is alive
// starts with vectors of its own.
Batcher::Batcher(const RenderTarget* target, const Mat4& toPixels, gpu::Batches* batches)
    : pixelsPerUnit(glm::length(Vec2(toPixels[0]))),
      batches(batches),
      pending(std::move(spareVertices)),
      pendingTriangles(std::move(spareTriangles)) {
    const Vec2i size = target ? target->Size() : Application::ScreenSize();
    // Maps pixels from 0 to the target's size onto -1 to 1: in a target 200 wide, pixel 150 lands
    // at 150 * 2 / 200 - 1 = 0.5.
    const Vec2 scale = 2.0f / Vec2(size);
    clipX = Vec2(toPixels[0]) * scale;
    clipY = Vec2(toPixels[1]) * scale;
    clipOrigin = Vec2(toPixels[3]) * scale - 1.0f;
    gpu::BeginPass(target ? &target->GetSurface() : nullptr, size);
    if (batches) batches->Rewind();
}

Batcher::~Batcher() {
    // What is still gathered has to be drawn before the pass ends. Clearing the vectors afterwards
    // keeps their memory for the next batcher.
    Guard(nullptr, [this] { Flush(); });
    gpu::EndPass();
    pending.clear();
    pendingTriangles.clear();
    spareVertices = std::move(pending);
    spareTriangles = std::move(pendingTriangles);
}

int Batcher::DrawCalls() { return drawCalls; }

// The corner order matters to the callers: corners 0, 1 and 3 are read elsewhere as the origin and
// the ends of the bottom and left sides.
Quad Batcher::MakeQuad(const Mat4& matrix, const Rect& area, const Rect& uv, Color color) {
    const auto at = [&](float x, float y) { return Vec2(matrix[0]) * x + Vec2(matrix[1]) * y + Vec2(matrix[3]); };
    return {{{at(area.min.x, area.min.y), uv.min, color},
             {at(area.max.x, area.min.y), {uv.max.x, uv.min.y}, color},
             {at(area.max.x, area.max.y), uv.max, color},
             {at(area.min.x, area.max.y), {uv.min.x, uv.max.y}, color}}};
}

void Batcher::AddSprite(const Sprite& sprite, const Mat4& matrix, Color color, const Material* material) {
    const Rect bounds = sprite.Bounds();
    const Quad whole = MakeQuad(matrix, bounds, {{0, 0}, {1, 1}}, color);
    // Tested before Resolve, so a sprite that would not show does not take up room in the atlas.
    if (color.a <= 0 || !IsInView(whole)) return;

    // Clear margins cost as much to fill as paint does.
    const Source source = Resolve(&sprite, whole[0], whole[1], whole[3]);
    // The area and the uv are trimmed by the same fractions, so the picture stays where it was.
    // With bounds from -1 to 1 and paint from 0.25 to 0.75, the quad spans -0.5 to 0.5.
    const Rect area{bounds.min + source.painted.min * bounds.Size(), bounds.min + source.painted.max * bounds.Size()};
    EmitQuad(source, MakeQuad(matrix, area, source.painted, color), material);
}

void Batcher::AddSliced(const Sprite& sprite, const Mat4& matrix, const Rect& area, Color color,
                        const Material* material, float borderScale) {
    AddPatches(sprite, matrix, area, color, material, borderScale, false);
}

void Batcher::AddTiled(const Sprite& sprite, const Mat4& matrix, const Rect& area, Color color,
                       const Material* material) {
    AddPatches(sprite, matrix, area, color, material, 1, true);
}

// Every row is crossed with every column: a stretched sprite with four borders gives nine patches,
// one without borders a single patch.
void Batcher::AddPatches(const Sprite& sprite, const Mat4& matrix, const Rect& area, Color color,
                         const Material* material, float borderScale, bool tiled) {
    const Vec2 size = sprite.Bounds().Size();
    const Vec4 border = sprite.Border();
    const auto columns = CutAxis(area.min.x, area.max.x, size.x, {border[0], border[2]}, borderScale, tiled);
    const auto rows = CutAxis(area.min.y, area.max.y, size.y, {border[1], border[3]}, borderScale, tiled);
    // The first patch is a corner, if there is any: its level serves the stretched ones too.
    std::optional<Source> source;
    for (const Stretch& row : rows) {
        for (const Stretch& column : columns) {
            const Quad quad = MakeQuad(matrix, {{column.from, row.from}, {column.to, row.to}},
                                       {{column.uvFrom, row.uvFrom}, {column.uvTo, row.uvTo}}, color);
            // Resolved once, even if this patch is out of view. All patches then share one level,
            // and no later lookup can evict it between them.
            if (!source) source = Resolve(&sprite, quad[0], quad[1], quad[3]);
            if (IsInView(quad)) EmitQuad(*source, quad, material);
        }
    }
}

void Batcher::AddQuad(const Sprite* sprite, const Quad& quad, const Material* material) {
    if (IsInView(quad)) EmitQuad(Resolve(sprite, quad[0], quad[1], quad[3]), quad, material);
}

void Batcher::AddTriangles(const Sprite* sprite, std::span<const Vertex> vertices, const Material* material) {
    // The size is checked first because the first three vertices are read below; that first
    // triangle sets the level for all of them.
    if (vertices.size() < 3 || !IsInView(vertices)) return;
    EmitTriangles(Resolve(sprite, vertices[0], vertices[1], vertices[2]), vertices, material);
}

void Batcher::AddQuad(const Texture& texture, const Quad& quad, const Material* material) {
    // The other fields of the source keep their defaults: the whole image, drawn with blending.
    if (IsInView(quad)) EmitQuad({texture.Uploaded().Id()}, quad, material);
}

void Batcher::AddQuad(const gpu::Image& image, const Quad& quad, const Material* material) {
    if (IsInView(quad)) EmitQuad({image.Id()}, quad, material);
}

void Batcher::AddTriangles(const gpu::Image& image, std::span<const Vertex> vertices, const Material* material) {
    if (IsInView(vertices)) EmitTriangles({image.Id()}, vertices, material);
}

// What was gathered but not yet drawn would be painted over, so it is dropped rather than sent.
void Batcher::Clear(Color color) {
    pending.clear();
    pendingTriangles.clear();
    gpu::Clear(color);
}

void Batcher::BeginMask() {
    // Each mask gets a value of its own, so the buffer is only cleared when the values start over.
    maskValue = maskValue % kLargestMaskValue + 1;
    // Comes up for the first mask of a batcher, since the value starts at 0, and again after 255,
    // as 255 % 255 + 1 = 1. Gathered vertices may still test against the old values, so they are
    // drawn before the buffer is cleared.
    if (maskValue == 1) {
        Flush();
        gpu::ClearStencil();
    }
    stencil = gpu::Stencil::Write;
}

Batcher::Source Batcher::Resolve(const Sprite* sprite, const Vertex& a, const Vertex& b, const Vertex& c) {
    if (sprite && sprite->GetTexture()) return {sprite->GetTexture()->Uploaded().Id()};

    Atlas& atlas = Atlas::Shared();
    Atlas::Region region = atlas.White();
    if (sprite) {
        const float scale = Magnification(sprite->Bounds().Size(), a, b, c);
        // Gathered vertices point at places in the atlas pages, so they must be drawn before an
        // eviction lets those places be reused.
        region = atlas.Find(*sprite, scale * pixelsPerUnit, [this] { Flush(); });
    }
    return {region.image, region.uv, region.opaque, region.painted};
}

// Tests the box around the vertices, so a turned shape just outside a corner of the view may still
// pass.
bool Batcher::IsInView(std::span<const Vertex> vertices) const {
    Rect extent{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vertex& vertex : vertices) {
        const Vec2 point = ToClip(vertex.position);
        extent = extent.Including({point, point});
    }
    return extent.Intersects({{-1, -1}, {1, 1}});
}

void Batcher::EmitQuad(const Source& source, const Quad& quad, const Material* material) {
    if (!material || !material->VariesWithHeight()) {
        if (!source.image) return;
        const Color tint = material ? material->TintAt(1) : Color::White();
        Select(source, std::ranges::any_of(quad, [&](const Vertex& corner) { return corner.color.a * tint.a < 1; }));
        // Asked for after Select, since a flush there empties the list and would make an earlier
        // index wrong.
        const std::uint16_t first = Room(4);
        // The corners mostly share one colour.
        const Pixel shared = Shade(quad[0].color, tint);
        for (const Vertex& corner : quad) {
            pending.push_back(
                Place(source, corner, corner.color == quad[0].color ? shared : Shade(corner.color, tint)));
        }
        pendingTriangles.insert(pendingTriangles.end(), {first, std::uint16_t(first + 1), std::uint16_t(first + 2),
                                                         first, std::uint16_t(first + 2), std::uint16_t(first + 3)});
        return;
    }

    const Vec2 right = Normalized(quad[1].position - quad[0].position);
    const Vec2 up = Normalized(quad[3].position - quad[0].position);
    const auto shaded = [&](Vertex vertex) {
        const Vec2 bend = material->BendAt(vertex.uv.y);
        vertex.position += right * bend.x + up * bend.y;
        vertex.color = vertex.color * material->TintAt(vertex.uv.y);
        return vertex;
    };
    // The first band's lower edge is put in the upper places, because each round takes the last
    // upper edge as its lower one. Neighbouring bands thus share the very same shaded corners and
    // leave no gap.
    Quad band{Vertex(), Vertex(), shaded(quad[1]), shaded(quad[0])};
    for (int cut = 1; cut <= kBands; ++cut) {
        const float t = static_cast<float>(cut) / kBands;
        band = {band[3], band[2], shaded(Between(quad[1], quad[2], t)), shaded(Between(quad[0], quad[3], t))};
        // Bend and tint are already in the corners, so no material is passed on, which also ends
        // the recursion.
        EmitQuad(source, band, nullptr);
    }
}

void Batcher::EmitTriangles(const Source& source, std::span<const Vertex> vertices, const Material* material) {
    if (!source.image) return;
    Select(source, true);
    // One or two vertices left over at the end are ignored. Room is asked for per triangle, so a
    // flush never splits one.
    for (std::size_t at = 0; at + 3 <= vertices.size(); at += 3) {
        const std::uint16_t first = Room(3);
        for (int corner = 0; corner < 3; ++corner) {
            const Vertex& vertex = vertices[at + corner];
            const Color tint = material ? material->TintAt(vertex.uv.y) : Color::White();
            pendingTriangles.push_back(static_cast<std::uint16_t>(first + corner));
            pending.push_back(Place(source, vertex, Shade(vertex.color, tint)));
        }
    }
}

void Batcher::Select(const Source& source, bool translucent) {
    // Without a mask the value is given as 0, so that a new mask value alone does not break up a
    // batch.
    const gpu::DrawState state{source.image, translucent || !source.opaque, stencil,
                               stencil == gpu::Stencil::Ignore ? 0 : maskValue};
    if (state == pendingState) return;
    // The gathered vertices belong to the old state, so they are drawn before it is replaced.
    Flush();
    pendingState = state;
}

Pixel Batcher::Shade(Color color, Color tint) {
    color = color * tint;
    const float alpha = Clamp01(color.a);
    // Half transparent orange (1, 0.5, 0, 0.5) is stored as (0.5, 0.25, 0, 0.5).
    return Pixel::From((color * alpha).WithAlpha(alpha));
}

gpu::Vertex Batcher::Place(const Source& source, const Vertex& vertex, Pixel color) const {
    // Moves the uv from the sprite into its part of the image: in a region from 0.5 to 0.75, a uv
    // of 0.5 becomes 0.625.
    return {ToClip(vertex.position), source.uv.min + vertex.uv * source.uv.Size(), color};
}

std::uint16_t Batcher::Room(std::size_t count) {
    // A flush here leaves the draw state as it is, so the same run goes on in a new call with
    // indices from 0.
    if (pending.size() + count > kMostVertices) Flush();
    return static_cast<std::uint16_t>(pending.size());
}

void Batcher::Flush() {
    if (pending.empty()) return;
    gpu::Draw(pendingState, pending, pendingTriangles, batches);
    pending.clear();
    pendingTriangles.clear();
    ++drawCalls;
}

}  // namespace engine
