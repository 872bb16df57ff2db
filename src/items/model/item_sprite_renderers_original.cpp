/*
 * Makes a stand-alone picture of an item and lets the caller size, fade and remove it.
 * CreateDuplicateVisual copies sprites under a new root: first the item's own renderers that are
 * shown, then those the visual holders supply. The clone component on that root is what the caller
 * gets back, and its scale, alpha and timer setters return it again so that calls can be chained.
 */
#include "items/model/item_sprite_renderers_original.h"

#include "items/model/visual_holder.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ItemSpriteRenderersOriginal);

namespace {

/// Only the picture: the source's object may carry colliders and more.
SpriteRenderer& CopyPicture(const SpriteRenderer& source, Entity& root) {
    Entity& entity = Entity::Create(source.Name(), &root);
    entity.SetLocalPosition(source.GetEntity().LocalPosition());
    entity.SetLocalScale(source.GetEntity().LocalScale());
    auto& copy = entity.AddComponent<SpriteRenderer>();
    TypeOf<SpriteRenderer>().Copy(&copy, &source, CopyMap());
    return copy;
}

// Climbs from the renderer but stops short of the item, so a hidden part is left out while an item
// that is itself switched off can still be pictured.
bool IsShown(const SpriteRenderer* renderer, const Entity& item) {
    if (!renderer || !renderer->IsEnabled()) return false;
    for (const Entity* each = &renderer->GetEntity(); each && each != &item; each = each->Parent()) {
        if (!each->IsActiveSelf()) return false;
    }
    return true;
}

}  // namespace

void ItemSpriteRenderersOriginal::Describe(Type<ItemSpriteRenderersOriginal>& type) {
    using Self = ItemSpriteRenderersOriginal;
    type.Field("spriteRenderers", &Self::spriteRenderers).Wire(Wiring::Children);
    type.Field("visualCreatorList", &Self::visualCreatorList).Wire(Wiring::Children);
    type.Field("spawnOffset", &Self::spawnOffset);
    type.Field("customItemSize", &Self::customItemSize);
}

ItemSpriteRenderersClone& ItemSpriteRenderersOriginal::CreateDuplicateVisual(Entity* parent, Vec3 position) const {
    Entity& root = Entity::Create(Name() + " (picture)", parent);
    root.AddComponent<SortingGroup>();
    for (const SpriteRenderer* source : spriteRenderers) {
        if (IsShown(source, GetEntity())) CopyPicture(*source, root);
    }
    for (const IVisualHolder* holder : visualCreatorList) {
        for (const SpriteRenderer* source : holder->GetSpriteRenderers()) {
            SpriteRenderer& copy = CopyPicture(*source, root);
            // Order and scale from the holder replace the copied ones, so they must be set after
            // CopyPicture.
            if (const auto order = holder->GetSortingOrder()) copy.SetSortingOrder(*order);
            if (const auto scale = holder->GetCustomScale()) copy.GetEntity().SetLocalScale({*scale, 1});
        }
    }
    root.SetPosition(position + Vec3(spawnOffset, 0));
    auto& clone = root.AddComponent<ItemSpriteRenderersClone>();
    if (customItemSize) clone.SetCustomSize(*customItemSize);
    return clone;
}

ItemSpriteRenderersClone& ItemSpriteRenderersClone::FitToSize(Vec2 itemSize, Vec2 maxShowSize) {
    // For an item of 2 by 4 and room for 3 by 3 the scale is 3 / 4 = 0.75.
    const Vec2 size = customItemSize.value_or(itemSize);
    return SetScale(std::max(maxShowSize.x, maxShowSize.y) / std::max(size.x, size.y));
}

ItemSpriteRenderersClone& ItemSpriteRenderersClone::SetScale(float scale) {
    GetEntity().SetLocalScale(Vec3(scale));
    return *this;
}

ItemSpriteRenderersClone& ItemSpriteRenderersClone::SetAlpha(float alpha) {
    for (SpriteRenderer* picture : GetEntity().GetComponentsInChildren<SpriteRenderer>()) {
        // With `alpha` at 0.5, a picture at 0.8 drops to 0.5 and one at 0.3 stays. A later, higher
        // value brings nothing back.
        picture->SetAlpha(std::min(picture->Alpha(), alpha));
    }
    return *this;
}

ItemSpriteRenderersClone& ItemSpriteRenderersClone::SetAutoDestroyTime(float duration,
                                                                       std::function<void()> onDestroyAction) {
    // Without this, an earlier timer would still run and destroy the picture at its own time.
    destruction.Cancel();
    destruction = Tween::Delay(this, duration, [this, onDestroyAction] {
        Destroy(GetEntity());
        if (onDestroyAction) onDestroyAction();
    });
    return *this;
}

void ItemSpriteRenderersClone::DestroyDuplicateVisual() {
    destruction.Cancel();
    Destroy(GetEntity());
}

}  // namespace rozized
