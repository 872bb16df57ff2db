#include "platform/render/gpu/atlas.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "platform/core/log.h"
#include "platform/scene/scenes.h"

namespace engine {
namespace {

constexpr int kPageWidth = 4096;
/// The driver holds every row of a page, filled or not. What one screen of a location shows fits in the first; a
/// full page makes way for the next, larger one, and a change of scene goes back to the first.
constexpr std::array kPageHeights{1280, 2048, 4096};
constexpr int kRowsPerUpload = 32;
constexpr int kLargestPackedArea = 1024 * 768;
constexpr int kLongestPackedSide = 2046;

bool IsLarge(const SpriteFileHeader::Level& level) {
    return level.width * level.height > kLargestPackedArea || std::max(level.width, level.height) >= kLongestPackedSide;
}

/// The page that follows one of `height`; the first page after none.
std::unique_ptr<gpu::Image> PageAfter(int height) {
    return std::make_unique<gpu::Image>(Vec2i(kPageWidth, *std::ranges::upper_bound(kPageHeights, height)));
}

/// Unpacks a level row by row, so that a backdrop never lies in memory twice.
class LevelReader {
public:
    LevelReader(const std::string& file, const SpriteFileHeader::Level& level) : width(level.width) {
        std::ifstream stream(file, std::ios::binary);
        packed.resize(level.length);
        stream.seekg(level.offset).read(packed.data(), level.length);
        input = {packed.data(), static_cast<std::size_t>(stream.gcount()), 0};
        ZSTD_DCtx_reset(&Unpacker(), ZSTD_reset_session_only);
    }

    /// Empty when the file is damaged; valid until the next call.
    std::span<const Pixel> NextRows(int count) {
        rows.resize(static_cast<std::size_t>(width) * count);
        ZSTD_outBuffer output{rows.data(), rows.size() * sizeof(Pixel), 0};
        if (ZSTD_isError(ZSTD_decompressStream(&Unpacker(), &output, &input)) || output.pos < output.size) return {};
        return rows;
    }

private:
    static ZSTD_DCtx& Unpacker() {
        static const std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> unpacker(ZSTD_createDCtx(), ZSTD_freeDCtx);
        return *unpacker;
    }

