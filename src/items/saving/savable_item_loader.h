#pragma once

#include "foundation/scenes/scene_names.h"
#include "items/saving/item_records.h"

namespace rozized {

class SavableItem;

/// Makes loose items and avatars from their records, and lists those of the current location.
/// Once the items' bundle is there, each task is done when its call returns.
class SavableItemLoader {
public:
    using ItemTask = engine::Task<engine::Ref<SavableItem>>;

    static constexpr const char* DRAGGABLE_ITEMS_DIRECTORY = "Assets/Prefabs/Item/Draggables/";
    static constexpr const char* PREFAB_EXTENSION = ".prefab";

    /// These two may hold objects that have been destroyed since the last save.
    static std::vector<engine::Ref<SavableItem>>& LoadedItems();
    static std::vector<engine::Ref<SavableItem>>& LoadedAvatars();
    /// Items are listed only from the first of these on.
    static void ResetLoadedItems();
    /// For a location that goes: its items are no longer found, and their list and index are let go.
    static void ForgetLoadedItems();
    static void AddLoadedItemToList(SavableItem* savableItem);
    static void RemoveItemFromList(SavableItem* savableItem);
    static void AddLoadedAvatar(SavableItem& loadedAvatar);
    /// A live listed item with that id, or null. Costs the same however many items are listed.
    static SavableItem* GetItemByID(std::string_view itemID);
    /// Tells the list that the item has another id now.
    static void NoteIdChanged(SavableItem& savableItem);

    static bool IsDataValid(const SavableItemData& data) { return !data.prefabName.empty(); }
    static std::string GetPrefabPath(std::string_view prefabName);
    /// The template's own SavableItem, or null.
    static ItemTask GetPrefabObject(std::string prefabName);
    /// Null when the item cannot be made or is there already. What it holds is loaded without being waited for.
    static ItemTask LoadItem(SavableItemData data);
    /// In the same state and place, without what the item holds. Only an avatar keeps its id.
    static ItemTask CloneSavableItem(engine::Ref<SavableItem> item);
    /// Hides the item, and leaves its record at that position of another location. Throws engine::files::Error when
    /// the records cannot be written, and then nothing has changed.
    static void SaveItemToOtherScene(SceneNames scene, engine::Vec3 position, SavableItem* item);
};

}  // namespace rozized
