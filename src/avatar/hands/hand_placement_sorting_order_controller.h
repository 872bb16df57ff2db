#pragma once

#include "platform/engine.h"

namespace engine {
class SortingGroup;
}

namespace rozized {

/// Where a hand's items are drawn among the parts of the avatar.
class HandPlacementSortingOrderController : public engine::Component {
public:
    static void Describe(engine::Type<HandPlacementSortingOrderController>& type);

    void SetSortingOrder(int order);
    /// Sorts the hand against the whole scene, until ResetValues.
    void SetSortAtRoot(int order);
    void ResetValues();

private:
    engine::Ref<engine::SortingGroup> sortingGroup;
    int orderInAvatar = 0;
};

}  // namespace rozized
