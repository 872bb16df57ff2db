#pragma once

#include "items/placement/placement_base.h"

namespace rozized {

/// A rack with a fixed number of slots for items of certain templates. What stands in it takes part in nothing.
class PlacementSpecificItem : public PlacementBase {
public:
    struct PlacePosition {
        static void Describe(engine::Type<PlacePosition>& type);

        engine::Ref<engine::Entity> PlacePos;
        /// From the start of its glide on.
        engine::Ref<ItemBase> Item;
    };

    static void Describe(engine::Type<PlacementSpecificItem>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    engine::Vec2 GetPlacePos(ItemDraggable& item) override;
    bool HasAnyEmptyPos() const;

private:
    void OnStart() override;
    void OnItemAdded(ItemBase& item);
    void OnItemRemoved(ItemBase& item);
    engine::Routine SeatOrSendAway(engine::Ref<ItemBase> item);
    bool IsFree(const PlacePosition& slot) const;
    PlacePosition* FindSlotOf(const ItemBase& item);
    /// Takes the free slot nearest to the item; false when there is none.
    bool TryReserve(ItemBase& item);

    std::string allowedItemID;
    std::vector<std::string> additionalAllowedItemsIDs;
    std::vector<PlacePosition> placePositions;
};

}  // namespace rozized
