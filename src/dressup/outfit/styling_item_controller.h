#pragma once

#include "dressup/outfit/skin_data.h"
#include "platform/scene/component.h"

namespace engine {
class Puppet;
}

namespace rozized {

class BoundsCollider;
class GroundCollider;
class OverlapCollider;
class PlacementStackable;

/// Shows a wardrobe entry as a loose item, on a figure of its own, and fits the item's colliders to it.
/// It belongs on the item's top object.
class StylingItemController : public engine::Component {
public:
    static void Describe(engine::Type<StylingItemController>& type);

    /// This item's own copy of the entry, in the colours that it is shown in. Null before one has been given.
    ItemBaseSO* GetItemBaseSO();
    bool IsStackable() const { return isStackable; }

    void ReplaceItem(const ItemBaseSO& newItem);
    void RefreshSkeleton();
    /// Lifts an item that is shown smaller than it was worn, so that its middle stays where it was.
    void UpdatePosition();

private:
    void OnCreate() override;
    void FitTo(const ItemBaseSO& entry);

    engine::Ref<engine::Puppet> skeletonAnimation;
    engine::Ref<engine::Entity> visualTransform;
    engine::Ref<OverlapCollider> overlapCollider;
    engine::Ref<BoundsCollider> boundsCollider;
    engine::Ref<GroundCollider> groundCollider;
    engine::Ref<PlacementStackable> stackableComponent;
    bool isStackable = false;
    engine::Ref<ItemBaseSO> item;
    /// In place of the entry's default colours.
    std::vector<engine::Ref<ColorPalette>> colors;

    WardrobeItemPtr ownItem;
    std::shared_ptr<SkinData> shown;
};

}  // namespace rozized
