#pragma once

#include "avatar/hands/held_items.h"
#include "items/placement/placement_base.h"

namespace rozized {

/// The handle of a cart. An avatar that is dropped here lands on the floor behind it and takes the cart in its hand.
class CartHandlePlacementSpot : public PlacementBase, public INotReachedFor {
public:
    static void Describe(engine::Type<CartHandlePlacementSpot>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    engine::Vec2 GetPlacePos(ItemDraggable&) override { return placeSpot->Position(); }

private:
    struct Approach {
        engine::Ref<ItemDraggable> avatar;
        engine::Ref<CartHandlePlacementSpot> handle;
    };

    /// To any handle: the search for a place to stand must not find one again.
    static bool IsApproaching(const ItemBase& item);
    void EndApproach(ItemDraggable& avatar);
    void OnArrived(ItemDraggable& item);
    void OnCreate() override;

    static inline std::vector<Approach> approaches;
    engine::Ref<engine::Entity> placeSpot;
    engine::Ref<engine::Entity> visualFlipTransform;
};

}  // namespace rozized
