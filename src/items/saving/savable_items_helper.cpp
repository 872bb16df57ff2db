/*
 * Gathers the records of a location from its files alone, and has a component that logs them. The
 * walk starts with the list of loose items, goes on to what the fixed containers hold, and then
 * follows each record found into its own contents.
 */
#include "items/saving/savable_items_helper.h"

#include "items/saving/scene_records.h"
#include "platform/assets/not_placed.h"
#include "save/store/data_manager.h"

namespace rozized {

std::vector<SavableItemData> SavableItemsHelper::GetCurrentSavableItemsDataFromScene(SceneNames scene,
                                                                                     std::vector<std::string>* read) {
    const std::string sceneName = engine::EnumName(scene);
    if (read) {
        read->push_back(DataManager::GetDataPath<SceneSavableItemsData>("", sceneName));
        read->push_back(DataManager::GetDataPath<SavableStaticContainerData>("", sceneName));
    }
    std::vector<SavableItemData> records;
    std::unordered_set<std::string> collected;
    const auto collect = [&](const std::string& id) {
        // Noted before the load, so that `read` also names a record that is missing.
        if (read) read->push_back(DataManager::GetDataPath<SavableItemData>(id, DataManager::DRAGGABLE_ITEMS));
        if (auto record = DataManager::LoadData<SavableItemData>(id, DataManager::DRAGGABLE_ITEMS)) {
            records.push_back(std::move(*record));
            // Only an id whose record was loaded is marked; a missing one is tried again wherever
            // it is named.
            collected.insert(id);
        }
    };

    if (const auto loose = SceneSavableItemsData::Load(sceneName)) {
        std::ranges::for_each(loose->savableItems.list, collect);
    }
    for (const auto& furniture : DataManager::LoadAllData<SavableStaticContainerData>(sceneName)) {
        for (const IdList& held : furniture.containersData.list) std::ranges::for_each(held.list, collect);
    }
    // The list grows as it is walked.
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Walks a copy, because collect appends to `records` and may move its elements, which
        // would leave a reference into `records[i]` dangling.
        for (const IdList& held : std::vector(records[i].containersData.list)) {
            for (const std::string& id : held.list) {
                // This also ends the walk when records name each other: if A holds B and B holds
                // A, B is collected from A, and A is then found to be there already.
                if (collected.contains(id)) {
                    engine::LogInfo("Item already loaded: " + id);
                } else {
                    collect(id);
                }
            }
        }
    }
    return records;
}

/// Logs what is saved in a location.
class SceneItemsDebug : public engine::Component {
public:
    static void Describe(engine::Type<SceneItemsDebug>& type) {
        type.Field("sceneName", &SceneItemsDebug::sceneName);
        type.Method("PrintAllCurrentSceneDraggableItems", &SceneItemsDebug::PrintAllCurrentSceneDraggableItems);
    }

    void PrintAllCurrentSceneDraggableItems() {
        const auto records = SavableItemsHelper::GetCurrentSavableItemsDataFromScene(sceneName);
        engine::LogInfo(fmt::format("Loaded items count: {}", records.size()));
        for (const SavableItemData& record : records) engine::LogInfo("Loaded items: " + record.id);
    }

private:
    SceneNames sceneName{};
};

ENGINE_REGISTER(SceneItemsDebug);
ENGINE_NOT_PLACED(SceneItemsDebug, "a debugging aid");

}  // namespace rozized
