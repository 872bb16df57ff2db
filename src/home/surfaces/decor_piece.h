#pragma once

#include <string>

#include "platform/core/answered.h"
#include "platform/core/math.h"

namespace rozized {

class AreaBoundsManager;
class CurtainsManager;
class GroundHeightManager;
class ItemBase;
class MainFactory;
class SavableItemsManager;
class SavableStaticItem;
class ScrollController;

/// The room that the home's decor stands in, as its pieces, their placements and their actions ask it: the view,
/// the room's bounds and floor, the saving, the curtains' rods and the pool of masks. The pieces come and go as the
/// game runs, so they ask the home's one room rather than being wired to it; the room is wired to all of these.
class IHomeRoom : public engine::Answered<IHomeRoom> {
public:
    virtual ~IHomeRoom() = default;
    virtual ScrollController& Scroll() const = 0;
    virtual AreaBoundsManager& Bounds() const = 0;
    virtual GroundHeightManager& Ground() const = 0;
    /// Each null once it has gone, as it may while the scene is taken down.
    virtual SavableItemsManager* Saving() const = 0;
    virtual CurtainsManager* Curtains() const = 0;
    virtual MainFactory* Factory() const = 0;

    /// Null outside the home.
    using Answered::Current;
    /// The home's; throws outside it.
    static IHomeRoom& Here() { return *Current(); }
    /// The home's saving; null outside the home, and once it has gone.
    static SavableItemsManager* SavingHere() {
        IHomeRoom* room = Current();
        return room ? room->Saving() : nullptr;
    }
};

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
