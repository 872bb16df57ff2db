/*
 * Works out what an avatar wears from its stored layers. Binary data, for avatars the player did
 * not create, comes first, then the saved outfit, with default clothes if both are empty; removed
 * categories are dropped from that to give the original outfit. Styling changes laid over it give
 * the records, sorted for wearing.
 */
#include "dressup/outfit/saved_outfit.h"

#include "dressup/outfit/avatar_styling_data_manager.h"
#include "dressup/outfit/removed_categories_data.h"
#include "dressup/records/dress_up_data_binary_serializer.h"
#include "foundation/helpers/collection_extensions.h"
#include "items/saving/avatars_scene_data.h"
#include "save/store/data_manager.h"

namespace rozized {
namespace {

using CollectionExtensions::Contains;
using Records = std::vector<DressUpItemData>;

void LayOver(Records& outfit, Records newer, const DressUpCategoriesSettings& settings) {
    SortForWearing(newer);
    for (DressUpItemData& record : newer) {
        const Category category = record.GetCategory();
        // This also drops newer records added in earlier rounds, so of two that displace each
        // other the later one stays. Full hair clears each hair category whatever the settings
        // say.
        std::erase_if(outfit, [&](const DressUpItemData& older) {
            return settings.Displaces(category, older.GetCategory()) ||
                   (category == Category::Hair_Full && CategoryExtensions::IsHairCategory(older.GetCategory()));
        });
        outfit.push_back(std::move(record));
    }
}

/// With the lashes that the default eyes bring.
Records DefaultClothes(const DressUpCategoriesSettings& settings) {
    Records records;
    for (const Category category : settings.DefaultCategories) {
        const ItemBaseSO* item = settings.GetFirstItemInCategory(category);
        if (!item) continue;
        records.emplace_back(*item->Copy());
        for (const ItemBaseSO* extra : item->ExtraItems) {
            if (extra->GetCategory() == Category::Eyelashes) records.emplace_back(*extra->Copy());
        }
    }
    return records;
}

}  // namespace

void SortForWearing(Records& records) {
    // Stable, so the order within both parts is kept: {Hat, Eyes, Top, Body} becomes {Eyes, Body,
    // Hat, Top}.
    std::ranges::stable_partition(records, [](const DressUpItemData& record) {
        const Category category = record.GetCategory();
        return category == Category::Body || category == Category::Eyes || category == Category::Hair_Full;
    });
}

SavedOutfit SavedOutfit::Load(const std::string& avatarID, const DressUpCategoriesSettings& settings) {
    SavedOutfit outfit;
    if (!AvatarSceneInfo::IsPlayerCreated(avatarID)) {
        outfit.original = DressUpDataBinarySerializer::LoadDataAll(avatarID);
    }
    LayOver(outfit.original, DataManagerBase::LoadAllData<DressUpItemData>(avatarID), settings);
    // Has to come before the removal below, or an avatar that has had everything taken off would
    // get its default clothes back.
    if (outfit.original.empty()) outfit.original = DefaultClothes(settings);

    const std::vector<Category> removed = RemovedCategoriesData::LoadRemovedCategoriesData(avatarID).categories;
    const auto isRemoved = [&](const DressUpItemData& record) { return Contains(removed, record.GetCategory()); };
    // Styling changes are added after this, so one in a removed category still shows.
    std::erase_if(outfit.original, isRemoved);

    outfit.records = outfit.original;
    LayOver(outfit.records, AvatarStylingDataManager::GetStylingItemsData(avatarID), settings);
    SortForWearing(outfit.records);
    return outfit;
}

bool SavedOutfit::HasChanges(const DressUpCategoriesSettings& settings) const {
    // Order does not matter, but a default item taken off does count as a change.
    return !std::ranges::is_permutation(records, DefaultClothes(settings));
}

}  // namespace rozized
