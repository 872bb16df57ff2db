#pragma once

#include "platform/render/sorting.h"
#include "platform/render/sprite.h"

namespace engine {

class Batcher;

/// An unseen shape inside or outside which renderers with a mask interaction show. In a sorting group it acts only on
/// what is inside that group; where several masks act, their shapes add up.
class SpriteMask : public Sortable {
public:
    static void Describe(Type<SpriteMask>& type);
    /// The enabled masks that act on the renderer.
    static std::vector<const SpriteMask*> ActingOn(const Sortable& renderer);

    Sprite* GetSprite() const { return sprite; }
    void SetSprite(Sprite* newSprite) { sprite = newSprite; }
    void DrawShape(Batcher& batcher) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Sprite> sprite;
    /// Without a sprite, the shape is a rectangle of this size around the entity.
    Vec2 size{0};
};

}  // namespace engine
