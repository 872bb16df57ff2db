/*
 * Fills the player's files with the default records when the game starts. OnStart first wipes the
 * data of an old installation, then copies the defaults of every scene in the build, and then
 * those of the avatars and the bar. A version key for each scene and one for the avatars let later
 * starts of the same version skip the work. Each copy gathers its writes in a batch and sets its
 * key only after the commit, so a copy that fails is made again. The copying steps log their
 * exceptions, so one failing scene does not keep the others from being copied.
 */
#include "items/saving/default_items_loader.h"

#include "foundation/scenes/scene_names.h"
#include "items/saving/avatars_scene_data.h"
#include "items/saving/scene_records.h"
#include "save/store/data_manager.h"
#include "services/storage/saved_data.h"

namespace rozized {

ENGINE_REGISTER(DefaultItemsLoader);

namespace {

// The key holds the version whose defaults were copied last; an empty value means that the scene
// counts as never copied.
std::string VersionKey(const std::string& sceneName) { return sceneName + "_scene_modified"; }

/// False when the step has thrown, which is logged as "An error occurred while <doing>: ...".
template <class Step>
bool Attempt(std::string_view doing, Step step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        engine::LogError(fmt::format("An error occurred while {}: {}", doing, error.what()));
        return false;
    }
}

/// False when there already is such a record.
template <class T>
bool SaveIfMissing(const T& record, std::string_view subfolder) {
    if (DataManager::HasData<T>(record.id, subfolder)) return false;
    DataManager::SaveData(record.id, record, subfolder);
    return true;
}

void CopySceneItemsData(const std::string& sceneName, bool updateOnly) {
    auto defaults = DataManager::LoadDataFromResources<SceneData>(SceneData::FILE_NAME, sceneName);
    if (!defaults) return;

    std::vector<SavableItemData>& items = defaults->sceneDataObjects.list;
    // An item may have moved to another place since it was first copied. Dropping those that have
    // a record in either folder keeps that record and also keeps the id out of the list built
    // below.
    std::erase_if(items, [](const SavableItemData& item) {
        return DataManager::HasData<SavableItemData>(item.id, DataManager::DRAGGABLE_ITEMS) ||
               DataManager::HasData<SavableItemData>(item.id, DataManager::AVATARS_FOLDER);
    });
    // The list comes first: should the copy stop half way, no record is left that the next try takes for the player's
    // although nothing lists it.
    std::vector<std::string> loose;
    for (const SavableItemData& item : items) {
        if (item.IsLoose()) loose.push_back(item.id);
    }
    SceneSavableItemsData::UpdateData(loose, sceneName);
    for (const SavableItemData& item : items) item.Save();

    // Containers are filed under their scene's name, so their ids need to differ only within it,
    // while the items of all scenes share one folder.
    for (const SavableStaticContainerData& container : defaults->sceneContainerData.list) {
        // The save stands first in the condition, so it also happens on a first copy; `updateOnly`
        // decides only about the log line.
        if (SaveIfMissing(container, sceneName) && updateOnly) {
            engine::LogInfo("DataManagerBase.SaveData(sceneData.SceneContainerData.list[i].ItemID: " + container.id);
        }
    }
}

void CopySceneAvatars(const std::string& sceneName, bool updateOnly) {
    for (const auto& avatar : DataManager::LoadAllDataFromResources<SavableItemData>(sceneName)) {
        if (SaveIfMissing(avatar, DataManager::AVATARS_FOLDER) && updateOnly) {
            engine::LogInfo(
                fmt::format("DataManagerBase.SaveData: {} {}", avatar.id, engine::ToString(avatar.position)));
        }
    }
}

bool SaveAvatarsContainerDataFromCustomData(const AvatarSceneInfo& entry) {
    return Attempt("saving avatar data", [&] {
        std::optional<SavableItemData> record;
        // The defaults hold no record for an avatar of the bar, only its entry in the list, so a
        // minimal one is made here. Its position stays zero.
        if (entry.sceneName == AvatarSceneInfo::SLOTS) {
            record.emplace().id = entry.avatarID;
            record->prefabName = SavableItemData::AVATAR_PREFAB_NAME;
            record->isInsideOtherObject = true;
        } else {
            record = DataManager::LoadDataFromResources<SavableItemData>(entry.avatarID, entry.sceneName);
        }
        if (record) SaveIfMissing(*record, DataManager::AVATARS_FOLDER);
    });
}

template <class T>
void CopyMissing(std::string_view from, std::string_view to) {
    for (const T& record : DataManager::LoadAllDataFromResources<T>(from)) SaveIfMissing(record, to);
}

bool TryCopyItemsBarData() {
    const bool shelves = Attempt("copying item selection data", [] {
        CopyMissing<SavableStaticContainerData>(DataManager::ITEMS_BAR_FOLDER, DataManager::ITEMS_BAR_FOLDER);
    });
    const bool items = Attempt("copying draggable items data", [] {
        CopyMissing<SavableItemData>(fmt::format("{}/{}", DataManager::ITEMS_BAR_FOLDER, DataManager::DRAGGABLE_ITEMS),
                                     DataManager::DRAGGABLE_ITEMS);
    });
    // Both results are gathered before they are combined, so a failure with the shelves does not
    // skip the items.
    return shelves && items;
}

/// False when a step has failed and has logged that.
bool CopyAvatarsData(bool firstTime) {
    const std::optional<AvatarsSceneData> saved = AvatarsSceneData::Load();
    // A missing list is treated like a first copy, even if the version key says that one was made.
    // On a plain update the bar's shelves and items are left alone.
    const bool seeding = firstTime || !saved;
    bool complete = !seeding || TryCopyItemsBarData();

    AvatarsSceneData list = saved.value_or(AvatarsSceneData());
    AvatarsSceneData presets =
        DataManager::LoadDataFromResources<AvatarsSceneData>(AvatarsSceneData::FILE_NAME, DataManager::AVATARS_FOLDER)
            .value_or(AvatarsSceneData());
    if (seeding) {
        // While seeding, entries that are neither the player's own nor among the presets are
        // dropped.
        std::erase_if(list.avatarSceneInfo, [&](const AvatarSceneInfo& entry) {
            return !AvatarSceneInfo::IsPlayerCreated(entry.avatarID) && !presets.Find(entry.avatarID);
        });
    }
    for (const AvatarSceneInfo& preset : presets.avatarSceneInfo) {
        const bool listed = list.Find(preset.avatarID);
        // While seeding, a listed preset goes on too, since its record may be missing; `listed`
        // then keeps it from being entered twice.
        if (listed && !seeding) continue;
        if (!seeding) {
            engine::LogWarning(
                fmt::format("Predefined avatar not exist in previous data: {} adding new data", preset.avatarID));
            // What it may have left behind says nothing about the place that it now starts in.
            DataManager::DeleteDataFile<SavableItemData>(preset.avatarID, DataManager::AVATARS_FOLDER);
        }
        // A preset whose record fails stays out of the list, and `complete` keeps the version key
        // unset, so the next start tries it again.
        if (!SaveAvatarsContainerDataFromCustomData(preset)) {
            complete = false;
        } else if (!listed) {
            list.avatarSceneInfo.push_back(preset);
        }
    }
    list.Save();
    return complete;
}

void DeleteFolder(std::string_view subfolder) {
    DataManager::DeleteAllData(fmt::format("{}/{}", DataManager::ROOT_DATA_FOLDER_NAME, subfolder));
}

}  // namespace

