#pragma once

#include "platform/engine.h"

namespace rozized {

/// A category of food or ingredient, known only by its name.
class ItemResourceSO : public engine::Asset {
public:
    /// Two absent resources are the same.
    static bool Same(const ItemResourceSO* a, const ItemResourceSO* b) {
        return a && b ? a->Name() == b->Name() : a == b;
    }
};

}  // namespace rozized
