#pragma once

#include "items/drag/item_draggable_base.h"

namespace rozized {

// TODO(home): a piece of decor that the player arranges.
class ItemHomeArea : public ItemDraggableBase {
public:
    void EnableCustomizationMode(bool /*enable*/) {}
};

}  // namespace rozized
