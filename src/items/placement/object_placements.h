#pragma once

#include "items/model/item_base.h"
#include "items/placement/placement_base.h"

// Placements that take one kind of item, and do something with it.
namespace rozized {

class AnimationsController;

/// Takes items to `placePos`, or to its own object.
class PlacementAtPoint : public PlacementBase {
public:
    static void Describe(engine::Type<PlacementAtPoint>& type);

    engine::Vec2 GetPlacePos(ItemDraggable&) override { return PlacePos().Position(); }

protected:
    engine::Entity& PlacePos() const { return placePos ? *placePos : GetEntity(); }
    /// The base rule, for a placement that holds one item at most.
    bool HasRoomFor(ItemBase& item);

private:
    engine::Ref<engine::Entity> placePos;
};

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

/// A pet's mouth.
class PlacementActionPetFood : public PlacementAtPoint {
public:
    static constexpr const char* PET_EAT_ANIMATION = "02_eating";
    static constexpr int PET_EAT_TRACK = 2;

    static void Describe(engine::Type<PlacementActionPetFood>& type);

    bool CanInteractWith(ItemBase& item) override;

private:
    void OnStart() override;
    void Eat(ItemBase& food);

    engine::Ref<AnimationsController> petAnimController;
};

/// Takes whatever can be viewed as a picture, to `placementPos` or to its own object.
class PlacementPictureFrame : public PlacementBase {
public:
    static void Describe(engine::Type<PlacementPictureFrame>& type);

    bool CanInteractWith(ItemBase& item) override;
    engine::Vec2 GetPlacePos(ItemDraggable&) override;

private:
    engine::Ref<engine::Entity> placementPos;
};

}  // namespace rozized
