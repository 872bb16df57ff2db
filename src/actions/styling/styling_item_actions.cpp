/*
 * Lets a loose outfit piece be dropped on an avatar and worn. The provider names the piece; the
 * receiver checks its category, puts it on through WearIfNew, records it for saving, destroys the
 * dropped item and throws off the piece it replaced. The two CanInteractWith checks complement
 * each other: the provider's item must have a CurrentStateController and the receiver's must not.
 */
#include "actions/styling/styling_item_actions.h"

#include "avatar/hands/avatar_items_controller.h"
#include "avatar/saving/savable_avatar.h"
#include "dressup/outfit/attachments_handler.h"
#include "dressup/outfit/avatar_styling_data_manager.h"
#include "dressup/outfit/removed_categories_data.h"
#include "dressup/outfit/styling_item_controller.h"
#include "dressup/outfit/throw_off.h"
#include "items/saving/savable_item_loader.h"

namespace rozized {

ENGINE_REGISTER(ActionStylingItemProvider);

void ActionStylingItemProvider::Describe(engine::Type<ActionStylingItemProvider>& type) {
    type.Base<PassiveAction>();
    type.Field("skeletonStylingItem", &ActionStylingItemProvider::skeletonStylingItem).Wire(engine::Wiring::Self);
    type.Field("dressUpItem", &ActionStylingItemProvider::dressUpItem);
}

bool ActionStylingItemProvider::CanInteractWith(ItemBase& item) {
    return selfItem->CurrentStateController() && !selfItem->HasItemsInsideContainer() &&
           item.HasActionOfType<ActionStylingItemReceiver>();
}

ItemBaseSO* ActionStylingItemProvider::DressUpItem() const {
    // A wired skeleton has the final word, even when it returns null; dressUpItem is read only
    // without one.
    return skeletonStylingItem ? skeletonStylingItem->GetItemBaseSO() : dressUpItem.Get();
}

ENGINE_REGISTER(ActionStylingItemReceiver);

bool ActionStylingItemReceiver::CanInteractWith(ItemBase& item) {
    return !selfItem->CurrentStateController() && !item.HasItemsInsideContainer() &&
           IsOffered<ActionStylingItemProvider>(item);
}

void ActionStylingItemReceiver::StartAction(ItemBase& item) {
    auto* provider = item.GetActionOfType<ActionStylingItemProvider>();
    // An item that is already on its way out must not be worn again.
    if (!provider || item.IsBeingDestroyed()) return;
    ItemBaseSO* piece = provider->DressUpItem();
    if (piece && ContainsCategory(piece->GetCategory())) AddDressUpItem(*provider, *piece);
}

void ActionStylingItemReceiver::AddDressUpItem(ActionStylingItemProvider& provider, ItemBaseSO& offered) {
    const Category category = offered.GetCategory();
    // Look up the old piece before WearIfNew changes the outfit, or there would be nothing left to
    // throw off.
    ItemBaseSO* worn = attachmentsHandler->GetDressUpItem(category, true);
    const WardrobeItemPtr previous = worn ? worn->Share() : nullptr;
    // A piece that is worn already stops here, so nothing is saved and the dropped item stays.
    if (!WearIfNew(offered)) return;

    const std::string avatarID = selfItem->ItemID();
    RemovedCategoriesData::OnCategoryItemAdded(category, avatarID);
    // The saved piece is read back from the handler, which must hold one in this category by now.
    AvatarStylingDataManager::SaveAddedDressUpItem(avatarID, *attachmentsHandler->GetDressUpItem(category));
    ItemBase& dropped = provider.SelfItem();
    if (SavableAvatar* avatar = attachmentsHandler->GetSavableAvatar()) {
        const auto& animations = dropped.InteractionAnimations();
        avatar->GetItemController().AddStylingItemData(offered.ItemID(), {animations.begin(), animations.end()});
    }

    // One release may reach a second avatar too, so the dropped item is never reused for the piece that comes off.
    const engine::Vec3 position = dropped.Position();
    SavableItemLoader::RemoveItemFromList(dropped.GetSavableItem());
    dropped.DestroyItem(true);
    // Nothing falls if the category was bare before. The position was copied while the dropped
    // item still existed.
    if (previous) ThrowOff(*previous, position, DROP_OFFSET);
}

}  // namespace rozized
