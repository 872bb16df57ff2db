#pragma once

#include "home/decor/home_area_savable_component.h"
#include "items/saving/item_records.h"

namespace rozized {

class ItemHomeArea;
class SavableItemsManager;
class SavableStaticContainer;
class SavableStaticItem;

/// Brings back the decor that the player has put into the home, which the scene knows nothing of.
/// Each task gives null when the decor cannot be made.
class HomeAreaItemLoader {
public:
    static constexpr const char* DECOR_DIRECTORY = "Assets/Prefabs/Item/HomeAreaItems/Draggable/";
    /// Installations older than this have stored paths whose folders no longer exist.
    static constexpr int WHOLE_PATHS_VERSION_CODE = 4000000;

    static std::string GetFullPath(std::string_view name) { return DECOR_DIRECTORY + std::string(name); }
    /// The path that a record's `prefabPath` stands for on this installation.
    static std::string GetTemplatePath(std::string_view storedPath);

    /// The record of a piece of decor made from that template (below DECOR_DIRECTORY) and resting at that spot.
    static SavableStaticContainerData MakeHomeRecord(std::string id, std::string prefabPath, engine::Vec3 position);
    /// Writes a new piece of decor into the home's records, with the records of the loose items that its containers
    /// list, all in one step: the next visit of the home shows it with all of them, or nothing of it. A record with
    /// container lists is filed as a container's, one without as a fixed item's. Throws engine::files::Error when
    /// the records cannot be written, and then none of them is.
    static void SaveItemToHome(const SavableStaticContainerData& decor,
                               const std::vector<SavableItemData>& heldItems = {});

    /// Only makes the object.
    static engine::Task<engine::Ref<ItemHomeArea>> LoadHomeAreaItem(HomeAreaData decor);
    /// Also restores it and registers it with `saving`. A record whose decor entry does not fit, or names decor outside
    /// DECOR_DIRECTORY, makes nothing and is set aside.
    static engine::Task<engine::Ref<SavableStaticItem>> LoadHomeAreaSavableStaticItemAsync(
        SavableStaticItemData data, engine::Ref<SavableItemsManager> saving);
    /// Also restores it; the caller registers it.
    static engine::Task<engine::Ref<SavableStaticContainer>> LoadHomeAreaSavableStaticItemContainer(
        SavableStaticContainerData data);
};

}  // namespace rozized
