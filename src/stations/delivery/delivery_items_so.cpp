/*
 * Counts the allowed kinds of one location, now and at the start of the game, and turns those
 * counts into lists of templates. CurrentAmounts counts live items when the location is the active
 * scene and saved records otherwise, falling back on the start amounts. The public getters pass
 * one of these counts, or the difference between them, to RandomDraw or expand it item by item.
 * Both the start amounts and the saved counts are cached, the latter only while the records stay
 * unchanged.
 */
#include "stations/delivery/delivery_items_so.h"

#include "foundation/logging/log.h"
#include "foundation/scenes/active_scene.h"
#include "items/drag/item_draggable.h"
#include "items/saving/savable_item.h"
#include "items/saving/savable_item_loader.h"
#include "items/saving/savable_items_helper.h"
#include "items/saving/savable_items_manager.h"
#include "items/saving/scene_records.h"
#include "save/store/data_manager.h"

namespace rozized {

using namespace engine;
using Amounts = DeliveryItemsSO::Amounts;

ENGINE_REGISTER(DeliveryItemsSO);

void DeliveryItemsSO::Describe(Type<DeliveryItemsSO>& type) {
    type.Field("itemsScene", &DeliveryItemsSO::itemsScene);
    type.Field("allowedItemPrefabNames", &DeliveryItemsSO::allowedItemPrefabNames).Required();
}

Amounts DeliveryItemsSO::Filtered(Amounts amounts) const {
    Amounts kept;
    for (const auto& [name, count] : amounts) {
        if (std::ranges::find(allowedItemPrefabNames, name) != allowedItemPrefabNames.end()) kept[name] = count;
    }
    return kept;
}

// The first call fills the cache and nothing clears it, so the returned reference stays valid as
// long as this object. Fallback amounts are cached in the same way.
const Amounts& DeliveryItemsSO::GetFilteredOriginalSceneItemsAmounts() {
    if (filteredOriginalSceneItemsAmounts) return *filteredOriginalSceneItemsAmounts;
    Amounts amounts;
    const auto defaults = DataManager::LoadDataFromResources<SceneData>(SceneData::FILE_NAME, EnumName(itemsScene));
    if (!defaults || defaults->sceneDataObjects.list.empty()) {
        Log::Error("Cannot find scene items -> sceneData is null or SavableItemsData is null");
        // Without default data each allowed kind counts as present once, so the station still has
        // something to draw from.
        for (const std::string& name : allowedItemPrefabNames) amounts[name] = 1;
    } else {
        for (const SavableItemData& item : defaults->sceneDataObjects.list) ++amounts[item.prefabName];
    }
    filteredOriginalSceneItemsAmounts = Filtered(std::move(amounts));
    return *filteredOriginalSceneItemsAmounts;
}

Amounts DeliveryItemsSO::CurrentAmounts() {
    Amounts amounts;
    // Live counts are taken afresh on each call, as items can come and go without any record being
    // written.
    if (SavableItemsManager::Instance() && ActiveScene::Enum() == itemsScene) {
        for (const SavableItem* item : SavableItemLoader::LoadedItems()) {
            if (item && !item->IsAvatar()) ++amounts[item->PrefabName()];
        }
        return Filtered(std::move(amounts));
    }
    // Reading every record of a location is dear, and the station asks for all locations on each visit.
    if (savedAmounts && DataManager::UnchangedSince(savedAmounts->mark, savedAmounts->read)) {
        return savedAmounts->amounts;
    }
    // The mark is taken before the records are read, so a change made during the reading counts as
    // later and makes the next call read again.
    SavedAmounts saved{.mark = DataManager::Now()};
    for (const SavableItemData& record :
         SavableItemsHelper::GetCurrentSavableItemsDataFromScene(itemsScene, &saved.read)) {
        ++amounts[record.prefabName];
    }
    // A location that was never saved still holds what it started with.
    saved.amounts = amounts.empty() ? GetFilteredOriginalSceneItemsAmounts() : Filtered(std::move(amounts));
    savedAmounts = std::move(saved);
    return savedAmounts->amounts;
}

Amounts DeliveryItemsSO::MissingAmounts(const Amounts& current, const Amounts& original) {
    Amounts missing;
    for (const auto& [name, count] : original) {
        const int* now = current.Find(name);
        // A name not found now counts as 0, and a surplus is left out. With 3 cups and 1 plate at
        // the start, and 1 cup and 2 plates now, only 2 cups are missing.
        if (const int lacking = count - (now ? *now : 0); lacking > 0) missing[name] = lacking;
    }
    return missing;
}

std::vector<ItemDraggable*> DeliveryItemsSO::RandomDraw(int count, const Amounts& amounts) {
    std::vector<std::pair<float, std::string>> keyed;
    // Sorting by a random key shuffles the names. The amount is not used as a weight: a kind held
    // ten times is as likely to be drawn as one held once.
    for (const auto& [name, amount] : amounts) keyed.emplace_back(Random::Value(), name);
    std::ranges::sort(keyed);
    std::vector<ItemDraggable*> drawn;
    for (const auto& [key, name] : keyed) {
        // The cast keeps the comparison signed, so a count of zero or less gives an empty list.
        if (static_cast<int>(drawn.size()) >= count) break;
        // A name without a template uses up no place in the draw; the next name is tried instead.
        if (ItemDraggable* item = Template<ItemDraggable>(name).Get()) drawn.push_back(item);
    }
    return drawn;
}

std::vector<ItemDraggable*> DeliveryItemsSO::GetAvailableItems(int count) {
    return RandomDraw(count, CurrentAmounts());
}

std::vector<ItemDraggable*> DeliveryItemsSO::GetMissingItems(int count) {
    return RandomDraw(count, MissingAmounts(CurrentAmounts(), GetFilteredOriginalSceneItemsAmounts()));
}

std::vector<ItemDraggable*> DeliveryItemsSO::GetRandomItems(int count) {
    return RandomDraw(count, GetFilteredOriginalSceneItemsAmounts());
}

std::vector<ItemDraggable*> DeliveryItemsSO::GetCurrentSceneItems() {
    std::vector<ItemDraggable*> items;
    for (const auto& [name, count] : CurrentAmounts()) {
        ItemDraggable* item = Template<ItemDraggable>(name).Get();
        // The same template pointer is repeated, so amounts of 2 and 1 give three entries but two
        // distinct pointers. A missing template adds none.
        for (int i = 0; item && i < count; ++i) items.push_back(item);
    }
    return items;
}

}  // namespace rozized
