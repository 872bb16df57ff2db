#pragma once

#include "platform/engine.h"

namespace engine {
class SpriteRenderer;
}

namespace rozized {

class IVisualHolder;

/// A copy of an item's pictures, for a screen or an icon. It is no item, takes no touches and is not saved.
class ItemSpriteRenderersClone : public engine::Component {
public:
    /// Scales it so that its longer side is as long as the longer side of `maxShowSize`.
    ItemSpriteRenderersClone& FitToSize(engine::Vec2 itemSize, engine::Vec2 maxShowSize);
    ItemSpriteRenderersClone& SetScale(float scale);
    /// Never makes a picture more opaque.
    ItemSpriteRenderersClone& SetAlpha(float alpha);
    ItemSpriteRenderersClone& SetAutoDestroyTime(float duration, std::function<void()> onDestroyAction = {});
    /// Stands in for the `itemSize` of FitToSize.
    void SetCustomSize(engine::Vec2 size) { customItemSize = size; }
    /// The callback of SetAutoDestroyTime is then not called.
    void DestroyDuplicateVisual();

private:
    std::optional<engine::Vec2> customItemSize;
    engine::Tween destruction;
};

/// Makes copies of its item's pictures.
class ItemSpriteRenderersOriginal : public engine::Component {
public:
    static void Describe(engine::Type<ItemSpriteRenderersOriginal>& type);

    const std::vector<engine::Ref<engine::SpriteRenderer>>& SpriteRenderers() const { return spriteRenderers; }
    /// `position` is in the world. The copy has a sorting group of its own.
    ItemSpriteRenderersClone& CreateDuplicateVisual(engine::Entity* parent, engine::Vec3 position) const;

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    std::vector<engine::Ref<IVisualHolder>> visualCreatorList;
    engine::Vec2 spawnOffset{0};
    std::optional<engine::Vec2> customItemSize;
};

}  // namespace rozized
