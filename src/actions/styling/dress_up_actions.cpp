/*
 * Changes an avatar's outfit when a styling tool touches it, through pairs of actions: a provider
 * on the tool holds the settings, and a receiver on the avatar applies them through its
 * attachments handler. One pair puts pieces on and takes them off, and also keeps the saved
 * styling data in step with what is worn. The other pair only recolours, at once or after a delay,
 * and remembers its current provider until that tool leaves. Analytics go through the provider's
 * TrackOnce, so the limit on reports belongs to the tool and not to the avatar.
 */
#include "actions/styling/dress_up_actions.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/saving/savable_avatar.h"
#include "dressup/outfit/attachment_handler_temp_data.h"
#include "dressup/outfit/attachments_handler.h"
#include "dressup/outfit/avatar_styling_data_manager.h"
#include "dressup/outfit/removed_categories_data.h"
#include "foundation/helpers/collection_extensions.h"

namespace rozized {
namespace {

using CollectionExtensions::Contains;

// All three must be on the list, and others may be: Eyeshadow, Face_Paint, Mouth and Brows count
// as a wipe, Eyeshadow and Mouth alone do not.
bool WipesOffMakeUp(const std::vector<Category>& removed) {
    return Contains(removed, Category::Eyeshadow) && Contains(removed, Category::Face_Paint) &&
           Contains(removed, Category::Mouth);
}

}  // namespace

ENGINE_REGISTER(ActionDressUpItemProvide);

void ActionDressUpItemProvide::Describe(engine::Type<ActionDressUpItemProvide>& type) {
    type.Base<StylingToolAction>();
    type.Field("dressupItem", &ActionDressUpItemProvide::dressupItem);
    type.Field("colorPalettes", &ActionDressUpItemProvide::colorPalettes);
    type.Field("categoriesToRemove", &ActionDressUpItemProvide::categoriesToRemove);
    type.Field("DestroyOnUse", &ActionDressUpItemProvide::DestroyOnUse);
}

bool ActionDressUpItemProvide::CanInteractWith(ItemBase& item) { return IsCarriedOver<ActionDressUpItemReceive>(item); }

ENGINE_REGISTER(ActionDressUpItemReceive);

void ActionDressUpItemReceive::StartAction(ItemBase& item) {
    auto* provider = item.GetActionOfType<ActionDressUpItemProvide>();
    // One release starts this on every avatar that the item touches.
    if (!provider || item.IsBeingDestroyed()) return;

    if (const ItemBaseSO* piece = provider->DressUpItem()) {
        AddDressUpItem(*provider);
        provider->TrackOnce([&] { TrackOnceHelper::SendAnalytics(piece->GetCategory()); });
    }
    // Runs after the piece has been put on, so a category that the tool both adds and removes ends
    // up as RemoveItems leaves it.
    RemoveItems(provider->CategoriesToRemove());
    if (WipesOffMakeUp(provider->CategoriesToRemove())) {
        provider->TrackOnce(
            [] { ZentBeaconWrapper::SendIntervalEvent({SubCategories::INTERACTIONS, Stats::USED_MAKEUP_WIPES}); });
    }
    // AddDressUpItem may have used the item up already, and it must not be destroyed twice.
    if (provider->DestroyOnUse && !item.IsBeingDestroyed()) item.DestroyItem(true);
}

void ActionDressUpItemReceive::AddDressUpItem(ActionDressUpItemProvide& provider) {
    ItemBaseSO* piece = provider.DressUpItem();
    // Leaving here also spares the item: a piece that this avatar cannot take is not used up.
    if (!piece || !ContainsCategory(piece->GetCategory())) return;
    const Category category = piece->GetCategory();
    const std::string avatarID = selfItem->ItemID();

    if (category == Category::Iris) AvatarStylingDataManager::TrySetDefaultEyes(*attachmentsHandler, avatarID);
    // Null when the piece was already on, so nothing is saved again. Otherwise the saved item is
    // the one that the handler now reports for the category, not the provider's own reference.
    if (ItemBaseSO* worn = WearIfNew(*piece) ? attachmentsHandler->GetDressUpItem(category) : nullptr) {
        AvatarStylingDataManager::SaveAddedDressUpItem(avatarID, *worn);
    }
    // Outside the check for a new piece, so that a second lipstick of the same kind can still
    // change the colour.
    if (!provider.ColorPalettes().empty())
        attachmentsHandler->SetItemColor(category, provider.ColorPalettes(), avatarID);

    // From here on the item is used up, even if the avatar already wore the piece.
    if (activateTime == ActivateTime::WhileDragging) return;
    ItemBase& usedUp = provider.SelfItem();
    // Has to come before the destruction, so that the avatar's item controller already knows to
    // ignore this removal when it happens.
    if (SavableAvatar* avatar = attachmentsHandler->GetSavableAvatar())
        avatar->GetItemController().IgnoreRemovalOf(usedUp);
    usedUp.DestroyItem(true);
}

// Treats each category by its kind. For Mouth, Brows and Eyeshadow, the mouth goes back to the
// original if there is one, the brows lose their colour, and the eyeshadow comes off if any is
// worn, which is also recorded as a removal.
void ActionDressUpItemReceive::RemoveItems(const std::vector<Category>& categories) {
    if (categories.empty()) return;
    const std::string avatarID = selfItem->ItemID();
    attachmentsHandler->Batch([&] {
        for (const Category category : categories) {
            if (category == Category::Mouth || category == Category::Eyes) {
                if (const WardrobeItemPtr original = attachmentsHandler->TempData().GetOriginalItem(category)) {
                    attachmentsHandler->Wear(*original);
                }
            } else if (category == Category::Eyelashes || category == Category::Brows) {
                attachmentsHandler->ResetItemColorToDefault(category);
            } else if (attachmentsHandler->IsItemSelected(category)) {
                attachmentsHandler->RemoveCurrentItem(category);
                // Or else a beard of the avatar's own outfit would be back at the next load.
                RemovedCategoriesData::OnCategoryItemRemoved(category, avatarID);
            }
        }
    });
    // Gets the whole list, including categories where nothing was worn, so that saved additions do
    // not depend on what the loop found.
    AvatarStylingDataManager::TryDeleteAddedItemsByCategory(avatarID, categories);
}

ENGINE_REGISTER(ActionDressUpItemColorProvide);

void ActionDressUpItemColorProvide::Describe(engine::Type<ActionDressUpItemColorProvide>& type) {
    type.Base<StylingToolAction>();
    type.Field("colorPalettes", &ActionDressUpItemColorProvide::colorPalettes).Required();
    type.Field("categories", &ActionDressUpItemColorProvide::categories).Required();
    type.Field("defaultDressUpItem", &ActionDressUpItemColorProvide::defaultDressUpItem);
    type.Field("delay", &ActionDressUpItemColorProvide::delay);
}

bool ActionDressUpItemColorProvide::CanInteractWith(ItemBase& item) {
    return IsCarriedOver<ActionDressUpItemColorReceive>(item);
}

ENGINE_REGISTER(ActionDressUpItemColorReceive);

void ActionDressUpItemColorReceive::StartAction(ItemBase& item) {
    // A second tool that arrives during a contact is ignored, and is not taken up later when the
    // first one leaves.
    if (provider) return;
    provider = item.GetActionOfType<ActionDressUpItemColorProvide>();
    if (!provider) return;
    pendingColor.Cancel();
    if (provider->Delay() > 0) {
        // With a delay of 0.5, a tool that leaves after 0.3 colours nothing, because StopAction
        // cancels the tween.
        pendingColor = engine::Tween::Delay(this, provider->Delay(), [this] { SetColor(); });
    } else {
        SetColor();
    }
}

void ActionDressUpItemColorReceive::StopAction(ItemBase& item) {
    // Another tool that leaves must not end the contact of the one being served.
    if (!provider || &provider->SelfItem() != &item) return;
    pendingColor.Cancel();
    provider = nullptr;
}

void ActionDressUpItemColorReceive::SetColor() {
    if (!provider) return;
    ChangeDressUpItemColor(provider->ColorPalettes(), provider->Categories(), provider->DefaultDressUpItem());

    // Keeps what both sides name: a receiver with Brows and Eyelashes and a tool with Eyelashes
    // and Mouth share Eyelashes only.
    std::vector<Category> shared = receivingItemCategories;
    std::erase_if(shared, [&](Category category) { return !Contains(provider->Categories(), category); });
    // All shared categories go out in a single TrackOnce call, since a call for each would send
    // the first and drop the rest. With none shared, the tool's one report is not spent.
    if (!shared.empty()) provider->TrackOnce([&] { std::ranges::for_each(shared, TrackOnceHelper::SendAnalytics); });
}

void ActionDressUpItemColorReceive::ChangeDressUpItemColor(const PaletteList& palettes,
                                                           const std::vector<Category>& categories,
                                                           ItemBaseSO* defaultItem) {
    if (palettes.empty()) return;
    // Goes by the receiver's list, so a category that only the tool names is left alone.
    for (const Category category : receivingItemCategories) {
        if (!Contains(categories, category)) continue;
        attachmentsHandler->SetItemColor(category, palettes, selfItem->ItemID(), defaultItem);
    }
}

}  // namespace rozized
