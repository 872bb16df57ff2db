#pragma once

#include "avatar/hands/held_items.h"
#include "items/drag/item_draggable.h"

namespace rozized {

/// A tap turns the item into another in the same place: a closed packet into an open one.
class ClickActionReplace : public ClickActionBase, public IWrappedFood {
public:
    static void Describe(engine::Type<ClickActionReplace>& type);

    void ExecuteClickAction() override;
    void CancelClickAction() override {}
    void Unwrap() override { ExecuteActionFromOutside(); }

private:
    void Sparkle(ItemDraggable& item) const;

    bool useParticles = true;
    ItemDraggable::Template replacePrefab;
    /// Off for an item that must stay as it is while an avatar is using it.
    bool allowReplaceItemWhenAnimationIsPlaying = true;
    /// More copies, piled on the first; they need a PlacementStackable.
    int spawnAdditionalCount = 0;
    engine::Ref<ItemBase> selfItem;
};

}  // namespace rozized
