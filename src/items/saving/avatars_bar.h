#pragma once

#include "platform/core/answered.h"
#include "platform/engine.h"

namespace rozized {

class SavableStaticContainer;
struct AvatarSceneInfo;

/// What the saving of a location asks of the bar of avatars, which stands above it: the avatars that are kept in the
/// bar and the shelves of items, whose records are shared by every location. The bar answers while it lives.
class IAvatarsBar : public engine::Answered<IAvatarsBar> {
public:
    virtual ~IAvatarsBar() = default;

    /// The container of the avatars that are kept in the bar.
    virtual SavableStaticContainer& AvatarsSlot() const = 0;
    /// Their ids are the same in every location, and so is what they hold.
    virtual std::vector<SavableStaticContainer*> ItemShelves() const = 0;

    /// Tests false while no bar lives.
    using Answered::Current;
    /// Whether the avatar of that id stands in the bar now; false while no bar lives.
    static bool Holds(std::string_view avatarID);
};

/// The pages of the bar, as the list of the avatars' locations is saved in their order. They answer while they live.
class IAvatarsBarPages : public engine::Answered<IAvatarsBarPages> {
public:
    virtual ~IAvatarsBarPages() = default;

    /// Sorts the entries of the avatars on the pages into page order; the others keep their places.
    virtual void OrderAvatars(std::vector<AvatarSceneInfo>& entries) const = 0;

    /// Tests false while no pages live.
    using Answered::Current;
};

/// Marks the placement of a container in which avatars stand in the bar: an avatar in it is saved as one that lives in
/// the bar.
class IAvatarsBarRow {
public:
    virtual ~IAvatarsBarRow() = default;
};

}  // namespace rozized
