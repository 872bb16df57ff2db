/*
 * Saves which animations an avatar has active and starts them again on load. Names and tracks are
 * written as two parallel lists, where equal positions belong together. The record read on load is
 * also kept as the baseline against which IsModified compares the active definitions.
 */
#include "avatar/animation/avatar_data_controller.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/definitions/animations_data.h"
#include "items/saving/savable_items_manager.h"

namespace rozized {

ENGINE_REGISTER(AvatarDataController);

void AvatarDataController::AvatarData::Describe(engine::Type<AvatarData>& type) {
    type.Field("animations", &AvatarData::animations);
    type.Field("tracks", &AvatarData::tracks);
}

void AvatarDataController::Describe(engine::Type<AvatarDataController>& type) {
    type.Field("animationController", &AvatarDataController::animationController)
        .Wire(engine::Wiring::Nearby)
        .Required();
}

std::string AvatarDataController::GetComponentDataJSON() {
    AvatarData record;
    for (const AnimationData* data : animationController->ActiveAnimations()) {
        // Petting is saved as holding, so a loaded avatar is not put back in the middle of
        // petting.
        const bool petting = data->AnimationName == AnimationName::PetPetting;
        record.animations.push_back(petting ? AnimationName::PetHold : data->AnimationName);
        record.tracks.push_back(data->TrackName);
    }
    return engine::ToJson(record);
}

ComponentState AvatarDataController::IsModified() {
    const AnimationList& active = animationController->ActiveAnimations();
    const auto wasLoaded = [&](const AnimationData* data) {
        return std::ranges::count(loadedData->animations, data->AnimationName) > 0;
    };
    // Order does not matter: with A and B loaded, B and A active is unmodified, while A alone is
    // modified. If nothing was loaded, the state is Modified.
    const bool same =
        loadedData && active.size() == loadedData->animations.size() && std::ranges::all_of(active, wasLoaded);
    return same ? ComponentState::Unmodified : ComponentState::Modified;
}

void AvatarDataController::LoadComponentDataFromJSON(const std::string& json) {
    const AvatarData record = ReadSavedState<AvatarData>(json).value_or(AvatarData());
    // Stored before the early return, so IsModified has a baseline even for an avatar in another
    // scene.
    loadedData = record;
    if (LivesElsewhere()) return;
    const AnimationsData& catalogue = AnimationsDataManager::GetAnimationsData();
    // Stops at the shorter list: three names with two tracks restore two entries.
    for (std::size_t i = 0; i < std::min(record.animations.size(), record.tracks.size()); ++i) {
        AnimationData* data = catalogue.GetAnimationDataByNameAndTrack(record.animations[i], record.tracks[i]);
        if (data && data->TrackName == TrackName::Social) {
            // Social animations are a random chain, so the chain is switched on instead of one
            // definition being played.
            animationController->TryPlaySocialAnimation();
        } else {
            animationController->PlayAnimation(data, true);
        }
    }
}

bool AvatarDataController::LivesElsewhere() const {
    SavableItemsManager* location = SavableItemsManager::Instance();
    // Without a manager the answer is false, and the animations are restored here.
    return location && location->IsAvatarInOtherScene(animationController->AvatarId());
}

}  // namespace rozized
