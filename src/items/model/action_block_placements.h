#pragma once

#include "items/model/action_base.h"

namespace rozized {

enum class BlockedPlacements { All, UILuggage, Stack, HandPlacement };

/// Keeps its item out of the listed kinds of placement, or out of all others.
class ActionBlockPlacements : public PassiveAction {
public:
    static void Describe(engine::Type<ActionBlockPlacements>& type);

    /// What the list says about exactly this entry.
    bool IsPlacementBlocked(BlockedPlacements kind) const;
    /// The verdict for a placement of this kind, in which a blocked All counts too.
    bool KeepsOutOf(BlockedPlacements kind) const;

private:
    bool actAsBlackList = true;
    std::vector<BlockedPlacements> placements;
};

}  // namespace rozized
