/*
 * Turns an SVG drawing into the bytes of a sprite file: a header, then the same picture at
 * successively halved sizes, each compressed on its own. RasterizeSprite parses the text, takes
 * bounds and border from it, and passes each size through Draw, IsOpaque and Compress. The header
 * is filled in last, once offsets and lengths are known. Objects of the C libraries are held in
 * Handle, so an exception on the way releases them too.
 */
#include "rasterize.h"

#include <librsvg/rsvg.h>
#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/render/sprite_file.h"

namespace bake {
namespace {

using engine::SpriteFileHeader;

/// A drawing that would be larger than this at a pixel to the drawing unit starts at half that.
constexpr double kLargestSharpArea = 2048 * 2048;
// Longest side in pixels, tested after the starting scale: a drawing 32768 by 200 starts at half
// and just passes, while one 20000 by 1 starts at full size and is refused.
constexpr double kLargestSide = 16384;
constexpr int kCompression = 3;

template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

// Takes ownership of the error, which may be null, and passes on only the first line of its
// message.
[[noreturn]] void Fail(GError* error) {
    const Handle<GError, g_error_free> owned(error);
    const std::string message = owned ? owned->message : "cannot be drawn";
    throw std::runtime_error(message.substr(0, message.find('\n')));
}

/// `data-border="all"` or `"left bottom right top"`, in drawing units.
std::array<float, 4> ReadBorder(std::string_view svg) {
    constexpr std::string_view kAttribute = "data-border=\"";
    const std::size_t start = svg.find(kAttribute);
    if (start == std::string_view::npos) return {};

    std::istringstream text{std::string(svg.substr(start + kAttribute.size()))};
    std::vector<float> widths;
    // Reading stops at the first thing that is not a number, normally the closing quote. An empty
    // attribute leaves no widths and is refused below, unlike a missing one, which means no
    // border.
    for (float width = 0; text >> width;) widths.push_back(width / SpriteFileHeader::kDrawingUnitsPerUnit);
    if (widths.size() == 1) return {widths[0], widths[0], widths[0], widths[0]};
    if (widths.size() != 4) throw std::runtime_error("data-border needs one number or four");
    return {widths[0], widths[1], widths[2], widths[3]};
}

/// `opacity` has a shape drawn on a layer as large as the whole picture, which for a backdrop takes a tenth of a second
/// each time. On a shape without an outline, the opacity of its paint looks the same.
std::string WithPaintOpacity(std::string_view svg) {
    // Compiled once. A tag that already has an attribute ending in -opacity is passed over, so
    // none is written twice; otherwise opacity="0.5" becomes fill-opacity="0.5"
    // stroke-opacity="0.5".
    static const Handle<GRegex, g_regex_unref> shapeOpacity(
        g_regex_new(R"((<(?:rect|circle|ellipse|path|polygon)\b(?![^>]*-opacity)[^>]*\s)opacity=("[^"]*"))",
                    GRegexCompileFlags(), GRegexMatchFlags(), nullptr));
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the length is passed with it.
    const Handle<char, g_free> changed(g_regex_replace(shapeOpacity.get(), svg.data(), std::ssize(svg), 0,
                                                       R"(\1fill-opacity=\2 stroke-opacity=\2)", GRegexMatchFlags(),
                                                       nullptr));
    return changed ? changed.get() : std::string(svg);
}

Handle<RsvgHandle, g_object_unref> Parse(std::string_view svg) {
    GError* error = nullptr;
    RsvgHandle* drawing = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!drawing) Fail(error);
    return Handle<RsvgHandle, g_object_unref>(drawing);
}

/// Premultiplied RGBA, bottom row first.
std::vector<std::uint8_t> Draw(RsvgHandle& drawing, const RsvgRectangle& view, int width, int height) {
    // Cairo draws straight into this buffer, so it must outlive the surface. Zeros are
    // transparent, and four bytes a pixel leave no padding between rows.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    const Handle<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(pixels.data(), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Handle<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    // Sizes were rounded up, so the picture is stretched to fill them: a view 101 wide on 51
    // pixels is scaled by 51/101, not by half.
    cairo_scale(canvas.get(), width / view.width, height / view.height);

    const RsvgRectangle viewport{0, 0, view.width, view.height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(&drawing, canvas.get(), &viewport, &error)) Fail(error);
    cairo_surface_flush(surface.get());
    // Cairo keeps a pixel as a native 32-bit word, blue first in memory on a little-endian
    // machine; swapping red and blue gives RGBA.
    for (std::size_t i = 0; i < pixels.size(); i += 4) std::swap(pixels[i], pixels[i + 2]);
    const auto row = [&](int y) { return pixels.begin() + static_cast<std::ptrdiff_t>(y) * width * 4; };
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    return pixels;
}

bool IsOpaque(const std::vector<std::uint8_t>& pixels) {
    // Smoothing leaves the outermost pixels of a filled canvas a trifle short of full.
    constexpr int kNearlyFull = 250;
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] < kNearlyFull) return false;
    }
    return true;
}

std::string Compress(const std::vector<std::uint8_t>& pixels) {
    std::string packed(ZSTD_compressBound(pixels.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), pixels.data(), pixels.size(), kCompression));
    return packed;
}

}  // namespace

std::string RasterizeSprite(std::string_view svg) {
    auto drawing = Parse(svg);
    gboolean hasView = false;
    RsvgRectangle view{};
    rsvg_handle_get_intrinsic_dimensions(drawing.get(), nullptr, nullptr, nullptr, nullptr, &hasView, &view);
    if (!hasView || view.width <= 0 || view.height <= 0) throw std::runtime_error("needs a viewBox");

    SpriteFileHeader header;
    const auto units = [](double length) {
        return static_cast<float>(length / SpriteFileHeader::kDrawingUnitsPerUnit);
    };
    // Drawings count y downwards and sprites upwards, so y changes sign and the edges trade
    // places: a view from y 10 with height 20 has its bottom at -30 and its top at -10, before the
    // division.
    header.bounds = {units(view.x), units(-view.y - view.height), units(view.x + view.width), units(-view.y)};
    header.border = ReadBorder(svg);
    header.opaque = true;

    const bool isBackdrop = view.width * view.height > kLargestSharpArea;
    if (isBackdrop) drawing = Parse(WithPaintOpacity(svg));
    double scale = isBackdrop ? 0.5 : 1;
    if (std::max(view.width, view.height) * scale > kLargestSide) throw std::runtime_error("is too large");
    // Room for the header comes first, so that offsets count from the start of the file.
    std::string file(sizeof header, '\0');
    for (SpriteFileHeader::Level& level : header.levels) {
        // Rounding up keeps at least one pixel however small the scale: 5 units at a quarter give
        // 2.
        level.width = static_cast<int>(std::ceil(view.width * scale));
        level.height = static_cast<int>(std::ceil(view.height * scale));
        const std::vector<std::uint8_t> pixels = Draw(*drawing, view, level.width, level.height);
        header.opaque = header.opaque && IsOpaque(pixels);
        level.offset = static_cast<std::uint32_t>(file.size());
        file += Compress(pixels);
        level.length = static_cast<std::uint32_t>(file.size()) - level.offset;
        scale /= 2;
    }
    std::memcpy(file.data(), &header, sizeof header);
    return file;
}

}  // namespace bake
