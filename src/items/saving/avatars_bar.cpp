/*
 * Finds out whether an avatar stands in the living bar by searching the items of each container of
 * the avatars' slot for its id.
 */
#include "items/saving/avatars_bar.h"

#include "items/model/item_base.h"
#include "items/model/items_container.h"
#include "items/saving/savable_static_container.h"

namespace rozized {

bool IAvatarsBar::Holds(std::string_view avatarID) {
    const IAvatarsBar* bar = Current();
    if (!bar) return false;
    const auto isAvatar = [&](const ItemBase* item) { return item && item->ItemID() == avatarID; };
    return std::ranges::any_of(bar->AvatarsSlot().Containers(), [&](const ContainerData& entry) {
        // A null container or item counts as no match.
        return entry.container && std::ranges::any_of(entry.container->GetItems(), isAvatar);
    });
}

}  // namespace rozized
