#pragma once

#include "platform/engine.h"

namespace rozized {

class ItemBase;

// TODO(rooms): build the bin.
class TrashBinController : public engine::Component {
public:
    /// For each item that a tap throws out, with the number that the tap throws.
    engine::Event<int> OnItemsRemoved;
    /// For each item that is put into any bin of the scene.
    static inline engine::Event<ItemBase&> OnItemPlacedToTrashBin;
};

}  // namespace rozized
