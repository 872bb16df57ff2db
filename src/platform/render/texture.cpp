/*
 * Holds a picture in memory with a copy on the GPU, and brings the copy up to date when it is
 * needed. Writing widens staleRows, and Uploaded creates the image if there is none and sends just
 * those rows, premultiplied. Whatever drops the image must therefore mark all rows as stale too.
 * Rows are stored from the bottom, so reading and writing PNG both turn the order round.
 */
#include "platform/render/texture.h"

#include <spng.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <cmath>
#include <cstring>

#include "platform/render/gpu/gpu.h"

namespace engine {
namespace {

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;

// Rounds to the nearest: a red of 200 at alpha 128 gives (25600 + 127) / 255 = 100.
Pixel Premultiplied(Pixel pixel) {
    const auto scale = [&](int value) { return static_cast<std::uint8_t>((value * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

}  // namespace

// Each side is at least 1, so there is always a first pixel to point at. Members are initialised
// in the order of their declaration, and `size` has to stay ahead of the two that read it.
Texture::Texture(Vec2i wantedSize, Pixel fill)
    : size(glm::max(wantedSize, 1)), pixels(static_cast<std::size_t>(size.x) * size.y, fill), staleRows(0, size.y) {}

// Defined here because deleting the image needs the complete gpu::Image, which the header only
// declares.
Texture::~Texture() = default;

std::shared_ptr<Texture> Texture::FromPng(std::string_view bytes) {
    const std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> reader(spng_ctx_new(0), spng_ctx_free);
    if (!reader) return nullptr;
    spng_ctx* png = reader.get();
    // The size is checked against the header before any memory is taken for the pixels, and the parts beside the
    // pixels (text, colour profiles) may not hold more than a picture of ours ever carries, one or all together.
    constexpr std::size_t kLargestPart = 1 << 20;
    constexpr std::size_t kLargestAside = 4 << 20;
    std::size_t length = 0;
    if (spng_set_image_limits(png, kLargestReadSide, kLargestReadSide) != 0 ||
        spng_set_chunk_limits(png, kLargestPart, kLargestAside) != 0 ||
        spng_set_png_buffer(png, bytes.data(), bytes.size()) != 0 ||
        spng_decoded_image_size(png, SPNG_FMT_RGBA8, &length) != 0) {
        return nullptr;
    }
    spng_ihdr header{};
    if (spng_get_ihdr(png, &header) != 0) return nullptr;
    const Vec2i size(static_cast<int>(header.width), static_cast<int>(header.height));
    auto texture = std::make_shared<Texture>(size);
    std::vector<Pixel>& pixels = texture->pixels;
    // The decoder writes `length` bytes into the pixels, so the two sizes must agree before it
    // runs.
    if (length != pixels.size() * sizeof(Pixel) ||
        spng_decode_image(png, pixels.data(), length, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0 ||
        spng_decode_chunks(png) != 0) {  // up to the end, so that a file cut short counts as damaged
        return nullptr;
    }
    // The file's rows run from the top.
    for (int y = 0; y < size.y / 2; ++y) {
        // Swaps a row with its mirror image: of 5 rows, 0 goes with 4 and 1 with 3, and the middle
        // one stays.
        std::swap_ranges(&pixels[y * size.x], &pixels[(y + 1) * size.x], &pixels[(size.y - 1 - y) * size.x]);
    }
    return texture;
}

std::string Texture::ToPng(Channels channels) const {
    std::string png;
    const auto append = [](void* target, void* data, int length) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), length);
    };
    // The enum's values are the bytes per pixel.
    const int count = static_cast<int>(channels);
    // Four channels are the pixels as they are, which a screenshot need not copy.
    std::vector<std::uint8_t> bytes;
    if (channels != Channels::Rgba) {
        bytes.resize(pixels.size() * count);
        for (std::size_t i = 0; i < pixels.size(); ++i) std::memcpy(&bytes[i * count], &pixels[i], count);
    }
    const std::uint8_t* first = bytes.empty() ? &pixels[0].r : bytes.data();
    const std::uint8_t* topRow = first + static_cast<std::size_t>(size.y - 1) * size.x * count;
    // Starting at the top row with a negative stride makes the writer walk down through memory, so
    // the picture comes out top first without being turned over.
    stbi_write_png_to_func(append, &png, size.x, size.y, count, topRow, -size.x * count);
    return png;
}

Pixel Texture::GetPixel(Vec2i at) const {
    at = glm::clamp(at, Vec2i(0), size - 1);
    return pixels[at.y * size.x + at.x];
}

void Texture::SetPixels(Vec2i corner, Vec2i blockSize, std::span<const Pixel> block) {
    if (std::ssize(block) < blockSize.x * blockSize.y) throw std::invalid_argument("Too few pixels for the block");
    const Vec2i from = glm::max(corner, 0);
    const Vec2i to = glm::min(corner + blockSize, size);
    if (from.x >= to.x || from.y >= to.y) return;

    for (int y = from.y; y < to.y; ++y) {
        // Skips what was clipped off: for a block 5 wide at corner (-2, -1), the row for y = 0
        // starts at index 1 * 5 + 0 + 2 = 7.
        const Pixel* row = &block[(y - corner.y) * blockSize.x + from.x - corner.x];
        std::copy_n(row, to.x - from.x, &pixels[y * size.x + from.x]);
    }
    // One range covers all changes, so writing rows 2 and 90 also uploads those between them.
    staleRows = {std::min(staleRows.x, from.y), std::max(staleRows.y, to.y)};
}

std::vector<Pixel> Texture::GetPixels(Vec2i corner, Vec2i blockSize) const {
    blockSize = glm::max(blockSize, 0);
    std::vector<Pixel> block(static_cast<std::size_t>(blockSize.x) * blockSize.y);
    const Vec2i from = glm::max(corner, 0);
    const Vec2i to = glm::min(corner + blockSize, size);
    // Rows out of reach leave the loop nothing to do, but columns out of reach would still form
    // indexes outside the arrays.
    if (from.x >= to.x) return block;
    for (int y = from.y; y < to.y; ++y) {
        std::copy_n(&pixels[y * size.x + from.x], to.x - from.x,
                    &block[(y - corner.y) * blockSize.x + from.x - corner.x]);
    }
    return block;
}

std::shared_ptr<Texture> Texture::Resized(Vec2i newSize) const {
    auto result = std::make_shared<Texture>(newSize);
    // Uses the result's own size, which the constructor may have raised to 1. Naming the alpha
    // channel makes the filter weight colours by alpha, so that clear pixels do not tint the
    // edges.
    stbir_resize_uint8_generic(&pixels[0].r, size.x, size.y, 0, &result->pixels[0].r, result->size.x, result->size.y, 0,
                               kChannels, kAlphaChannel, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return result;
}

std::shared_ptr<Texture> Texture::Cropped(Vec2i corner, Vec2i newSize) const {
    auto result = std::make_shared<Texture>(newSize);
    // Pastes the whole picture shifted by the corner and lets SetPixels clip it; where the crop
    // reaches past the source, the result stays clear.
    result->SetPixels(-corner, size, pixels);
    return result;
}

void Texture::Reinitialize(Vec2i newSize) {
    Texture blank(newSize);
    size = blank.size;
    pixels = std::move(blank.pixels);
    staleRows = blank.staleRows;
    // The image was made for the old size. The filter and the wish for mipmaps stay.
    image.reset();
}

void Texture::EnableMipmaps() {
    if (filter == Filter::Point || mipmapped) return;
    mipmapped = true;
    // Mipmaps are made right after an upload, so one is brought about even if no pixel changed.
    staleRows = {0, size.y};
}

void Texture::SetFilter(Filter newFilter) {
    if (filter == newFilter) return;
    filter = newFilter;
    // Going back to Smooth later does not bring them back; EnableMipmaps has to be called again.
    if (filter == Filter::Point) mipmapped = false;
    // The filter is given to the image when it is created, so a change needs a new one.
    image.reset();
    staleRows = {0, size.y};
}

const gpu::Image& Texture::Uploaded() const {
    if (!image) image = std::make_unique<gpu::Image>(size, filter == Filter::Point);
    if (staleRows.x < staleRows.y) {
        // Works on a copy, since `pixels` must keep its straight alpha.
        std::vector<Pixel> rows(pixels.begin() + staleRows.x * size.x, pixels.begin() + staleRows.y * size.x);
        std::ranges::transform(rows, rows.begin(), Premultiplied);
        image->Write({0, staleRows.x}, {size.x, staleRows.y - staleRows.x}, rows.data());
        if (mipmapped) image->MakeMipmaps();
        // An empty range turned inside out, so that the next min and max in SetPixels take exactly
        // the rows written; {0, 0} would drag in all rows from 0.
        staleRows = {size.y, 0};
    }
    return *image;
}

}  // namespace engine
