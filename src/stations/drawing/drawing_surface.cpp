#include "stations/drawing/drawing_surface.h"

#include <cmath>
#include <filesystem>

#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"

namespace rozized {

using namespace engine;

namespace {

constexpr std::string_view kFolder = "FreestyleDrawings";

std::shared_ptr<Texture> PointFiltered(std::shared_ptr<Texture> texture) {
    texture->SetFilter(Texture::Filter::Point);
    return texture;
}

/// Halves go to the even neighbour, so that a stamp between two pixels does not always lean the same way.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

bool SameDrawingColor(Color first, Color second) {
    const Vec4 difference = Vec4(first.r, first.g, first.b, first.a) - Vec4(second.r, second.g, second.b, second.a);
    return glm::dot(difference, difference) < 9.9999994e-11f;
}

void DrawingSurface::Clear(Vec2i size) { texture = PointFiltered(std::make_shared<Texture>(size)); }

void DrawingSurface::Erase() {
    if (!texture) return;
    const std::vector<Pixel> blank(texture->Pixels().size());
    texture->SetPixels({0, 0}, texture->Size(), blank);
}

void DrawingSurface::ShowOn(SpriteRenderer& renderer, float pixelsPerUnit) const {
    if (texture) renderer.SetOwnedSprite(Sprite::Create(texture, {0.5f, 0.5f}, pixelsPerUnit));
}

Vec2 DrawingSurface::WorldToUV(const SpriteRenderer& renderer, Vec2 world) {
    const Sprite* sprite = renderer.GetSprite();
    if (!sprite) return {};
    const Vec2 local = renderer.GetEntity().InverseTransformPoint({world, 0});
    const Rect& bounds = sprite->Bounds();
    return (local - bounds.min) / bounds.Size();
}

Vec2 DrawingSurface::WorldToPixels(const SpriteRenderer& renderer, Vec2 length) const {
    if (!texture) return {};
    const Vec2 worldSize = glm::max(renderer.Bounds().Size(), Vec2(1e-6f));
    return length / worldSize * Vec2(texture->Size());
}

bool DrawingSurface::DrawCircle(Vec2 uv, float radius, Color color) {
    const int r = static_cast<int>(std::ceil(radius));
    return DrawBlock(uv, {r, r}, color, true);
}

bool DrawingSurface::DrawBox(Vec2 uv, Vec2 size, Color color) {
    return DrawBlock(uv, {static_cast<int>(std::ceil(size.x / 2)), static_cast<int>(std::ceil(size.y / 2))}, color,
                     false);
}

bool DrawingSurface::DrawBlock(Vec2 uv, Vec2i half, Color color, bool round) {
    if (!texture) {
        LogError("Canvas texture is not initialized.");
        return false;
    }
    // The texture's own size counts, whatever size its owner asked for.
    const Vec2i size = texture->Size();
    const Vec2i centre{RoundHalfToEven(uv.x * size.x), RoundHalfToEven(uv.y * size.y)};
    const Vec2i from = glm::clamp(centre - half, Vec2i(0), size - 1);
    const Vec2i to = glm::clamp(centre + half + 1, Vec2i(0), size);
    const Vec2i block = to - from;
    if (block.x <= 0 || block.y <= 0) return false;

    std::vector<Pixel> pixels = texture->GetPixels(from, block);
    const Pixel paint = Pixel::From(color);
    const long long radiusSquared = static_cast<long long>(half.x) * half.x;
    for (int y = 0; y < block.y; ++y) {
        for (int x = 0; x < block.x; ++x) {
            const long long dx = from.x + x - centre.x, dy = from.y + y - centre.y;
            if (!round || dx * dx + dy * dy <= radiusSquared) pixels[y * block.x + x] = paint;
        }
    }
    texture->SetPixels(from, block, pixels);
    return true;
}

void DrawingSurface::StampAlong(Vec2 from, Vec2 to, const std::function<void(Vec2)>& stamp) {
    const int steps = static_cast<int>(std::ceil(glm::distance(from, to) * kStampsPerUnit));
    if (steps <= 0) return stamp(to);
    for (int i = 0; i <= steps; ++i) stamp(glm::mix(from, to, Clamp01(static_cast<float>(i) / steps)));
}

std::string DrawingSurface::FilePath(std::string_view itemId) {
    if (itemId.empty() || itemId.find_first_of("/\\") != std::string_view::npos || !files::StaysInside(itemId)) {
        return {};
    }
    return fmt::format("{}/{}/{}.png", Application::PersistentDataPath(), kFolder, itemId);
}

bool DrawingSurface::Save(std::string_view itemId) const {
    const std::string path = FilePath(itemId);
    if (!texture || path.empty()) return false;
    try {
        // On the disk, file and folder, before the record of the item that it belongs to can go in.
        files::WriteAtomically(path, texture->ToPng(), files::Flush::ToDisk);
        return true;
    } catch (const files::Error& error) {
        LogError(fmt::format("The drawing could not be saved: {}", error.what()));
        return false;
    }
}

DrawingSurface::LoadResult DrawingSurface::Load(std::string_view itemId, Vec2i size) {
    Clear(size);
    const std::string path = FilePath(itemId);
    std::error_code unknown;
    const std::filesystem::file_type kind =
        path.empty() ? std::filesystem::file_type::not_found : std::filesystem::status(path, unknown).type();
    if (kind == std::filesystem::file_type::not_found || kind == std::filesystem::file_type::none) {
        return LoadResult::Missing;
    }
    // A pipe or a device in the place of the file is not read, since it might never end; it is kept aside too.
    const std::optional<std::string> bytes =
        kind == std::filesystem::file_type::regular ? files::Read(path) : std::nullopt;
    std::shared_ptr<Texture> picture = bytes ? Texture::FromPng(*bytes) : nullptr;
    if (!picture) {
        // Kept aside, so that the next save does not write over what someone may still recover.
        LogWarning(fmt::format("The drawing {} cannot be read, and starts blank", path));
        try {
            files::Rename(path, path + ".unreadable");
        } catch (const files::Error& error) {
            LogWarning(error.what());
        }
        return LoadResult::Unreadable;
    }
    // A drawing of another size is scaled to this surface, so that the canvas or board keeps its size on the screen.
    if (picture->Size() != texture->Size()) picture = picture->Resized(texture->Size());
    texture->SetPixels({0, 0}, texture->Size(), picture->Pixels());
    return LoadResult::Loaded;
}

void DrawingSurface::Delete(std::string_view itemId) {
    const std::string path = FilePath(itemId);
    if (path.empty()) return;
    try {
        files::Remove(path);
    } catch (const files::Error& error) {
        LogError(fmt::format("The drawing could not be deleted: {}", error.what()));
    }
}

}  // namespace rozized
