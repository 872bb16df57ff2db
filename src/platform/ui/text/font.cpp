/*
 * Renders characters with FreeType on first use and packs them into texture pages. Font::GlyphOf
 * asks one cache for the whole process, which keeps a map for each weight; on a miss, Draw renders
 * the glyph and Reserve finds its place. Pages rebuild their mipmaps only when Ready is called
 * after a write, so several new glyphs can share one rebuild.
 */
#include "platform/ui/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <unordered_map>
#include <utility>

#include "platform/assets/content.h"
#include "platform/render/gpu/gpu.h"

namespace engine {
namespace {

constexpr int kPixelSize = 96;
constexpr int kPageSize = GlyphPage::kSize;
/// Clear pixels round each glyph, so that the smaller mipmaps do not mix neighbours.
constexpr int kMargin = 6;

class GlyphCache {
public:
    GlyphCache() {
        FT_Library handle = nullptr;
        if (FT_Init_FreeType(&handle) != 0) throw std::runtime_error("FreeType could not be started");
        library.reset(handle);
        faces = {Open("fonts/Quicksand-Medium.ttf"), Open("fonts/Quicksand-Bold.ttf")};
    }

    const Glyph& Get(char32_t code, bool bold) {
        // The empty entry goes in first and stays for control characters and failed glyphs, so
        // neither is tried again. References into the map survive its growth, so those handed out
        // remain valid.
        const auto [entry, isNew] = glyphs[bold].try_emplace(code);
        if (isNew && code >= ' ') entry->second = Draw(faces[bold], code);
        return entry->second;
    }

private:
    FT_Face Open(std::string_view name) const {
        const std::string path = Content::BakedPath(name);
        FT_Face face = nullptr;
        if (FT_New_Face(library.get(), path.c_str(), 0, &face) != 0 || FT_Set_Pixel_Sizes(face, 0, kPixelSize) != 0) {
            throw std::runtime_error("Cannot read the font " + path);
        }
        return face;
    }

    Glyph Draw(FT_Face face, char32_t code) {
        if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
        const FT_GlyphSlotRec& slot = *face->glyph;
        Glyph glyph;
        // FreeType counts advances in 64ths of a pixel: 3072 is 48 pixels, or 0.5 at a font size
        // of 1.
        glyph.advance = static_cast<float>(slot.advance.x) / 64 / kPixelSize;
        const Vec2i size(slot.bitmap.width, slot.bitmap.rows);
        // A space ends here: it has an advance but no page, and so is not visible.
        if (size.x == 0 || size.y == 0) return glyph;

        // Bottom row first, as the page has them.
        std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x) * size.y);
        for (int y = 0; y < size.y; ++y) {
            // The bitmap is read from its last row up. Rows lie `pitch` bytes apart, which can be
            // more than the width, so each is copied separately.
            const unsigned char* row = slot.bitmap.buffer + (size.y - 1 - y) * slot.bitmap.pitch;
            std::copy_n(row, size.x, &coverage[static_cast<std::size_t>(y) * size.x]);
        }
        // Must come before pages.back() is used, because Reserve may add a page. The margin is
        // reserved on both sides: 40 by 60 takes 52 by 72.
        const Vec2i corner = Reserve(size + 2 * kMargin) + kMargin;
        pages.back()->Write(corner, size, coverage);

        // The quad takes in half the margin, which keeps the edges soft.
        const Vec2 rim(kMargin / 2.0f);
        // bitmap_top is the height of the top edge above the baseline: 50 with 60 rows puts the
        // bottom at -10.
        const Vec2 lowerLeft(slot.bitmap_left, slot.bitmap_top - size.y);
        glyph.box = {(lowerLeft - rim) / Vec2(kPixelSize), (lowerLeft + Vec2(size) + rim) / Vec2(kPixelSize)};
        glyph.uv = {(Vec2(corner) - rim) / Vec2(kPageSize), (Vec2(corner + size) + rim) / Vec2(kPageSize)};
        glyph.page = pages.back().get();
        return glyph;
    }

    /// A free place on the last page, filled row by row.
    Vec2i Reserve(Vec2i size) {
        // At 1000, a width of 52 would pass 1024, so a new row starts above the tallest glyph so
        // far.
        if (cursor.x + size.x > kPageSize) cursor = {0, rowTop};
        if (pages.empty() || cursor.y + size.y > kPageSize) {
            pages.push_back(std::make_unique<GlyphPage>());
            cursor = {0, 0};
            rowTop = 0;
        }
        rowTop = std::max(rowTop, cursor.y + size.y);
        return std::exchange(cursor, {cursor.x + size.x, cursor.y});
    }

    /// Closes the faces along with itself.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    std::array<FT_Face, 2> faces{};
    std::array<std::unordered_map<char32_t, Glyph>, 2> glyphs;
    // Held by pointer, so the page addresses stored in glyphs stay good as the vector grows.
    std::vector<std::unique_ptr<GlyphPage>> pages;
    Vec2i cursor{0};
    int rowTop = 0;
};

}  // namespace

GlyphPage::GlyphPage() : image(std::make_unique<gpu::Image>(Vec2i(kSize), false, gpu::Image::Format::Coverage)) {
    // Glyph writes leave out the margins, which are sampled too, so the whole page has to start at
    // zero.
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(kSize) * kSize);
    image->Write({0, 0}, Vec2i(kSize), clear.data());
}

GlyphPage::~GlyphPage() = default;

void GlyphPage::Write(Vec2i corner, Vec2i size, std::span<const std::uint8_t> coverage) {
    image->Write(corner, size, coverage.data());
    written = true;
}

const gpu::Image& GlyphPage::Ready() const {
    if (std::exchange(written, false)) image->MakeMipmaps();
    return *image;
}

const Glyph& Font::GlyphOf(char32_t code, bool bold) {
    // Never destroyed: its pages would outlive the graphics context.
    [[clang::no_destroy]] static GlyphCache cache;
    return cache.Get(code, bold);
}

}  // namespace engine
