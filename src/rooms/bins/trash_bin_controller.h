#pragma once

#include "platform/engine.h"

namespace rozized {

// TODO(rooms): build the bin.
class TrashBinController : public engine::Component {
public:
    /// For each item that a tap throws out, with the number that the tap throws.
    engine::Event<int> OnItemsRemoved;
};

}  // namespace rozized
