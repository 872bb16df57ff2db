/*
 * Turns a worn item into a loose draggable one beside the avatar. The loose item is spawned first,
 * so a failed spawn leaves the outfit and its records as they were; then the category is recorded
 * as removed, the item is taken off and a place is searched for the loose one.
 */
#include "dressup/outfit/attachments_handler.h"
#include "dressup/records/removed_categories_data.h"
#include "items/drag/item_draggable.h"
#include "save/items/savable_avatar.h"
#include "save/scene/savable_item_loader.h"

namespace rozized {
namespace {

/// Where an item that is taken off appears, from the avatar, and how far it then glides to either side.
constexpr engine::Vec3 kTakenOffOffset{0, 1.5f, 0};
constexpr engine::Vec2 kTakenOffGlide{2.5f, -0.5f};

}  // namespace

bool AttachmentsHandler::TryRemoveDraggableItem(std::string_view itemID) {
    ItemBaseSO* item = GetDressUpItem(itemID);
    ItemDraggable* loose = item ? SavableItemLoader::SpawnItemDraggable(Position() + kTakenOffOffset, *item) : nullptr;
    if (!loose) return false;
    loose->GetSavableItem()->SetRandomItemID();

    const Category category = item->GetCategory();
    if (SavableAvatar* avatar = GetSavableAvatar()) {
        AttachmentHandlerDataManager::DeleteAvatarItemDataByCategory({category}, avatar->InstanceID());
    }
    RemoveCurrentItem(category);
    RefreshSkeleton();

    const engine::Vec2 start = loose->Position();
    const float side = engine::Random::Value() > 0.5f ? 1 : -1;
    // Only x is mirrored: with side -1 the glide is (-2.5, -0.5), so from (4, 3) it aims at (1.5,
    // 2.5).
    loose->FindPlacementAtTargetPos(start, start + kTakenOffGlide * engine::Vec2(side, 1));
    return true;
}

}  // namespace rozized
