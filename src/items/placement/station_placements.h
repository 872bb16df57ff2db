#pragma once

#include "items/placement/hook_placements.h"
#include "items/placement/spot_placements.h"

namespace engine {
class SpriteRenderer;
}

namespace rozized {

class DidiZazodeRobotController;
class PackingPaperDataSO;

// TODO(stations): the gift-packing station wraps what lies here.
/// The packing table. What is piled on a gift falls off; what sits in its own slots stays.
class PlacementPackingArea : public PlacementSpecificSpot {
public:
    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
};

// TODO(stations): the gift-packing station takes its paper from here.
/// Holds one roll of paper; a new one pushes the old one off.
class PlacementPackingPaperRack : public PlacementSpecificSpot {
public:
    static void Describe(engine::Type<PlacementPackingPaperRack>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;

    /// A new sheet of the roll; null when the rack is empty.
    engine::Entity* GetPackingPaperGO() const;
    PackingPaperDataSO* GetPackingPaperData() const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnPaperPlaced(ItemBase& roll);
    void UpdateVisuals();

    engine::Ref<engine::SpriteRenderer> frontVisual;
    engine::Ref<PackingPaperDataSO> defaultPaperData;
};

// TODO(stations): the styling robot moves its hands with what they hold.
/// A hand of the styling robot, which holds one item with nothing on it.
class PlacementRobotHand : public PlacementSpecificSpot {
public:
    static void Describe(engine::Type<PlacementRobotHand>& type);
    /// The item hangs by its middle.
    static engine::Vec3 GetItemOffset(const ItemDraggable& item);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    void UpdateHandPlacement(ItemBase& item);

private:
    engine::Ref<DidiZazodeRobotController> robotController;
};

/// The hook of a spring scale, which takes one of its weights while the scale itself hangs somewhere.
class PlacementScienceWeight : public PlacementHook {
public:
    static void Describe(engine::Type<PlacementScienceWeight>& type);

    bool CanInteractWith(ItemBase& item) override;

protected:
    void OnValidate(engine::Problems& problems) override;

private:
    std::vector<std::string> allowedItemsId;
};

}  // namespace rozized
