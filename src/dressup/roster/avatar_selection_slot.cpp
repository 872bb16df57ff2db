/*
 * Runs one place in the avatar selection row, either offering a new avatar or showing an existing
 * one. Both ways lead to the customization scene, and the roster's selection carries the choice
 * there, so it is set before the scene is loaded. A slot starts out as an offer;
 * SetCurrentAvatarID followed by LoadAvatar turns it into a filled one.
 */
#include "dressup/roster/avatar_selection_slot.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "avatar/saving/avatar_height_savable_component.h"
#include "dressup/outfit/attachments_handler.h"
#include "dressup/roster/avatar_roster.h"
#include "foundation/scenes/scene_flow.h"
#include "foundation/ui/sprite_button.h"
#include "items/saving/avatars_scene_data.h"
#include "items/saving/item_records.h"
#include "save/store/data_manager.h"

namespace rozized {

ENGINE_REGISTER(AvatarSelectionSlot);

void AvatarSelectionSlot::Describe(engine::Type<AvatarSelectionSlot>& type) {
    using Self = AvatarSelectionSlot;
    type.Field("btnNewAvatar", &Self::btnNewAvatar).Required();
    type.Field("btnNewAvatarCharacter", &Self::btnNewAvatarCharacter).Required();
    type.Field("btnCustomizeAvatar", &Self::btnCustomizeAvatar).Required();
    type.Field("attachmentsHandler", &Self::attachmentsHandler).Wire(engine::Wiring::Children).Required();
    type.Field("avatarHeightSavableComponent", &Self::avatarHeightSavableComponent)
        .Wire(engine::Wiring::Children)
        .Required();
}

void AvatarSelectionSlot::OnCreate() {
    btnNewAvatar->OnClick.Add(this, &AvatarSelectionSlot::CreateNewAvatar);
    btnNewAvatarCharacter->OnClick.Add(this, &AvatarSelectionSlot::CreateNewAvatar);
    btnCustomizeAvatar->OnClick.Add(this, &AvatarSelectionSlot::EditAvatar);
    // An offer until LoadAvatar says otherwise, which has to come after this.
    ToggleNewAvatarButton(true);
}

void AvatarSelectionSlot::ToggleNewAvatarButton(bool show) {
    btnNewAvatarCharacter->GetEntity().SetActive(show);
    btnCustomizeAvatar->GetEntity().SetActive(!show);
}

// Needs the id from SetCurrentAvatarID, as both loads below go by it.
void AvatarSelectionSlot::LoadAvatar() {
    ToggleNewAvatarButton(false);
    attachmentsHandler->GetEntity().SetActive(true);
    avatarHeightSavableComponent->LoadAvatarHeightData(avatarID);
    attachmentsHandler->LoadAvatar(avatarID);
}

std::string AvatarSelectionSlot::SaveNewAvatarData() {
    // The record, the list that names it and the count of avatars go in together.
    DataManager::Batch batch;
    SavableItemData record;
    // Takes the number and raises the count in one go: with two avatars the new one gets number 2
    // and the count becomes 3. Call it once for each avatar.
    record.id = AvatarRoster::TakeNextID();
    record.prefabName = SavableItemData::AVATAR_PREFAB_NAME;
    record.isInsideOtherObject = true;
    AvatarRoster::Select(record.id);
    record.Save();
    // The list is saved as a whole, so the existing entries are loaded and added to. The first
    // avatar starts from an empty list.
    AvatarsSceneData everyone = AvatarsSceneData::Load().value_or(AvatarsSceneData());
    everyone.avatarSceneInfo.push_back({record.id, AvatarSceneInfo::SLOTS});
    everyone.Save();
    // The count was set through SavedData and not through a record, so it has to be brought into
    // the batch before the commit.
    DataManager::Batch::TakeInSavedValues();
    batch.Commit();
    return record.id;
}

void AvatarSelectionSlot::CreateNewAvatar() {
    // This also selects the new avatar, so the returned id is not needed here.
    SaveNewAvatarData();
    ZentBeaconWrapper::SendIntervalEvent({EventNames::PLAYER_BEHAVIOUR, Categories::CHARACTER_CREATION,
                                          SubCategories::CHARACTERS_CREATED, " characters_created"},
                                         1, 100);
    ISceneFlow::Current()->LoadScene(SceneNames::AvatarCustomization);
}

void AvatarSelectionSlot::EditAvatar() {
    // LoadScene is given no id; the selection is what tells which avatar was chosen.
    AvatarRoster::Select(avatarID);
    ISceneFlow::Current()->LoadScene(SceneNames::AvatarCustomization);
}

}  // namespace rozized
