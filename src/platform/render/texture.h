#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/gpu/pixel.h"

namespace engine {

namespace gpu {
class Image;
}

/// Pixels that code can read and write: straight alpha, bottom row first. Changes show at the next draw.
class Texture {
public:
    explicit Texture(Vec2i size, Pixel fill = {});
    Texture(const Texture&) = delete;
    ~Texture();

    /// Larger than any picture the game writes, and small enough that no file can make a read take much memory.
    static constexpr int kLargestReadSide = 4096;
    /// Null when the bytes are not a whole PNG whose checksums hold, or one of more than kLargestReadSide pixels a
    /// side.
    static std::shared_ptr<Texture> FromPng(std::string_view bytes);
    enum class Channels { Rgb = 3, Rgba = 4 };
    std::string ToPng(Channels channels = Channels::Rgba) const;

    Vec2i Size() const { return size; }
    std::span<const Pixel> Pixels() const { return pixels; }
    /// A place outside the texture gives the nearest pixel.
    Pixel GetPixel(Vec2i at) const;
    /// What falls outside the texture is dropped.
    void SetPixels(Vec2i corner, Vec2i blockSize, std::span<const Pixel> block);
    void SetPixel(Vec2i at, Pixel pixel) { SetPixels(at, {1, 1}, {&pixel, 1}); }
    /// The block, row by row from the bottom; what falls outside the texture reads as clear.
    std::vector<Pixel> GetPixels(Vec2i corner, Vec2i blockSize) const;

    /// Takes a new size, and is clear.
    void Reinitialize(Vec2i newSize);

    std::shared_ptr<Texture> Resized(Vec2i newSize) const;
    std::shared_ptr<Texture> Cropped(Vec2i corner, Vec2i newSize) const;

    /// Keeps the picture smooth when it is drawn at less than half its size. A point-filtered texture has none.
    void EnableMipmaps();

    /// `Point` shows each pixel as a hard square at any size, as drawings that are painted pixel by pixel want, and
    /// keeps no mipmaps, so that a change costs only the upload of its rows.
    enum class Filter { Smooth, Point };
    void SetFilter(Filter newFilter);
    Filter GetFilter() const { return filter; }

private:
    friend class Batcher;
    friend class RenderTarget;
    const gpu::Image& Uploaded() const;

    Vec2i size;
    std::vector<Pixel> pixels;
    bool mipmapped = false;
    Filter filter = Filter::Smooth;
    mutable std::unique_ptr<gpu::Image> image;
    /// The rows from x up to, but without, y differ from the image.
    mutable Vec2i staleRows;
};

}  // namespace engine
