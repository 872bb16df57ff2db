#pragma once

#include <string>

#include "platform/core/math.h"

namespace rozized {

class ItemBase;
class SavableStaticItem;

/// A piece of home decor, as the actions and placements on it ask it; the piece answers.
class IDecorPiece {
public:
    virtual ~IDecorPiece() = default;

    /// Where its placement would put it if it were let go now.
    virtual engine::Vec2 FindAvailablePlacementPos() const = 0;
    virtual SavableStaticItem& SavableStaticItem() const = 0;

    /// What the catalogue knows a piece by: the start of its template's name, also for a piece that the scene places
    /// under a name of its own. Other items answer their own id.
    static std::string CatalogueId(const ItemBase& item);
};

}  // namespace rozized
