#pragma once

#include "items/saving/avatars_scene_data.h"
#include "platform/core/answered.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

class ItemBase;
class OrderController;
class SavableItemsManager;
class SavableStaticContainer;
class SavableStaticContainerPortal;
class SavableStaticItem;

/// Makes the fixed objects that a location has records of and no object for: the decor that the player has put into
/// the home. Each task gives null when the object cannot be made. The home's decor answers.
class IRecordedDecor : public engine::Answered<const IRecordedDecor> {
public:
    virtual ~IRecordedDecor() = default;

    /// Also restores it and registers it with `saving`, the manager that asks.
    virtual engine::Task<engine::Ref<SavableStaticItem>> LoadFixedItem(
        SavableStaticItemData record, engine::Ref<SavableItemsManager> saving) const = 0;
    /// Also restores it; the caller registers it.
    virtual engine::Task<engine::Ref<SavableStaticContainer>> LoadContainer(
        SavableStaticContainerData record) const = 0;

    /// Null while none answers, and then such records make nothing.
    using Answered::Current;
};

/// Restores its location when it starts, before any other start hook, and saves it on pause and before a change of
/// scene. It finds the fixed savable objects of the scene by itself.
class SavableItemsManager : public engine::SingletonBehaviour<SavableItemsManager> {
public:
    static constexpr const char* AVATARS_CONTAINER_ID = "avatars_container";

    static void Describe(engine::Type<SavableItemsManager>& type);
    static bool IsAvatarInSlotsContainer(const OrderController* orderController);

    /// Writes nothing until the load has finished, and only once until the game is resumed.
    void TrySaveData(bool validatePositions, bool invokePreSaveAction);
    /// Also what the items hold.
    bool IsLoadFinished() const;
    /// Writes the location at once, whether it was saved since the last resume or not, and in the batch that is
    /// open; nothing while its load has not finished.
    void SaveNow();

    void AddSavableStaticItemToSavableList(SavableStaticItem* item);
    void RemoveSavableStaticItemFromSavableList(SavableStaticItem* item);
    const std::vector<engine::Ref<SavableStaticContainer>>& SavableContainers() const {
        return savableStaticContainers;
    }
    const std::vector<engine::Ref<SavableStaticItem>>& SavableStaticItems() const { return savableStaticItems; }
    /// Without `item`, the container is looked up by the record's id.
    engine::Task<> LoadSavableStaticItemContainer(SavableStaticContainerData data,
                                                  engine::Ref<SavableStaticContainer> item, bool isPortal);

    /// The record of an item or a piece of decor that has left the game goes with the next save, so that a start
    /// before that save finds it, and what it held, where the last one left them. Takes the path that
    /// DataManager::GetDataPath gives.
    static void DeleteAtNextSave(std::string recordPath);

    /// Null when there is no such list.
    AvatarsSceneData* GetAvatarsSceneData() { return avatarsSceneData ? &*avatarsSceneData : nullptr; }
    bool IsAvatarInOtherScene(std::string_view avatarID);
    /// Notes that the avatar is in this location.
    void UpdateAvatarScene(std::string_view avatarID);
    /// For just before the change to that scene.
    void MoveAvatarToOtherScene(ItemBase& avatar, const std::string& sceneName, engine::Vec3 desiredPosition);

    static inline engine::Event<> onItemsLoaded;
    /// Before the save of a change of scene; not on pause.
    static inline engine::Event<> PreSaveAction;
    /// On pause too: for taking away what must never be saved.
    static inline engine::Event<> BeforeEverySave;
    /// When every record of a save is gathered and none is written yet: what is written in a DataManager::Batch
    /// now goes in with them.
    static inline engine::Event<> OnSaveGathered;

private:
    void OnWire() override;
    void OnValidate(engine::Problems& problems) override;
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

    engine::Task<> LoadScene(std::string sceneName);
    engine::Task<> LoadLooseItems(std::string sceneName);
    engine::Task<> LoadStaticItems(std::string sceneName);
    engine::Task<> LoadStaticContainers(std::string sceneName);
    engine::Task<> LoadPortals();
    engine::Task<> LoadAvatars(std::string sceneName);
    engine::Task<> LoadItemsSelectionData();

    void ValidateItemsLists();
    void SaveData();
    void UpdateAvatarsSceneData();
    void UpdateAvatar(SavableItem& avatar);

    std::vector<engine::Ref<SavableStaticItem>> savableStaticItems;
    std::vector<engine::Ref<SavableStaticContainer>> savableStaticContainers;
    std::vector<engine::Ref<SavableStaticContainerPortal>> savableStaticContainerPortals;

    std::optional<AvatarsSceneData> avatarsSceneData;
    /// The loose items whose records are there but could not be read: the list keeps them.
    std::vector<std::string> unreadableItems;
    bool isSceneLoaded = false;
    bool isSceneSaved = false;
};

}  // namespace rozized
