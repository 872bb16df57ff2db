#include "platform/render/atlas.h"

#include <zstd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <fstream>

#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/scenes.h"

namespace engine {
namespace {

constexpr int kPageWidth = 4096;
/// The driver holds every row of a page, filled or not. What one screen of a location shows fits in the first; what a
/// crowded one shows beyond it goes on further pages, each large enough for the level that did not fit. No height is
/// a power of two: the software renderer filters a page whose sides both are by a path twice as slow.
constexpr int kFirstPageHeight = 1280;
constexpr int kFurtherPageHeight = 640;
constexpr int kPageHeightStep = 128;
/// What a scene has shown since it was loaded stays on its pages up to this many rows in all; past it they start over
/// with what the frame shows, which may take up to the most.
constexpr int kUsualRows = 2560;
constexpr int kMostRows = 3840;
constexpr int kRowsPerUpload = 32;
constexpr int kLargestPackedArea = 1024 * 768;
constexpr int kLongestPackedSide = 2046;

bool IsLarge(const SpriteFileHeader::Level& level) {
    return level.width * level.height > kLargestPackedArea || std::max(level.width, level.height) >= kLongestPackedSide;
}

/// The height of a further page on which a level of `size`, with its gutter, fits.
int FurtherPageHeight(Vec2i size) {
    const int needed = (size.y + 2 + kPageHeightStep - 1) / kPageHeightStep * kPageHeightStep;
    const int height = std::max(kFurtherPageHeight, needed);
    return std::has_single_bit(static_cast<unsigned>(height)) ? height + kPageHeightStep : height;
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

/// Asking for the atlas opens a context, which a shutdown with nothing drawn should not.
bool made = false;

const PhaseHook resetAtShutdown(Phase::Shutdown, [] {
    if (made) Atlas::Shared().Reset();
});

}  // namespace

Atlas& Atlas::Shared() {
    static Atlas atlas;
    made = true;
    return atlas;
}

Atlas::Page::Page(int height) : image(Vec2i(kPageWidth, height)), nodes(kPageWidth) {
    stbrp_init_target(&packer, kPageWidth, height, nodes.data(), kPageWidth);
}

Atlas::Atlas() : maxImageSize(gpu::MaxImageSize()) {
    pages.push_back(std::make_unique<Page>(kFirstPageHeight));
    Clear();
    // Raised once the next scene is there, before it is built: what its building draws is kept. The further pages
    // that a crowded scene took go with that scene.
    Scenes::OnUnloaded.Add(Owner::Process(), [this](Scene& scene) {
        ReleaseScene(scene.Name());
        if (pages.size() > 1) return Clear();
        MakeRoomFor(Scenes::Active().Name());
    });
}

void Atlas::Clear() {
    pages.resize(1);
    Page& first = *pages.front();
    stbrp_init_target(&first.packer, kPageWidth, kFirstPageHeight, first.nodes.data(), kPageWidth);
    first.packedArea = 0;
    regions.clear();
    holdsEarlierScenes = false;
    largeImages.clear();
    const Pixel whitePixel = Pixel::From(Color::White());
    white = *Pack({1, 1}, {&whitePixel, 1});
}

void Atlas::AddPage(Vec2i size) { pages.push_back(std::make_unique<Page>(FurtherPageHeight(size))); }

bool Atlas::OnAPage(const Region& region) const {
    return std::ranges::any_of(pages, [&](const auto& page) { return page->image.Id() == region.image; });
}

int Atlas::Rows() const {
    int rows = 0;
    for (const auto& page : pages) rows += page->image.Size().y;
    return rows;
}

void Atlas::Reset() {
    startedOver = -1;
    drawn.clear();
    sceneNeeds.clear();
    paintedParts.clear();
    Clear();
}

void Atlas::ReleaseScene(const std::string& scene) {
    std::erase_if(regions, [this](const auto& entry) { return !OnAPage(entry.second.region); });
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
    if (missing > static_cast<long>(kPageWidth) * kFirstPageHeight * 9 / 10 - pages.front()->packedArea) Clear();
}

Atlas::Region Atlas::Find(const Sprite& sprite, float pixelsPerUnit, const std::function<void()>& beforeEviction) {
    const Level& level = ChooseLevel(sprite, pixelsPerUnit);
    if (const auto found = regions.find(&level); found != regions.end()) {
        Placed& placed = found->second;
        if (placed.shown != sceneLoads && OnAPage(placed.region)) drawn.push_back(&level);
        placed.shown = sceneLoads;
        return placed.region;
    }
    const Region region = Load(sprite, level, beforeEviction);
    if (OnAPage(region)) drawn.push_back(&level);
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
    if (known == paintedParts.end()) known = paintedParts.emplace(&level, PaintedPart(size, pixels)).first;
    const Rect painted = known->second;
    std::optional<Region> region = Pack(size, pixels);
    // Only what one scene needs takes a further page; what the frame drew so far stays where it is.
    const int mostRows = startedOver == Time::Frame() ? kMostRows : kUsualRows;
    if (!region && !holdsEarlierScenes && Rows() + FurtherPageHeight(size) <= mostRows) {
        AddPage(size);
        region = Pack(size, pixels);
    }
    if (!region) {
        beforeEviction();
        if (!holdsEarlierScenes) startedOver = Time::Frame();
        Clear();
        region = Pack(size, pixels);
    }
    // Taller than the first page holds.
    if (!region) {
        AddPage(size);
        region = Pack(size, pixels);
    }
    region->painted = painted;
    region->opaque = sprite.header.opaque != 0;
    return *region;
}

std::optional<Atlas::Region> Atlas::Pack(Vec2i size, std::span<const Pixel> pixels) {
    stbrp_rect place{};
    place.w = size.x + 2;
    place.h = size.y + 2;
    const auto page =
        std::ranges::find_if(pages, [&](const auto& each) { return stbrp_pack_rects(&each->packer, &place, 1) != 0; });
    if (page == pages.end()) return std::nullopt;
    (*page)->packedArea += static_cast<long>(place.w) * place.h;

    gpu::Image& image = (*page)->image;
    image.Write({place.x, place.y}, size + 2, WithGutter(size, pixels).data());
    const Vec2 corner(place.x + 1, place.y + 1);
    const Vec2 pageSize = image.Size();
    return Region{image.Id(), {corner / pageSize, (corner + Vec2(size)) / pageSize}};
}

}  // namespace engine
