#pragma once

#include "items/interactions/overlap_interaction.h"

namespace rozized {

class SlidingDoorController;

/// A zone behind sliding doors, which takes an item only when the nearest door is open enough for it.
class SlidingDoorOverlapInteraction : public OverlapInteraction {
public:
    static void Describe(engine::Type<SlidingDoorOverlapInteraction>& type);

    bool IsEligible(ItemDraggable& item, engine::Vec2 itemTargetPos, ActionBase& action) override;

private:
    bool IsDoorOpenEnough(const ItemDraggable& item) const;

    std::vector<engine::Ref<SlidingDoorController>> slidingDoors;
    /// With less than this share of the zone covered, an item of any width passes.
    float fullyOpenThreshold = 0;
    /// How much of the item's width must be clear of the door.
    float maxOverlapXSize = 0;
};

}  // namespace rozized
