#pragma once

#include "foundation/pools/singleton_behaviour.h"

namespace rozized {

// TODO(rooms): the checkout conveyor.
class ConveyerManager : public SingletonBehaviour<ConveyerManager> {
public:
    bool IsConveyerActive() const { return false; }
    void ScanItem() {}
    void TakeItemLeft() {}
    void TakeItemRight() {}
    void DropItemLeft() {}
    void OnItemsRemovedFromHands() {}
};

}  // namespace rozized
