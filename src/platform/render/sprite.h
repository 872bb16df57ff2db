#pragma once

#include <memory>

#include "platform/assets/assets.h"
#include "platform/core/math.h"
#include "platform/render/sprite_file.h"

namespace engine {

class Texture;

/// A picture with a size in the world and a pivot: content/art/<name>.svg, or a texture. Loading one reads only its
/// measures; the pixels are fetched when it is first drawn.
class Sprite : public Asset {
public:
    static std::unique_ptr<Sprite> LoadAsset(const std::string& name);
    /// Shows the whole texture. The pivot runs from (0, 0), bottom left, to (1, 1).
    static std::unique_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);

    /// In world units, with the pivot at the origin.
    const Rect& Bounds() const { return bounds; }
    /// In drawing units, or in the texture's pixels.
    Vec2 PixelSize() const { return bounds.Size() * pixelsPerUnit; }
    /// The slices that do not stretch, in world units: left, bottom, right, top.
    Vec4 Border() const { return border; }
    /// Null for baked art.
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    /// Baked art without a pixel that lets anything through, to its very edges.
    bool IsOpaque() const { return !texture && header.opaque != 0; }

private:
    friend class Atlas;

    Rect bounds;
    Vec4 border{0};
    float pixelsPerUnit = SpriteFileHeader::kDrawingUnitsPerUnit;
    SpriteFileHeader header;
    std::string file;
    std::shared_ptr<Texture> texture;
};

}  // namespace engine
