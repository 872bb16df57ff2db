/*
 * Resizes textures either by drawing the source onto a render target and reading it back, or by
 * computing the new pixels on several threads. Scale, Point and Bilinear end in Replace, which
 * resizes and refills the same Texture, while GetScaledTexture returns a separate one. Resample
 * does the threading; Point and Bilinear supply the function that picks a pixel.
 */
#include "foundation/textures/texture_scalers.h"

#include <thread>

#include "platform/render/batcher.h"
#include "platform/render/render_target.h"

namespace rozized {

using engine::Pixel;
using engine::Texture;
using engine::Vec2;
using engine::Vec2i;

namespace {

void Replace(Texture& texture, Vec2i size, std::span<const Pixel> pixels) {
    texture.Reinitialize(size);
    texture.SetPixels({0, 0}, size, pixels);
}

/// `sample` gives the pixel for a place in the new picture, and runs on several threads.
template <class Sample>
void Resample(Texture& texture, Vec2i size, Sample sample) {
    // Comes before the allocation, where a negative size would turn into a huge count.
    if (size.x < 1 || size.y < 1) throw std::invalid_argument("A texture needs at least one pixel");
    std::vector<Pixel> pixels(static_cast<std::size_t>(size.x) * size.y);
    const auto fillRows = [&](int start, int end) {
        for (int y = start; y < end; ++y) {
            for (int x = 0; x < size.x; ++x) pixels[static_cast<std::size_t>(y) * size.x + x] = sample(Vec2(x, y));
        }
    };
    // hardware_concurrency may return 0 when the number is unknown. The upper bound of one thread
    // per row keeps slice from becoming 0.
    const int cores = engine::Clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, size.y);
    const int slice = size.y / cores;
    {
        // The threads join when this scope ends, so the pixels are complete before Replace changes
        // the texture that they are sampled from.
        std::vector<std::jthread> workers;
        for (int i = 0; i < cores - 1; ++i) workers.emplace_back(fillRows, i * slice, (i + 1) * slice);
        // The calling thread takes the last band with the rows left over: 10 rows on 4 threads
        // make slices of 2, so it fills rows 6 to 9.
        fillRows((cores - 1) * slice, size.y);
    }
    Replace(texture, size, pixels);
}

}  // namespace

std::shared_ptr<Texture> GPUTextureScaler::GetScaledTexture(Texture& source, int width, int height, FilterMode mode) {
    if (mode == FilterMode::Trilinear) source.EnableMipmaps();
    const engine::RenderTarget target({width, height});
    {
        const engine::Mat4 identity(1);
        engine::Batcher batcher(&target, identity);
        batcher.Clear(engine::Color::Clear());
        batcher.AddQuad(source, engine::Batcher::MakeQuad(identity, {{0, 0}, {width, height}}, {{0, 0}, {1, 1}},
                                                          engine::Color::White()));
    }
    return target.ReadPixels();
}

void GPUTextureScaler::Scale(Texture& texture, int width, int height, FilterMode mode) {
    const auto scaled = GetScaledTexture(texture, width, height, mode);
    Replace(texture, scaled->Size(), scaled->Pixels());
}

void TextureScale::Point(Texture& texture, int newWidth, int newHeight) {
    // Old pixels per new pixel: from 4 wide to 2 the ratio is 2, so new column 1 copies old column
    // 2.
    const Vec2 ratio = Vec2(texture.Size()) / Vec2(newWidth, newHeight);
    Resample(texture, {newWidth, newHeight}, [&](Vec2 at) { return texture.GetPixel(Vec2i(at * ratio)); });
}

void TextureScale::Bilinear(Texture& texture, int newWidth, int newHeight) {
    // The minus 1 keeps corner + 1 inside a source of at least 2 by 2. From 4 wide to 2 the ratio
    // is 1.5, so column 1 blends old columns 1 and 2 half and half.
    const Vec2 ratio = Vec2(texture.Size() - 1) / Vec2(newWidth, newHeight);
    Resample(texture, {newWidth, newHeight}, [&](Vec2 at) {
        const Vec2i corner(at * ratio);
        const Vec2 blend = at * ratio - Vec2(corner);
        const auto row = [&](int y) {
            return engine::Lerp(texture.GetPixel({corner.x, y}).ToColor(),
                                texture.GetPixel({corner.x + 1, y}).ToColor(), blend.x);
        };
        return Pixel::From(engine::Lerp(row(corner.y), row(corner.y + 1), blend.y));
    });
}

}  // namespace rozized
