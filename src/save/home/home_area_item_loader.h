#pragma once

#include "save/items/item_records.h"

namespace rozized {

class ItemHomeArea;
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

    /// Only makes the object.
    static engine::Task<engine::Ref<ItemHomeArea>> LoadHomeAreaItem(SavableStaticItemData data);
    /// Also restores it and registers it for saving.
    static engine::Task<engine::Ref<SavableStaticItem>> LoadHomeAreaSavableStaticItemAsync(SavableStaticItemData data);
    /// Also restores it; the caller registers it.
    static engine::Task<engine::Ref<SavableStaticContainer>> LoadHomeAreaSavableStaticItemContainer(
        SavableStaticContainerData data);
};

}  // namespace rozized
