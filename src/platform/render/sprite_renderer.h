#pragma once

#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace engine {

enum class DrawMode { Simple, Sliced, Tiled };

/// Shows a sprite. In content, `SpriteRenderer: food/apple` is short for `{sprite: food/apple}`.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Sprite* GetSprite() const { return sprite; }
    void SetSprite(Sprite* newSprite) { sprite = newSprite; }
    /// For a sprite made at run time: keeps it until the next such call, or the renderer's end.
    void SetOwnedSprite(std::shared_ptr<Sprite> newSprite);

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool flip) { flipX = flip; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool flip) { flipY = flip; }

    DrawMode GetDrawMode() const { return drawMode; }
    void SetDrawMode(DrawMode mode) { drawMode = mode; }
    /// What a sliced or tiled sprite fills, around the same relative pivot; the sprite's own size until it is set.
    Vec2 Size() const;
    void SetSize(Vec2 newSize) { size = newSize; }

    /// Before the entity's transform; a point at the origin without a sprite.
    Rect LocalBounds() const;
    Rect Bounds() const override;
    void Draw(Batcher& batcher) const override;
    bool FillsItsBounds() const override;
    bool HidesWhatIsBehind() const override { return sprite && color.a >= 0.5f; }

private:
    Rect UnflippedArea() const;
    Vec2 FlipSigns() const { return {flipX ? -1 : 1, flipY ? -1 : 1}; }

    Ref<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    std::optional<Vec2> size;
    std::shared_ptr<Sprite> ownedSprite;
};

}  // namespace engine
