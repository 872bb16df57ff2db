/*
 * Makes sprites in two ways: from a baked file, of which just the header is read here, or around a
 * texture. Either way the bounds end up in world units with the pivot at the origin.
 */
#include "platform/render/sprite.h"

#include <fstream>

#include "platform/assets/content.h"
#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::LoadAsset(const std::string& name) {
    if (!files::StaysInside(name)) return nullptr;
    auto sprite = std::make_unique<Sprite>();
    sprite->file = Content::BakedPath("art/" + name + ".sprite");
    std::ifstream stream(sprite->file, std::ios::binary);
    if (!stream) return nullptr;

    SpriteFileHeader& header = sprite->header;
    if (!stream.read(reinterpret_cast<char*>(&header), sizeof header) || header.version != SpriteFileHeader::kVersion) {
        LogError(sprite->file + ": not a baked sprite of this version");
        return nullptr;
    }
    sprite->bounds = {{header.bounds[0], header.bounds[1]}, {header.bounds[2], header.bounds[3]}};
    sprite->border = {header.border[0], header.border[1], header.border[2], header.border[3]};
    return sprite;
}

std::unique_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_unique<Sprite>();
    const Vec2 size = Vec2(texture->Size()) / pixelsPerUnit;
    // A texture of 200 by 100 at 100 pixels per unit, with its pivot at (0.5, 0.5), gets bounds
    // from (-1, -0.5) to (1, 0.5).
    sprite->bounds = {-pivot * size, (1.0f - pivot) * size};
    sprite->pixelsPerUnit = pixelsPerUnit;
    // Photos and portraits are mostly shown far smaller than they were taken.
    texture->EnableMipmaps();
    // Moved last, since the size and the mipmaps above still go through it.
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace engine
