#pragma once

#include "items/drag/item_draggable.h"

namespace rozized {

/// Null when there is no item, or it has no such reaction.
template <class T>
T* TapReactionOf(ItemBase* item) {
    const auto* draggable = dynamic_cast<ItemDraggable*>(item);
    return draggable ? draggable->GetClickActionOfType<T>() : nullptr;
}

}  // namespace rozized
