#pragma once

#include "items/placement/spot_placements.h"

namespace engine {
class SpriteRenderer;
}

namespace rozized {

class PackingPaperDataSO;

/// The packing table. What is piled on a gift falls off; what sits in its own slots stays.
class PlacementPackingArea : public PlacementSpecificSpot {
public:
    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
};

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
    void OnCreate() override;
    void OnStart() override;
    void OnPaperPlaced(ItemBase& roll);
    void UpdateVisuals();

    engine::Ref<engine::SpriteRenderer> frontVisual;
    engine::Ref<PackingPaperDataSO> defaultPaperData;
    /// Where a roll that another takes the place of is put down: on the floor in front of the rack.
    engine::Ref<engine::Entity> putAside;
};

}  // namespace rozized
