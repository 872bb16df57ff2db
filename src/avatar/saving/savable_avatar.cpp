/*
 * Ties an avatar's item to its animation, outfit, height and colliders. On creation it joins the
 * list of loaded avatars and waits for the signal that items are loaded, at which point pairs of
 * avatars stop colliding. Loading sets the height and then the outfit, whose items bring their own
 * interaction animations. While it lives, placements are passed on to the animation controller,
 * and a change of parent is noticed by polling in OnUpdate.
 */
#include "avatar/saving/savable_avatar.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/body/avatar_particles_controller.h"
#include "avatar/body/outfit.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/saving/avatar_height_savable_component.h"
#include "avatar/saving/avatar_physics_manager.h"
#include "avatar/saving/avatars_height_data.h"
#include "items/model/item_base.h"
#include "items/placement/placement_base.h"
#include "items/saving/savable_item_loader.h"
#include "items/saving/savable_items_manager.h"
#include "platform/physics/collider.h"
#include "platform/storage/preferences.h"
#include "services/assets/assets_bundle_wrapper.h"

namespace rozized {

using engine::Wiring;

ENGINE_REGISTER(SavableAvatar);

void SavableAvatar::Describe(engine::Type<SavableAvatar>& type) {
    type.Base<SavableItem>();
    type.Field("attachmentsHandler", &SavableAvatar::attachmentsHandler).Wire(Wiring::Children).Required();
    type.Field("animationController", &SavableAvatar::animationController).Wire(Wiring::Children).Required();
    type.Field("itemController", &SavableAvatar::itemController).Wire(Wiring::Children).Required();
    // Not required: an avatar without this component has height 0, and the code here checks for it
    // before use.
    type.Field("avatarHeightSavableComponent", &SavableAvatar::avatarHeightSavableComponent).Wire(Wiring::Children);
    type.Field("particlesController", &SavableAvatar::particlesController).Wire(Wiring::Children);
    type.Field("heightOffset", &SavableAvatar::heightOffset);
    type.Field("colliders", &SavableAvatar::colliders).Wire(Wiring::Children);
}

void SavableAvatar::OnCreate() {
    SavableItemLoader::AddLoadedAvatar(*this);
    // The pairing waits for this signal because avatars created later are not yet in the list when
    // this one is created.
    SavableItemsManager::onItemsLoaded.Add(this, &SavableAvatar::IgnoreEarlierAvatars);
}

void SavableAvatar::IgnoreEarlierAvatars() {
    // Each pair once: by the later of the two in the list of the location's avatars.
    const std::vector<engine::Ref<SavableItem>>& loaded = SavableItemLoader::LoadedAvatars();
    const auto self = std::ranges::find(loaded, this);
    // With A, B and C in the list, A pairs with none, B with A, and C with A and B, which makes
    // three pairs. An avatar that is not in the list skips the loop; without that check it would
    // run through the whole list.
    for (auto earlier = loaded.begin(); self != loaded.end() && earlier != self; ++earlier) {
        if (const SavableAvatar* avatar = earlier->As<SavableAvatar>()) {
            AvatarPhysicsManager::DisableCollisionsBetweenAvatars(*avatar, *this);
        }
    }
}

void SavableAvatar::OnStart() {
    // Without an item base there is no placement event to listen to.
    if (!GetItemBase()) return;
    GetItemBase()->OnItemPlaced.Add(
        this, [this](const PlacementReactionData& reaction) { animationController->OnItemPlaced(reaction, false); });
}

void SavableAvatar::OnUpdate() {
    const engine::Ref<engine::Entity> parent = GetEntity().Parent();
    // Acts only on a change of parent. An avatar that has had no parent since its creation matches
    // the empty currentParent and stops nothing, and a move straight from one parent to another
    // only updates the record.
    if (parent == currentParent) return;
    currentParent = parent;
    // What is carried in the arms stays there when the avatar is lifted from its seat.
    if (!parent && !animationController->IsPersistentAnimationPlaying())
        animationController->StopAnimation(TrackName::Item);
}

float SavableAvatar::AlphaValue() const {
    return avatarHeightSavableComponent ? avatarHeightSavableComponent->AlphaValue() : 0;
}

engine::Vec2 SavableAvatar::GetAvatarOffsetByHeight(engine::Vec2 offset) const {
    // Only y grows, in proportion to the height: with heightOffset 1.1 and a height of 0.5, the
    // offset (0.5, 2) becomes (0.5, 2.55). At height 0 the offset is unchanged.
    return {offset.x, offset.y + AlphaValue() * heightOffset};
}

void SavableAvatar::TrySetLastValidPosition() {
    // While the avatar overlaps another object, the last valid position stays as it was, so the
    // overlapping spot is not recorded.
    if (!IsInsideOtherObject()) SavableItem::TrySetLastValidPosition();
}

void SavableAvatar::OnLoaded(const SavableItemData& data) {
    const std::string foundKey = data.id + CHAR_FOUND_KEY;
    // Writes only over a 0, so a value that is already set stays and later loads do not write
    // again.
    if (engine::Preferences::GetInt(foundKey) == 0) engine::Preferences::SetInt(foundKey, 1);
    // First, so that a saved height replaces it.
    TryLoadNPCHeight(data.id);
    SavableItem::OnLoaded(data);
    LoadOutfit(data.id);
}

void SavableAvatar::OnRestoredOnto(PlacementBase& placement) {
    // Calls the animation controller directly and does not raise OnItemPlaced, so other listeners
    // to that event hear nothing from here. The last argument is true here and false for the
    // placements that OnStart listens to.
    animationController->OnItemPlaced(placement.GetPlacementReactionData(0, true), true);
}

void SavableAvatar::TryLoadNPCHeight(const std::string& avatarID) {
    const AvatarsHeightData& heights = AvatarsHeightData::Shipped();
    // An unlisted avatar has to be left alone: the lookup would return 0 for it, and a height of 0
    // that was given is not the same as no height, which the component reports as Unmodified.
    if (!avatarHeightSavableComponent || !heights.HasSavedAvatarHeight(avatarID)) return;
    // The height goes in as JSON, through the same method that takes a saved height, so both forms
    // have to stay in step with GetDataJSON.
    avatarHeightSavableComponent->LoadComponentDataFromJSON(
        AvatarHeightSavableComponent::GetDataJSON(heights.GetAvatarHeightValue(avatarID)));
}

void SavableAvatar::LoadOutfit(const std::string& avatarID) {
    for (const IOutfit::WornItem& worn : attachmentsHandler->WearSavedOutfit(avatarID)) {
        const std::string path = SavableItemLoader::GetPrefabPath(worn.assetName);
        // If the item's prefab cannot be loaded, the item adds no animations and the loop goes on
        // to the next one.
        if (const ItemBase* item = AssetsBundleWrapper::LoadAssetNow<ItemBase>(path, AssetBundleNames::Items)) {
            const auto& animations = item->InteractionAnimations();
            itemController->AddStylingItemData(worn.itemID, {animations.begin(), animations.end()});
        }
    }
}

}  // namespace rozized
