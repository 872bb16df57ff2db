#pragma once

#include <functional>
#include <memory>

#include "platform/engine.h"

namespace engine {
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace rozized {

/// The pixels of a free drawing, as the easel's canvas and the smartboard keep them: a point-filtered texture that
/// stamps write into, shown through a sprite, and kept in a PNG file named after the item.
class DrawingSurface {
public:
    /// A stroke is drawn as stamps this many to a world unit of travel.
    static constexpr float kStampsPerUnit = 20;

    enum class LoadResult { Loaded, Missing, Unreadable };

    /// A new, clear texture of that size.
    void Clear(engine::Vec2i size);
    /// Every pixel clear again, at the same size.
    void Erase();
    bool HasTexture() const { return texture != nullptr; }
    engine::Texture* GetTexture() const { return texture.get(); }
    /// A sprite over the whole texture, pivot in the middle, for the renderer to show.
    void ShowOn(engine::SpriteRenderer& renderer, float pixelsPerUnit) const;

    /// From 0 to 1 across the renderer's sprite; not clamped.
    static engine::Vec2 WorldToUV(const engine::SpriteRenderer& renderer, engine::Vec2 world);
    /// A world length along x (or y) in pixels of the texture that the renderer shows.
    engine::Vec2 WorldToPixels(const engine::SpriteRenderer& renderer, engine::Vec2 length) const;

    /// Replaces the pixels within the radius of the centre. False when nothing was drawn.
    bool DrawCircle(engine::Vec2 uv, float radius, engine::Color color);
    /// Replaces a block of that size in pixels around the centre.
    bool DrawBox(engine::Vec2 uv, engine::Vec2 size, engine::Color color);

    /// Calls the stamp at even steps from one centre to the other, both ends included.
    static void StampAlong(engine::Vec2 from, engine::Vec2 to, const std::function<void(engine::Vec2)>& stamp);

    /// Empty for an id that could leave the drawings folder.
    static std::string FilePath(std::string_view itemId);
    /// Logs a failure, and keeps the pixels either way.
    bool Save(std::string_view itemId) const;
    /// A picture of another size is fitted into `size`. An unreadable one is logged and gives a clear texture.
    LoadResult Load(std::string_view itemId, engine::Vec2i size);
    static void Delete(std::string_view itemId);

private:
    bool DrawBlock(engine::Vec2 uv, engine::Vec2i halfSize, engine::Color color, bool round);

    std::shared_ptr<engine::Texture> texture;
};

/// Colours count as one when they are this close, as the drawing tools compare them.
bool SameDrawingColor(engine::Color first, engine::Color second);

}  // namespace rozized
