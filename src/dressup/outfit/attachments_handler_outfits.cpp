/*
 * Loads, replaces and undoes whole outfits. LoadAvatar merges the stored records through
 * SavedOutfit, wears them in one batch and, with the dress-up screen open, replays the edits left
 * in the temporary folder on top. An undo step holds skinsData from before a change, so
 * randomizing, clearing and each replayed edit record one first, and Undo puts the newest back.
 * Taking off a single item goes past that stack and updates the avatar's stored records instead.
 */
#include "avatar/saving/savable_avatar.h"
#include "dressup/catalogue/categories.h"
#include "dressup/catalogue/dress_up_screen.h"
#include "dressup/outfit/attachment_handler_temp_data.h"
#include "dressup/outfit/attachments_handler.h"
#include "dressup/outfit/avatar_customization_events_tracker.h"
#include "dressup/outfit/customization_outfits_data.h"
#include "dressup/outfit/removed_categories_data.h"
#include "dressup/outfit/saved_outfit.h"
#include "dressup/outfit/throw_off.h"
#include "foundation/helpers/collection_extensions.h"
#include "save/store/data_manager.h"

namespace rozized {
namespace {

using CategoryExtensions::IsBottomCategory;
using CollectionExtensions::Contains;

/// Where an item that is taken off appears, from the avatar's feet, and how much lower it lands.
constexpr engine::Vec3 kTakenOffAt{0, 1.5f, 0};
constexpr float kTakenOffFall = 0.5f;

std::vector<ItemBaseSO*> GetRandomClothes(const DressUpCategoriesSettings& settings) {
    std::vector<ItemBaseSO*> items;
    for (const auto& [category, chance] : settings.CategoryInitChances) {
        if (engine::Random::Value() > chance) continue;
        if (ItemBaseSO* item = settings.GetRandomItem(category)) items.push_back(item);
    }

    const bool hasDress = std::ranges::count(items, Category::Dresses, &ItemBaseSO::GetCategory);
    bool legsCovered = hasDress || std::ranges::count(items, Category::Rompers, &ItemBaseSO::GetCategory);
    // The first bottom in the list is the one kept below, so shuffling leaves that choice to
    // chance.
    if (!legsCovered) CollectionExtensions::Shuffle(items);
    std::erase_if(items, [&](const ItemBaseSO* item) {
        // The exchange returns the old value, so with bare legs the first bottom stays and later
        // ones go: {bottom A, top, bottom B} becomes {bottom A, top}. With a dress or romper the
        // flag starts true and each bottom goes.
        if (IsBottomCategory(item->GetCategory())) return std::exchange(legsCovered, true);
        return hasDress && item->GetCategory() == Category::Top;
    });
    return items;
}

}  // namespace

std::vector<IOutfit::WornItem> AttachmentsHandler::WearSavedOutfit(const std::string& avatarID) {
    std::vector<ItemBaseSO*> worn;
    // The list stays empty when the avatar has the default clothes, since LoadAvatar reports just
    // the items worn from records.
    LoadAvatar(avatarID, &worn);
    std::vector<WornItem> items;
    for (const ItemBaseSO* entry : worn) {
        if (entry && !entry->DraggableData.assetName.empty())
            items.push_back({entry->ItemID(), entry->DraggableData.assetName});
    }
    return items;
}

bool AttachmentsHandler::LoadAvatar(const std::string& avatarID, std::vector<ItemBaseSO*>* loadedItems) {
    const SavedOutfit saved = SavedOutfit::Load(avatarID, Settings());
    tempData->CacheOriginalItems(saved.original);
    const bool differs = saved.HasChanges(Settings());

    std::vector<ItemBaseSO*> worn;
    Batch([&] {
        if (differs) {
            worn = WearRecords(saved.records);
        } else {
            SetDefaultClothes();
        }
        // The edits go on after the outfit, since each one is worn over what is there and records
        // that as an undo step.
        if (IDressUpScreen::Current()) LoadTempData(avatarID, saved.records);
    });
    if (loadedItems) *loadedItems = std::move(worn);
    return differs;
}

std::vector<ItemBaseSO*> AttachmentsHandler::WearRecords(const std::vector<DressUpItemData>& records) {
    std::vector<ItemBaseSO*> items;
    for (const DressUpItemData& record : records) {
        ItemBaseSO* item = GetItemByID(record.ItemID(), record.GetCategory());
        // A record whose item the catalogue does not have is passed over, so the result can be
        // shorter than the input.
        if (!item) continue;
        Wear(*item, {.record = &record, .trySetMissingItem = false});
        items.push_back(item);
    }
    return items;
}

void AttachmentsHandler::LoadTempData(const std::string& avatarID, const std::vector<DressUpItemData>& alreadyLoaded) {
    const std::string folder = avatarID + TEMP_DATA;
    std::vector<DressUpItemData> edits = DataManagerBase::LoadAllData<DressUpItemData>(folder);
    // Emptied as soon as it is read, so a later load does not replay the same edits.
    DataManagerBase::DeleteDataFolder<DressUpItemData>(folder);
    SortForWearing(edits);

    for (const DressUpItemData& edit : edits) {
        // An earlier edit may have taken a loaded item off again, as new eyes do with the lashes.
        if (Contains(alreadyLoaded, edit) && IsItemSelected(edit.ItemID())) continue;
        // Tested before the undo step is pushed; otherwise a missing item would leave a step that
        // changes nothing.
        if (!GetItemByID(edit.ItemID(), edit.GetCategory())) continue;
        SaveCurrentItems();
        WearRecords({edit});
    }
}

// Category::NPC as the argument searches each listed category in order and takes the first match.
// A category that the catalogue holds is searched alone, and one that it lacks falls back to the
// entries listed as NPC.
ItemBaseSO* AttachmentsHandler::GetItemByID(std::string_view itemID, Category category) const {
    const CategoriesSO& catalogue = Settings().CategoriesData();
    if (category != Category::NPC && catalogue.GetCategory(category)) return catalogue.GetItem(itemID, category);
    for (const CategorySO& listed : catalogue.Categories) {
        if (category != Category::NPC && listed.category != Category::NPC) continue;
        if (ItemBaseSO* item = listed.GetItem(itemID)) return item;
    }
    return nullptr;
}

void AttachmentsHandler::SetDefaultClothes() {
    Batch([&] {
        for (const Category category : Settings().DefaultCategories) {
            ItemBaseSO* item = Settings().GetFirstItemInCategory(category);
            if (!item) continue;
            item->ResetCustomColorPalette();
            Wear(*item);
            AvatarCustomizationEventsTracker::AddSelectedItem(item->Name());
        }
    });
}

void AttachmentsHandler::SetRandomClothes() {
    Batch([&] {
        for (ItemBaseSO* item : GetRandomClothes(Settings())) {
            Wear(*item, {.randomColor = true});
            AvatarCustomizationEventsTracker::AddSelectedItem(item->Name());
        }
    });
    if (IDressUpScreen::Current()) IDressUpScreen::Current()->OnOutfitRandomized();
}

void AttachmentsHandler::SaveCurrentItems() const { CustomizationOutfitsData::SaveOutfits(skinsData, true); }

void AttachmentsHandler::RandomizeAvatar() {
    SaveCurrentItems();
    InitSkin();
    SetRandomClothes();
}

void AttachmentsHandler::RemoveAll() {
    // Undoable like RandomizeAvatar, but the outfit then counts as unmodified.
    CustomizationOutfitsData::SaveOutfits(skinsData, false);
    InitSkin();
    SetDefaultClothes();
}

void AttachmentsHandler::Undo() {
    std::optional<CustomizationOutfitsData::OutfitData> step = CustomizationOutfitsData::GetOutfits();
    if (!step) return;
    skinsData = std::move(step->SkinsData);
    for (const auto& worn : skinsData) worn->ReturnColorsToItem();
    const ItemBaseSO* jacket = GetDressUpItem(Category::Jacket);
    // The undo step does not hold this flag, so it is worked out again from the restored jacket.
    sleevesRemoved = jacket && jacket->ShouldRemoveSleeve;
    RefreshSkeleton();

    IDressUpScreen* screen = IDressUpScreen::Current();
    if (!screen) return;
    if (IHeightSlider* height = screen->HeightController()) height->SetHeight(step->Alpha);
    screen->OnOutfitUndone();
}

bool AttachmentsHandler::TryRemoveDraggableItem(std::string_view itemID) {
    const ItemBaseSO* item = GetDressUpItem(itemID);
    // Nothing on the avatar changes unless the item was really thrown off.
    if (!item || !ThrowOff(*item, Position() + kTakenOffAt, kTakenOffFall)) return false;

    const Category category = item->GetCategory();
    if (SavableAvatar* avatar = GetSavableAvatar()) {
        AttachmentHandlerDataManager::DeleteAvatarItemDataByCategory({category}, avatar->InstanceID());
    }
    RemoveCurrentItem(category);
    RefreshSkeleton();
    return true;
}

}  // namespace rozized