    int width;
    std::string packed;
    ZSTD_inBuffer input{};
    std::vector<Pixel> rows;
};

Atlas::Region Damaged(const std::string& file) {
    LogError(file + ": the picture is damaged");
    return {};
}

/// Reaches half a pixel past the paint, as filtering does.
Rect PaintedPart(Vec2i size, std::span<const Pixel> pixels) {
    Vec2i first = size, last(0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (pixels[y * size.x + x].a == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (first == size) return {};
    return {glm::max((Vec2(first) - 0.5f) / Vec2(size), 0.0f), glm::min((Vec2(last) + 1.5f) / Vec2(size), 1.0f)};
}

/// Cuts the painted part into bands of rows, each cut down to the runs of columns that its filtered pixels reach, so
/// that the clear holes of a picture, as between a table's legs, are not filled; nothing when that saves little.
std::vector<Rect> PaintedPieces(Vec2i size, std::span<const Pixel> pixels, const Rect& whole) {
    constexpr int kBands = 8;
    // Narrower gaps are filled rather than cost a quad of their own.
    const int smallestGap = std::max(4, size.x / 16);
    // A small picture costs more in quads than it saves in pixels.
    constexpr int kSmallest = 128 * 128;
    if (whole.min.x >= whole.max.x || size.x * size.y < kSmallest) return {};
    const float bottom = whole.min.y * size.y;
    const float top = whole.max.y * size.y;
    std::vector<Rect> pieces;
    double kept = 0;
    std::vector<bool> reached(static_cast<std::size_t>(size.x));
    for (int band = 0; band < kBands; ++band) {
        const float low = band == 0 ? bottom : std::round(bottom + (top - bottom) * band / kBands);
        const float high = band == kBands - 1 ? top : std::round(bottom + (top - bottom) * (band + 1) / kBands);
        if (low >= high) continue;
        // A filtered pixel in the band reads the rows around its middle.
        const int firstRow = Clamp(static_cast<int>(std::floor(low - 0.5f)), 0, size.y - 1);
        const int lastRow = Clamp(static_cast<int>(std::floor(high - 0.5f)) + 1, 0, size.y - 1);
        std::fill(reached.begin(), reached.end(), false);
        for (int y = firstRow; y <= lastRow; ++y) {
            for (int x = 0; x < size.x; ++x) {
                if (pixels[y * size.x + x].a != 0) reached[x] = true;
            }
        }
        std::optional<Vec2i> run;
        const auto close = [&] {
            const float left = std::max((run->x - 0.5f) / size.x, 0.0f);
            const float right = std::min((run->y + 1.5f) / size.x, 1.0f);
            pieces.push_back({{left, low / size.y}, {right, high / size.y}});
            kept += double(right - left) * (high - low) / size.y;
        };
        for (int x = 0; x < size.x; ++x) {
            if (!reached[x]) continue;
            if (run && x - run->y - 1 >= smallestGap) {
                close();
                run.reset();
            }
            if (!run) run = Vec2i(x, x);
            run->y = x;
        }
        if (run) close();
    }
    const double wholeArea = double(whole.Size().x) * whole.Size().y;
    if (kept > 0.8 * wholeArea) return {};
    return pieces;
}

/// Repeats the outermost pixels once more, so that filtering never reaches a neighbour on the page.
std::vector<Pixel> WithGutter(Vec2i size, std::span<const Pixel> pixels) {
    std::vector<Pixel> padded;
    padded.reserve(static_cast<std::size_t>(size.x + 2) * (size.y + 2));
    for (int y = -1; y <= size.y; ++y) {
        const std::span row = pixels.subspan(Clamp(y, 0, size.y - 1) * size.x, size.x);
        padded.push_back(row.front());
        padded.insert(padded.end(), row.begin(), row.end());
        padded.push_back(row.back());
    }
    return padded;
}

}  // namespace

Atlas& Atlas::Shared() {
    static Atlas atlas;
    return atlas;
}

Atlas::Atlas() : maxImageSize(gpu::MaxImageSize()), page(PageAfter(0)), packerNodes(kPageWidth) {
    Clear();
    // Raised once the next scene is there, before it is built: what its building draws is kept. A page that a
    // crowded scene grew goes back to the first size with that scene.
    Scenes::OnUnloaded.Add(Owner::Process(), [this](Scene& scene) {
        ReleaseScene(scene.Name());
        if (page->Size().y > kPageHeights.front()) {
            page = PageAfter(0);
            return Clear();
        }
        MakeRoomFor(Scenes::Active().Name());
    });
}

void Atlas::Clear() {
    regions.clear();
    holdsEarlierScenes = false;
    packedArea = 0;
    largeImages.clear();
    stbrp_init_target(&packer, page->Size().x, page->Size().y, packerNodes.data(), kPageWidth);
    const Pixel whitePixel = Pixel::From(Color::White());
    white = *Pack({1, 1}, {&whitePixel, 1});
}

void Atlas::ReleaseScene(const std::string& scene) {
    std::erase_if(regions, [this](const auto& entry) { return entry.second.region.image != page->Id(); });
    largeImages.clear();
    holdsEarlierScenes = true;
    sceneNeeds[scene] = drawn;
}

void Atlas::MakeRoomFor(const std::string& scene) {
    drawn.clear();
    ++sceneLoads;
    const auto need = sceneNeeds.find(scene);
    if (need == sceneNeeds.end()) return Clear();
    long missing = 0;
    for (const Level* level : need->second) {
        if (!regions.contains(level)) missing += static_cast<long>(level->width + 2) * (level->height + 2);
    }
    // Packing leaves gaps, so a tenth of the page is never counted on.
    if (missing > static_cast<long>(page->Size().x) * page->Size().y * 9 / 10 - packedArea) Clear();
}

Atlas::Region Atlas::Find(const Sprite& sprite, float pixelsPerUnit, const std::function<void()>& beforeEviction) {
    const Level& level = ChooseLevel(sprite, pixelsPerUnit);
    if (const auto found = regions.find(&level); found != regions.end()) {
        Placed& placed = found->second;
        if (placed.shown != sceneLoads && placed.region.image == page->Id()) drawn.push_back(&level);
        placed.shown = sceneLoads;
        return placed.region;
    }
    const Region region = Load(sprite, level, beforeEviction);
    if (region.image == page->Id()) drawn.push_back(&level);
    regions[&level] = {region, sceneLoads};
    return region;
}

const Atlas::Level& Atlas::ChooseLevel(const Sprite& sprite, float pixelsPerUnit) const {
    const auto& levels = sprite.header.levels;
    // Filtering softens a picture that is drawn pixel for pixel. Outlines show that; backdrops do not, and cost most.
    const float surplus = IsLarge(levels[1]) ? 0.9f : 1.1f;
    const float wantedWidth = sprite.Bounds().Size().x * pixelsPerUnit * surplus;
    std::size_t index = levels.size() - 1;
    while (index > 0 && levels[index].width < wantedWidth &&
           std::max(levels[index - 1].width, levels[index - 1].height) <= maxImageSize) {
        --index;
    }
    return levels[index];
}

Atlas::Region Atlas::Load(const Sprite& sprite, const Level& level, const std::function<void()>& beforeEviction) {
    LevelReader reader(sprite.file, level);
    const Vec2i size(level.width, level.height);
    if (IsLarge(level)) {
        gpu::Image& image = *largeImages.emplace_back(std::make_unique<gpu::Image>(size));
        for (int y = 0; y < size.y; y += kRowsPerUpload) {
            const int count = std::min(kRowsPerUpload, size.y - y);
            const std::span rows = reader.NextRows(count);
            if (rows.empty()) return Damaged(sprite.file);
            image.Write({0, y}, {size.x, count}, rows.data());
        }
        return {image.Id(), {{0, 0}, {1, 1}}, sprite.header.opaque != 0};
    }

    const std::span pixels = reader.NextRows(size.y);
    if (pixels.empty()) return Damaged(sprite.file);
    auto known = paintedParts.find(&level);
    if (known == paintedParts.end()) {
        const Rect whole = PaintedPart(size, pixels);
        known = paintedParts.emplace(&level, Painted{whole, PaintedPieces(size, pixels, whole)}).first;
    }
    const Painted& painted = known->second;
    std::optional<Region> region = Pack(size, pixels);
    if (!region) {
        beforeEviction();
        // Only what one scene needs makes the page grow.
        if (!holdsEarlierScenes && page->Size().y < kPageHeights.back()) page = PageAfter(page->Size().y);
        Clear();
        region = Pack(size, pixels);
    }
    region->painted = painted.whole;
    region->paintedPieces = painted.pieces;
    region->opaque = sprite.header.opaque != 0;
    return *region;
}

std::optional<Atlas::Region> Atlas::Pack(Vec2i size, std::span<const Pixel> pixels) {
    stbrp_rect place{};
    place.w = size.x + 2;
    place.h = size.y + 2;
    if (!stbrp_pack_rects(&packer, &place, 1)) return std::nullopt;
    packedArea += static_cast<long>(place.w) * place.h;

    page->Write({place.x, place.y}, size + 2, WithGutter(size, pixels).data());
    const Vec2 corner(place.x + 1, place.y + 1);
    const Vec2 pageSize = page->Size();
    return Region{page->Id(), {corner / pageSize, (corner + Vec2(size)) / pageSize}};
}

}  // namespace engine