void DefaultItemsLoader::OnStart() {
    const bool outdated = IsGameContainsOldDataVersion();
    // The wipe has to come before the copy, which would otherwise keep the old records because
    // they exist.
    if (outdated) DeleteAllData();
    TryCopyAllScenesDefaultData();
    // Written last, so that a wipe cut short is made again at the next start.
    if (outdated) SavedData::SetString(DATA_VERSION_KEY, SavedData::GetString("last_launch_version_code"));
}

bool DefaultItemsLoader::IsGameContainsOldDataVersion() {
    const std::optional<int> firstLaunch = engine::ParseInt(SavedData::GetString("first_launch_version_code"));
    // A first launch code that does not parse counts as not old. Code 2999999 is still old,
    // 3000000 is not.
    return firstLaunch && *firstLaunch <= LAST_OLD_VERSION_CODE && SavedData::GetString(DATA_VERSION_KEY).empty();
}

void DefaultItemsLoader::DeleteAllData() {
    DeleteFolder(DataManager::DRAGGABLE_ITEMS);
    DeleteFolder(DataManager::ITEMS_BAR_FOLDER);
    for (const SceneNames scene : engine::EnumValues<SceneNames>()) {
        if (!IsAreaScene(scene)) continue;
        // With its key empty, TryCopyDefaultData takes the scene for one that was never copied,
        // and fills it again.
        SavedData::SetString(VersionKey(engine::EnumName(scene)), "");
        DeleteFolder(engine::EnumName(scene));
    }

    const std::optional<AvatarsSceneData> saved = AvatarsSceneData::Load();
    if (!saved) return;
    AvatarsSceneData kept;
    for (const AvatarSceneInfo& entry : saved->avatarSceneInfo) {
        if (!AvatarSceneInfo::IsPlayerCreated(entry.avatarID)) {
            DataManager::DeleteDataFile<SavableItemData>(entry.avatarID, DataManager::AVATARS_FOLDER);
            continue;
        }
        // The places where these avatars stood are wiped, so they move into the bar. The list's
        // entry and the flag in the record must both say so.
        kept.avatarSceneInfo.push_back({entry.avatarID, AvatarSceneInfo::SLOTS});
        if (std::optional<SavableItemData> record = entry.GetAvatarData()) {
            record->isInsideOtherObject = true;
            DataManager::SaveData(entry.avatarID, *record, DataManager::AVATARS_FOLDER);
        }
    }
    kept.Save();
}

