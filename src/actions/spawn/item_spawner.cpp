/*
 * Makes items from a list of prefabs, remembers them in order of age and limits their number. A
 * spawn first makes room, then picks a prefab, creates the item while certain zones are blocked,
 * and raises its events around these steps. After loading, the saved items are put back in the
 * list, and the limit and the interval for special items both work from it.
 */
#include "actions/spawn/item_spawner.h"

#include "items/drag/item_draggable.h"
#include "items/interactions/overlap_interaction.h"
#include "items/model/items_container.h"
#include "items/saving/savable_item.h"
#include "items/saving/savable_item_loader.h"

namespace rozized {

using namespace engine;

void ItemSpawner::Describe(Type<ItemSpawner>& type) {
    type.Field("itemPrefabs", &ItemSpawner::itemPrefabs);
    type.Field("spawnOriginInfo", &ItemSpawner::spawnOriginInfo);
    type.Field("spawnTargetInfo", &ItemSpawner::spawnTargetInfo);
    type.Field("blockInteractionsForSpawn", &ItemSpawner::blockInteractionsForSpawn);
}

void ItemSpawner::CheckSpawner(const Entity& owner, Problems& problems) const {
    if (itemPrefabs.empty()) problems.Report(owner.Path() + " -> ClickActionSpawn item spawn list is empty!");
    spawnOriginInfo.CheckIfSetupCorrectly(owner, problems);
    spawnTargetInfo.CheckIfSetupCorrectly(owner, problems);
}

const Template<ItemDraggable>& ItemSpawner::GetRandomPrefab() const {
    // The list must not be empty here; CheckSpawner reports one that is.
    return itemPrefabs.at(Random::Index(itemPrefabs.size()));
}

void ItemSpawner::BlockZones(bool block) {
    for (OverlapInteraction* zone : blockInteractionsForSpawn) zone->SetBlockInteraction(block);
}

bool ItemSpawner::CanBeRemoved(const ItemDraggable& item) {
    const ItemsContainer* container = item.GetParentContainer();
    // An item in no container lies free and may be taken back.
    if (!container) return true;
    if (container->SelfItem() && container->SelfItem()->IsAvatar()) return false;
    const auto* owner = container->GetEntity().GetComponentInParent<SavableStaticItem>();
    // A container without a static owner, or with one whose id lacks this marker, does not protect
    // its items.
    return !owner || !Contains(owner->OriginalID(), "items_slot_");
}

void ItemSpawner::LoadSpawnedItems(const std::vector<std::string>& itemIDs) {
    for (const std::string& id : itemIDs) {
        const SavableItem* loaded = SavableItemLoader::GetItemByID(id);
        auto* item = loaded ? dynamic_cast<ItemDraggable*>(loaded->GetItemBase()) : nullptr;
        // Ids that lead to no draggable item are skipped. The rest keep the order of the ids,
        // which decides which one counts as oldest.
        if (item && CanBeRemoved(*item)) spawnedItems.emplace_back(item);
    }
    OnSpawnedItemsLoaded();
}

void ItemDispenser::Describe(Type<ItemDispenser>& type) {
    type.Base<ItemSpawner>();
    type.Field("maxSpawnCount", &ItemDispenser::maxSpawnCount);
    type.Field("customItemSpawn", &ItemDispenser::customItemSpawn);
    type.Field("customItemPrefab", &ItemDispenser::customItemPrefab);
    type.Field("percentageChanceToSpawn", &ItemDispenser::percentageChanceToSpawn);
    type.Field("customItemInterval", &ItemDispenser::customItemInterval);
}

ItemDraggable* ItemDispenser::ExecuteSpawnAction(Vec2 position) {
    // Tested before MakeRoom clears out destroyed items, so a single item that has since been
    // destroyed still counts as given out.
    if (customItemSpawn == CustomItemSpawn::SpawnOnlyOnce && !spawnedItems.empty()) return nullptr;
    MakeRoom();
    ActionsBeforeSpawn.Raise();

    const Vec2 origin = spawnOriginInfo.GetPos(position);
    const Vec2 target = spawnTargetInfo.GetPos(position);
    // The zones stay blocked until the listeners of the spawn event have run too.
    BlockZones(true);
    ItemDraggable& item = ItemDraggable::InstantiateItemAtTargetPos(GetSpawnItemPrefab(), origin, target);
    spawnedItems.emplace_back(&item);
    OnItemSpawnAction.Raise(item);
    BlockZones(false);

    ActionsAfterSpawn.Raise();
    return &item;
}

void ItemDispenser::OnSpawnedItemsLoaded() {
    // With an interval of 5 and 3 items still counted, the next spawn is number 4 and the one
    // after it is the special fifth.
    if (customItemSpawn == CustomItemSpawn::CustomSpawnInterval)
        currentCustomItemInterval = static_cast<int>(spawnedItems.size());
}

void ItemDispenser::MakeRoom() {
    // Destroyed items must go first: they would count towards the limit, and the search below
    // dereferences what is left.
    std::erase(spawnedItems, nullptr);
    if (maxSpawnCount == -1 || std::ssize(spawnedItems) < maxSpawnCount) return;
    const auto oldest = std::ranges::find_if(spawnedItems, [](const auto& item) { return CanBeRemoved(*item); });
    // If no item may be taken back, the limit gives way: with 7 of 7 items in avatars' hands, an
    // eighth is still made.
    if (oldest == spawnedItems.end()) return;
    // The reference is taken before the erase, which invalidates the iterator.
    ItemDraggable& item = **oldest;
    spawnedItems.erase(oldest);
    item.DestroyItem(true);
}

const Template<ItemDraggable>& ItemDispenser::GetSpawnItemPrefab() {
    bool special = false;
    if (customItemSpawn == CustomItemSpawn::ChanceToSpawn) {
        // The range starts at 0, so a chance of 0 gives no special item.
        special = Random::Range(0, 100) < percentageChanceToSpawn;
    } else if (customItemSpawn == CustomItemSpawn::CustomSpawnInterval) {
        // An interval of 0 turns special items off and is tested first, as the remainder by 0 is
        // undefined. With 3, the counter makes the third and sixth items special.
        special = customItemInterval != 0 && ++currentCustomItemInterval % customItemInterval == 0;
    }
    return special ? customItemPrefab : GetRandomPrefab();
}

}  // namespace rozized
