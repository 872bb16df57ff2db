#pragma once

#include "foundation/pools/singleton_behaviour.h"

namespace rozized {

class ItemHomeArea;

// TODO(home): keeps the piece of decor that is selected in the decorating mode.
class ItemsSelectionController : public SingletonBehaviour<ItemsSelectionController> {
public:
    void TryToSelect(ItemHomeArea& /*item*/, bool /*expandSidebar*/) {}
};

}  // namespace rozized
