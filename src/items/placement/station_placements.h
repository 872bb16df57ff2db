#pragma once

#include "items/placement/hook_placements.h"

namespace rozized {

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
