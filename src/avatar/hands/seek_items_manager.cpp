/*
 * Clears the override hand pose without a mix and sets the handle of each reaching arm to Follow
 * at once, skipping the gradual return.
 */
#include "avatar/hands/seek_items_manager.h"

#include "avatar/hands/avatar_parts.h"
#include "avatar/hands/seek_item_controller.h"

namespace rozized {

ENGINE_REGISTER(SeekItemsManager);

void SeekItemsManager::Describe(engine::Type<SeekItemsManager>& type) {
    type.Field("seekItemControllers", &SeekItemsManager::seekItemControllers).Wire(engine::Wiring::Children);
    type.Field("animationController", &SeekItemsManager::animationController).Wire(engine::Wiring::Nearby).Required();
}

void SeekItemsManager::DisableHandOverriding() {
    animationController->SetEmptyAnimation(TrackName::OverrideHandAnimations, 0);
    // A hand keeps its `item`, but its update does nothing while the handle follows.
    for (const auto& hand : seekItemControllers) hand->SetFollowBoneMode();
}

}  // namespace rozized
