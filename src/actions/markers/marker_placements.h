#pragma once

#include "items/placement/object_placements.h"

// Placements that take one marked kind of item, and do something with it.
namespace rozized {

/// A card slot, in which the card is turned and shortened.
class PlacementActionCreditCard : public PlacementAtPoint {
public:
    static void Describe(engine::Type<PlacementActionCreditCard>& type);

    bool CanInteractWith(ItemBase& item) override;

private:
    void OnCreate() override;
    void OnCardPlaced(ItemBase& card);
    void OnCardRemoved(ItemBase& card);

    engine::Vec3 cardOnPlacedRotation{0};
    std::optional<engine::Vec2> cardDrawSize;

    /// The card that has arrived, whose own look these are.
    engine::Ref<ItemBase> insertedCard;
    engine::Vec3 originalRotation{0};
    engine::Vec2 originalCardDrawSize{0};
};

class PlacementActionMoney : public PlacementAtPoint {
public:
    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
};

class PlacementActionMusicDisc : public PlacementAtPoint {
public:
    bool CanInteractWith(ItemBase& item) override;

private:
    void OnCreate() override;

    ItemBase::DisableState beforeInsertion;
};

}  // namespace rozized
