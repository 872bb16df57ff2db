/*
 * Applies an avatar's height as the strength of one clip on a track of its own, and loads and
 * saves it in the avatar's record. Loading ends in SetHeightAlpha, which keeps the value and the
 * playing clip in step.
 */
#include "avatar/saving/avatar_height_savable_component.h"

#include "avatar/saving/avatars_height_data.h"
#include "items/avatars/animation_vocabulary.h"
#include "items/saving/item_records.h"
#include "platform/skeleton/puppet.h"
#include "save/store/data_manager.h"

namespace rozized {
namespace {

constexpr auto kHeightClip = "05miscellaneous/height/height";
constexpr int kHeightTrack = static_cast<int>(TrackName::HeightTrack);

struct SavedHeight {
    static void Describe(engine::Type<SavedHeight>& type) { type.Field("alphaValue", &SavedHeight::alphaValue); }
    float alphaValue = 0;
};

// Empty when there is no record to load for the avatar, which both callers have to allow for.
std::optional<SavableItemData> LoadRecord(const std::string& avatarID) {
    return DataManager::LoadData<SavableItemData>(avatarID, DataManager::AVATARS_FOLDER);
}

}  // namespace

ENGINE_REGISTER(AvatarHeightSavableComponent);

void AvatarHeightSavableComponent::Describe(engine::Type<AvatarHeightSavableComponent>& type) {
    type.Method("AlphaValue", &AvatarHeightSavableComponent::AlphaValue);
    type.Field("skeletonAnimation", &AvatarHeightSavableComponent::skeletonAnimation)
        .Wire(engine::Wiring::Nearby)
        .Required();
}

std::string AvatarHeightSavableComponent::GetDataJSON(float value) { return engine::ToJson(SavedHeight{value}); }

void AvatarHeightSavableComponent::SetHeightAlpha(float alpha) {
    alphaValue = alpha;
    engine::TrackPlayer& tracks = skeletonAnimation->Tracks();
    engine::PlaybackPtr playback = tracks.Current(kHeightTrack);
    // The clip is set only if the track does not already play it, so repeated changes of height
    // adjust the running playback instead of restarting it.
    if (!playback || playback->Name() != kHeightClip) playback = tracks.Set(kHeightTrack, kHeightClip, true);
    // Without mixing time there is no gradual change from what the track held before.
    playback->mixDuration = 0;
    playback->alpha = alpha;
}

// If the state cannot be read, the present height stays.
void AvatarHeightSavableComponent::LoadComponentDataFromJSON(const std::string& json) {
    if (const auto saved = ReadSavedState<SavedHeight>(json)) SetHeightAlpha(saved->alphaValue);
}

void AvatarHeightSavableComponent::LoadAvatarHeightData(const std::string& avatarID) {
    const std::optional<SavableItemData> record = LoadRecord(avatarID);
    // The pointer leads into `record`, which therefore has to live until the JSON is read. A
    // missing record and a record without a height both go on to the shipped value; if there is
    // none either, the height is left unchanged.
    if (const std::string* json = record ? record->componentsData.Find(COMPONENT_KEY) : nullptr) {
        LoadComponentDataFromJSON(*json);
    } else if (AvatarsHeightData::Shipped().HasSavedAvatarHeight(avatarID)) {
        // A preset avatar has no height in its record until its location has been saved.
        SetHeightAlpha(AvatarsHeightData::Shipped().GetAvatarHeightValue(avatarID));
    }
}

// Loads the whole record, replaces only the height and writes it back, so that the other
// components' data is kept. Without a record nothing is saved, and none is created.
void AvatarHeightSavableComponent::SaveAvatarHeight(const std::string& avatarID) {
    std::optional<SavableItemData> record = LoadRecord(avatarID);
    if (!record) return;
    record->SetComponentJSON(COMPONENT_KEY, GetDataJSON(AlphaValue()));
    DataManager::SaveData(avatarID, *record, DataManager::AVATARS_FOLDER);
}

}  // namespace rozized
