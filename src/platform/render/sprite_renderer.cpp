/*
 * Places a sprite in the world, tells whether it covers its whole bounds, and hands it to the
 * batcher. UnflippedArea is the common ground: LocalBounds mirrors that area, while Draw passes it
 * on as it is for sliced and tiled sprites and mirrors the matrix instead.
 */
#include "platform/render/sprite_renderer.h"

#include "platform/render/batcher.h"
#include "platform/render/material.h"

namespace engine {

ENGINE_REGISTER(SpriteRenderer);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("color", &SpriteRenderer::color);
    type.Field("flipX", &SpriteRenderer::flipX);
    type.Field("flipY", &SpriteRenderer::flipY);
    type.Field("drawMode", &SpriteRenderer::drawMode);
    type.Field("size", &SpriteRenderer::size);
    type.Shorthand("sprite");
}

void SpriteRenderer::SetOwnedSprite(std::shared_ptr<Sprite> newSprite) {
    // The sprite owned before may die here, so the reference to it is replaced at once.
    ownedSprite = std::move(newSprite);
    sprite = ownedSprite.get();
}

Vec2 SpriteRenderer::Size() const { return size.value_or(sprite ? sprite->Bounds().Size() : Vec2(0)); }

Rect SpriteRenderer::UnflippedArea() const {
    const Sprite* shown = sprite;
    if (!shown) return {};
    const Rect& bounds = shown->Bounds();
    if (drawMode == DrawMode::Simple || !size) return bounds;
    // Scaling both corners keeps the pivot's relative place: bounds from (-1, 0) to (1, 1) at size
    // (4, 3) become (-2, 0) to (2, 3).
    const Vec2 stretch = *size / bounds.Size();
    return {bounds.min * stretch, bounds.max * stretch};
}

Rect SpriteRenderer::LocalBounds() const {
    const Rect area = UnflippedArea();
    const Vec2 a = area.min * FlipSigns();
    const Vec2 b = area.max * FlipSigns();
    // A flip changes which corner is the lower one: x from -1 to 3 turns into 1 and -3, so the two
    // are sorted again.
    return {glm::min(a, b), glm::max(a, b)};
}

Rect SpriteRenderer::Bounds() const { return LocalBounds().Transformed(GetEntity().WorldMatrix()); }

bool SpriteRenderer::FillsItsBounds() const {
    if (!sprite || !sprite->IsOpaque() || drawMode != DrawMode::Simple || color.a < 1 ||
        GetMaskInteraction() != MaskInteraction::None) {
        return false;
    }
    const Material* material = GetMaterial();
    // One height can stand for all in the tint, as materials that vary with it are ruled out
    // first.
    if (material && (material->VariesWithHeight() || material->TintAt(1).a < 1)) return false;
    // Turned, the picture fills less than the rectangle around it.
    const Mat4& matrix = GetEntity().WorldMatrix();
    return matrix[0].y == 0 && matrix[1].x == 0;
}

void SpriteRenderer::Draw(Batcher& batcher) const {
    if (!sprite || color.a <= 0) return;
    Mat4 matrix = GetEntity().WorldMatrix();
    // Negating the x and y columns mirrors the sprite around its pivot.
    matrix[0] *= FlipSigns().x;
    matrix[1] *= FlipSigns().y;
    switch (drawMode) {
        case DrawMode::Simple: return batcher.AddSprite(*sprite, matrix, color, GetMaterial());
        case DrawMode::Sliced: return batcher.AddSliced(*sprite, matrix, UnflippedArea(), color, GetMaterial());
        case DrawMode::Tiled: return batcher.AddTiled(*sprite, matrix, UnflippedArea(), color, GetMaterial());
    }
}

}  // namespace engine