void DefaultItemsLoader::TryCopyAllScenesDefaultData() {
    for (const std::string& sceneName : engine::Scenes::BuildList()) TryCopyDefaultData(sceneName);
    TryCopyAvatarsData();
}

bool DefaultItemsLoader::TryCopyDefaultData(const std::string& sceneName) {
    const std::string stored = SavedData::GetString(VersionKey(sceneName));
    // The test is for equality, so going back to an older version copies again too.
    if (stored == engine::Application::Version()) return false;

    const bool updateOnly = !stored.empty();
    // The location's list and every record that it names go in together, or none does; until they have, the copy is
    // made again at each start. One made again after all went in finds every record there, and writes nothing.
    DataManager::Batch batch;
    const bool items =
        Attempt("copying scene items data for scene " + sceneName, [&] { CopySceneItemsData(sceneName, updateOnly); });
    const bool avatars =
        Attempt("copying default data for scene " + sceneName, [&] { CopySceneAvatars(sceneName, updateOnly); });
    // Both steps have run by now, so one start logs the errors of both. Returning here leaves the
    // batch without a commit.
    if (!items || !avatars) return false;
    if (!Attempt("writing the default data for scene " + sceneName, [&] { batch.Commit(); })) return false;
    SavedData::SetString(VersionKey(sceneName), engine::Application::Version());
    return true;
}

void DefaultItemsLoader::TryCopyAvatarsData() {
    const std::string stored = SavedData::GetString(AVATARS_VERSION_KEY);
    if (stored == engine::Application::Version()) return;
    // The avatars' list names only those whose records have gone in with it.
    Attempt("copying avatars data", [&] {
        DataManager::Batch batch;
        const bool complete = CopyAvatarsData(stored.empty());
        // An incomplete copy is committed as well: what went in stays, and the unset key brings
        // the next start back for the rest. An exception before this line skips both the commit
        // and the key.
        batch.Commit();
        if (complete) SavedData::SetString(AVATARS_VERSION_KEY, engine::Application::Version());
    });
}

}  // namespace rozized
