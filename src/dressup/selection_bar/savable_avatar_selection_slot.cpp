#include "dressup/selection_bar/savable_avatar_selection_slot.h"

#include "avatar/saving/savable_avatar.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"
#include "items/saving/avatars_scene_data.h"
#include "items/saving/savable_item_loader.h"
#include "save/store/data_manager.h"

namespace rozized {

ENGINE_REGISTER(SavableAvatarSelectionSlot);

engine::Task<> SavableAvatarSelectionSlot::LoadContainerItem(ContainerData target,
                                                             std::vector<std::string> containerItems, bool) {
    if (!target.container) co_return;
    for (const std::string& itemID : containerItems) {
        if (itemID.empty() || itemID == OriginalID()) continue;
        const bool isAvatar = engine::Contains(itemID, AvatarSceneInfo::AVATAR_ID_PREFIX);
        auto record = DataManager::LoadData<SavableItemData>(
            itemID, isAvatar ? DataManager::AVATARS_FOLDER : DataManager::DRAGGABLE_ITEMS);
        if (!record) continue;
        // One that lives in a location only shows here. Its spot on that map is kept on file, and is neither a place
        // in the bar nor one on this map.
        if (isAvatar && !record->isInsideOtherObject) {
            record->isInsideOtherObject = true;
            record->position = engine::Vec3(0);
        }
        const engine::Ref<SavableItem> loaded = co_await SavableItemLoader::LoadItem(*record);
        if (!loaded || !loaded->GetItemBase()) continue;

        PutInto(*target.container, *loaded->GetItemBase(), record->position, false);
        if (auto* avatar = loaded.As<SavableAvatar>()) {
            avatar->GetEntity().SetLocalScale(engine::Vec3(1));
            GetEntity().SetActive(false);
            avatar->GetAvatarStateController().SetAvatarState(AvatarState::AvatarSelection);
        }
    }
}

}  // namespace rozized
