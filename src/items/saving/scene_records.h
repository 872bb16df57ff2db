#pragma once

#include "items/saving/item_records.h"

namespace rozized {

class SavableItem;

/// The ids of a location's loose items that are not inside anything.
struct SceneSavableItemsData {
    static constexpr const char* FILE_NAME = "SceneSavableItemsData";

    static void Describe(engine::Type<SceneSavableItemsData>& type);
    static std::optional<SceneSavableItemsData> Load(std::string_view sceneName);
    /// For a list that is damaged or missing: the loose items whose ids name the location, and that no other list
    /// and no container names. Logged as a warning.
    static SceneSavableItemsData Rebuild(std::string_view sceneName);
    void Save(std::string_view sceneName) const;

    /// For the active scene: the items that are loose there, and after them those that it lists and could not read.
    static void SaveSceneSavableItemsData(const std::vector<engine::Ref<SavableItem>>& items,
                                          const std::vector<std::string>& unreadable = {});
    /// Appends the ids that the scene's list lacks, and starts the list when there is none, or rebuilds it when it
    /// is damaged.
    static void UpdateData(const std::vector<std::string>& newSavableItems, std::string_view sceneName);

    IdList savableItems;
};

/// What a location holds on the first visit.
struct SceneData {
    static constexpr const char* FILE_NAME = "sceneData";

    static void Describe(engine::Type<SceneData>& type);

    SerializableList<SavableItemData> sceneDataObjects;
    SerializableList<SavableStaticContainerData> sceneContainerData;
};

}  // namespace rozized
