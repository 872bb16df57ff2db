#pragma once

#include "items/placement/placement_base.h"

namespace rozized {

/// Takes items to one point.
class PlacementSpecificSpot : public PlacementBase {
public:
    static void Describe(engine::Type<PlacementSpecificSpot>& type);

    bool CanInteractWith(ItemBase& item) override;
    /// With replaceExistingItem, or an avatar arriving where avatarsReplaceItems lets it, this is when the occupant is
    /// pushed off.
    void StartAction(ItemBase& item) override;
    engine::Vec2 GetPlacePos(ItemDraggable&) override { return placeSpot->Position(); }

protected:
    void OnWire() override;

    engine::Ref<engine::Entity> placeSpot;
    bool allowOnlyOne = false;
    bool replaceExistingItem = false;
    /// A one-item spot that an avatar takes from a thing lying on it, as a seat does; an avatar keeps it.
    bool avatarsReplaceItems = false;

private:
    /// Whether the item arriving pushes the present one off.
    bool Replaces(const ItemBase& item) const;
};

/// A spot that also turns an avatar to one side.
class PlacementSpecificSpotWithDirection : public PlacementSpecificSpot {
public:
    static void Describe(engine::Type<PlacementSpecificSpotWithDirection>& type);

    void StartAction(ItemBase& item) override;

private:
    bool isFlipped = false;
};

/// The top of an item, on which one other can be piled.
class PlacementStackable : public PlacementBase {
public:
    static void Describe(engine::Type<PlacementStackable>& type);

    bool CanInteractWith(ItemBase& item) override;
    engine::Vec2 GetPlacePos(ItemDraggable&) override { return placeSpot->Position(); }

protected:
    void OnWire() override;
    BlockedPlacements Kind() const override { return BlockedPlacements::Stack; }

    engine::Ref<engine::Entity> placeSpot;
};

}  // namespace rozized
