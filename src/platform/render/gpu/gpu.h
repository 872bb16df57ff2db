#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/gpu/pixel.h"

// All that the engine asks of OpenGL ES 3. Without a window, the first use opens a context off the screen. Colours
// are premultiplied throughout.
namespace engine::gpu {

class Image {
public:
    /// A colour for each pixel, or only how much of the pixel is covered, which shows as that much of white and takes a
    /// quarter of the memory.
    enum class Format { Color, Coverage };
    /// Its content is undefined until it is written. A point-filtered image is sampled at the nearest pixel.
    explicit Image(Vec2i size, bool pointFiltered = false, Format format = Format::Color);
    Image(const Image&) = delete;
    /// The memory is given back at the end of the pass, so triangles that wait to be drawn stay valid, or at the start
    /// of the next one when no pass is open.
    ~Image();

    unsigned Id() const { return id; }
    Vec2i Size() const { return size; }
    void Write(Vec2i corner, Vec2i blockSize, const Pixel* block);
    /// For a coverage image: a byte for each pixel.
    void Write(Vec2i corner, Vec2i blockSize, const std::uint8_t* coverage);
    void MakeMipmaps();

private:
    unsigned id = 0;
    Vec2i size;
};

/// An image with a stencil buffer, to draw into.
class Surface {
public:
    explicit Surface(Vec2i size);
    ~Surface();

    unsigned Id() const { return id; }
    void Read(Pixel* pixels) const;

private:
    Image color;
    unsigned id = 0;
    unsigned stencil = 0;
};

struct Vertex {
    /// From -1 to 1 across the surface.
    Vec2 position;
    Vec2 uv;
    Pixel color;
};

enum class Stencil { Ignore, Write, Inside, Outside };

struct DrawState {
    bool operator==(const DrawState&) const = default;

    unsigned image = 0;
    bool blend = true;
    Stencil stencil = Stencil::Ignore;
    int stencilValue = 0;
};

class Batches;

int MaxImageSize();
/// A null surface is the middle of the window.
void BeginPass(const Surface* surface, Vec2i size);
void Clear(Color color);
void ClearStencil();
/// Each three indices are a triangle of `vertices`; a quad shares its corners between its two triangles. Without
/// `batches`, everything is sent anew.
void Draw(const DrawState& state, std::span<const Vertex> vertices, std::span<const std::uint16_t> triangles,
          Batches* batches = nullptr);
void EndPass();
/// Ends a frame that is shown: the driver starts drawing it at once, and this returns as soon as the frame before it
/// is drawn. So the engine builds the next frame while the driver draws this one, and no more than one frame waits.
void EndFrame();
/// Waits until everything has been drawn.
void Finish();

/// The buffers of a run of draw calls that mostly repeat from frame to frame, as a camera's do. Each draw call of a
/// pass keeps two sets, which its passes take in turn, so that a pass never writes to a buffer that the driver may
/// still be drawing the pass before from; it sends only the stretch of vertices and triangles that differs from what
/// that set held.
class Batches {
public:
    Batches() = default;
    Batches(const Batches&) = delete;
    ~Batches();

    /// The next draw call is the first of a pass again, in the other set.
    void Rewind() {
        next = 0;
        side = 1 - side;
    }
    /// The buffer that the last draw call of the last pass took its vertices from.
    unsigned LastVertexBuffer() const { return last; }

private:
    friend void Draw(const DrawState&, std::span<const Vertex>, std::span<const std::uint16_t>, Batches*);

    struct Kept {
        unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> triangles;
    };
    std::vector<std::array<Kept, 2>> kept;
    std::size_t next = 0;
    std::size_t side = 0;
    unsigned last = 0;
};

}  // namespace engine::gpu
