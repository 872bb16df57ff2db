/*
 * Runs a station with two belts and two levers. The order lever starts Deliver, which waits for
 * the order belt, judges the load against currentOrder, and lets Settle take the ordered items,
 * set up the next order and lay rewards and leftovers on the restock belt. The restock lever
 * starts Restock, which fills a box, with missing items first. Both make their change inside
 * Commit, so that the save comes before the restock belt runs. A second component checks the order
 * against the items that exist and replaces it when one is gone.
 */
#include "stations/delivery/delivery_controller.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/helpers/collection_extensions.h"
#include "foundation/logging/log.h"
#include "foundation/sound/sound_manager.h"
#include "items/drag/item_draggable.h"
#include "items/model/item_events.h"
#include "items/model/items_container.h"
#include "items/placement/spot_placements.h"
#include "items/saving/savable_item.h"
#include "items/saving/savable_items_manager.h"
#include "platform/storage/preferences.h"
#include "rooms/bins/trash_bin_controller.h"
#include "save/store/data_manager.h"
#include "services/storage/saved_data.h"
#include "stations/delivery/delivery_conveyor.h"
#include "stations/delivery/delivery_items_so.h"
#include "stations/delivery/delivery_lever.h"
#include "stations/delivery/delivery_screen_controller.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DeliveryController);
ENGINE_REGISTER(DeliverySceneItemsTacker);

namespace {

int RandomIn(Vec2 range) { return Random::Range(static_cast<int>(range.x), static_cast<int>(range.y)); }

void SendDeliveryEvent(const char* stat) { ZentBeaconWrapper::SendIntervalEvent({SubCategories::INTERACTIONS, stat}); }

}  // namespace

void RewardData::RewardItem::Describe(Type<RewardItem>& type) {
    type.Field("Prefab", &RewardItem::Prefab).Required();
    type.Field("SpawnCount", &RewardItem::SpawnCount);
    type.Field("UseStacking", &RewardItem::UseStacking);
}

void RewardData::Describe(Type<RewardData>& type) {
    type.Field("OrderItemCount", &RewardData::OrderItemCount);
    type.Field("rewardItems", &RewardData::rewardItems);
}

// Returns just the items that need a place of their own; a copy stacked on another is left out.
// With SpawnCount 3 and UseStacking, copy 2 goes on copy 1 and copy 3 on copy 2, so one item is
// returned. Without stacking all three are.
std::vector<ItemDraggable*> RewardData::InstantiateRewards() const {
    std::vector<ItemDraggable*> made;
    for (const RewardItem& entry : rewardItems) {
        ItemDraggable* below = nullptr;
        for (int i = 0; i < entry.SpawnCount; ++i) {
            ItemDraggable& item = entry.Prefab.Instantiate();
            if (SavableItem* savable = item.GetSavableItem()) savable->TryResetItemIDToNull();
            auto* stack = below ? below->GetActionOfType<PlacementStackable>() : nullptr;
            if (entry.UseStacking && stack) {
                stack->StartAction(item);
            } else {
                made.push_back(&item);
            }
            below = &item;
        }
    }
    return made;
}

void OrderSaveData::Describe(Type<OrderSaveData>& type) {
    type.Field("orderPrefabNames", &OrderSaveData::orderPrefabNames);
    type.Field("ordersCompleted", &OrderSaveData::ordersCompleted);
    type.Field("mascotGiven", &OrderSaveData::mascotGiven);
}

void DeliveryController::Describe(Type<DeliveryController>& type) {
    using Self = DeliveryController;
    type.Field("restockItemsRange", &Self::restockItemsRange);
    type.Field("orderItemsRange", &Self::orderItemsRange);
    type.Field("rewardData", &Self::rewardData);
    type.Field("orderLever", &Self::orderLever).Required();
    type.Field("restockLever", &Self::restockLever).Required();
    type.Field("orderConveyor", &Self::orderConveyor).Required();
    type.Field("restockConveyor", &Self::restockConveyor).Required();
    type.Field("screenController", &Self::screenController).Required();
    type.Field("mascotPrefab", &Self::mascotPrefab).Required();
    type.Field("mainAreaDeliveryItems", &Self::mainAreaDeliveryItems).Required();
    type.Field("deliveryItems", &Self::deliveryItems).Required();
    type.Method("OrderSize", &Self::OrderSize);
    type.Method("OrdersCompleted", &Self::OrdersCompleted);
    type.Method("MascotGiven", &Self::MascotGiven);
    type.Method("OrderPrefabNames", &Self::OrderPrefabNames);
    type.Method("TestCorrectOrder", &Self::TestCorrectOrder);
}

const std::vector<DeliveryItemsSO*> DeliveryController::DeliveryItems() const {
    std::vector<DeliveryItemsSO*> items;
    for (DeliveryItemsSO* catalogue : deliveryItems) {
        if (catalogue) items.push_back(catalogue);
    }
    return items;
}

std::vector<std::string> DeliveryController::OrderPrefabNames() const {
    std::vector<std::string> names;
    for (const ItemDraggable* item : currentOrder) names.push_back(item->PrefabName());
    return names;
}

int DeliveryController::OrdersCompleted() const {
    return ordersCompleted.value_or(SavedData::GetInt(ORDERS_COMPLETED_SAVE_KEY));
}

bool DeliveryController::MascotGiven() const {
    return mascotGiven.value_or(Preferences::GetInt(MASCOT_SPAWNED_SAVE_KEY) == 1);
}

// Reads the counters through their accessors, so a value that is still only under an old key gets
// into the record at the next save.
OrderSaveData DeliveryController::CaptureState() {
    OrderSaveData record;
    record.orderPrefabNames = OrderPrefabNames();
    record.ordersCompleted = OrdersCompleted();
    record.mascotGiven = MascotGiven();
    return record;
}

void DeliveryController::RestoreState(const OrderSaveData& state) {
    currentOrder.clear();
    for (const std::string& name : state.orderPrefabNames) {
        // A name that gives no template is dropped, so a restored order can be shorter than the
        // saved one. If nothing is left by OnStart, a new order is made there.
        if (ItemDraggable* item = Template<ItemDraggable>(name).Get()) currentOrder.push_back(item);
    }
    ordersCompleted = state.ordersCompleted.value_or(SavedData::GetInt(ORDERS_COMPLETED_SAVE_KEY));
    mascotGiven = state.mascotGiven.value_or(Preferences::GetInt(MASCOT_SPAWNED_SAVE_KEY) == 1);
    screenController->SpawnOrderItems(currentOrder);
}

void DeliveryController::OnCreate() {
    orderLever->OnLeverPull.Add(WhileEnabled(this), [this] { Start(Deliver()); });
    restockLever->OnLeverPull.Add(WhileEnabled(this), [this] { Start(Restock()); });
    orderConveyor->OnItemPlacedToConveyor.Add(WhileEnabled(this), &DeliveryController::OnItemPlaced);
    orderConveyor->OnItemRemovedFromConveyor.Add(WhileEnabled(this), &DeliveryController::OnItemRemoved);
}

void DeliveryController::OnStart() {
    SetLeversActive(true, false);
    if (currentOrder.empty()) PrepareNewDeliveryOrder();
}

void DeliveryController::SetLeversActive(bool active, bool withSound) {
    // Both levers switch together because Deliver and Restock both use the restock belt.
    orderLever->SetActiveStatus(active);
    restockLever->SetActiveStatus(active);
    if (!withSound) return;
    SoundManager::PlaySoundSpatial(active ? AudioClipName::SFX_LeverOnVar2 : AudioClipName::SFX_LeverOffVar2,
                                   Position());
}

int DeliveryController::NextOrderSize() const {
    if (OrdersCompleted() < INTRODUCTORY_ORDERS) return 1;
    return RandomIn(orderItemsRange);
}

// Brings the list to count items, which may repeat. For a count of 3, five candidates are shuffled
// and cut to three, while a single one is kept and two random catalogue items join it. With no
// catalogue, or after a draw that gives nothing, the result stays shorter and may be empty.
std::vector<ItemDraggable*> DeliveryController::Pick(std::vector<ItemDraggable*> candidates, int count) {
    CollectionExtensions::Shuffle(candidates);
    if (static_cast<int>(candidates.size()) > count) candidates.resize(count);
    const std::vector<DeliveryItemsSO*> catalogues = DeliveryItems();
    while (static_cast<int>(candidates.size()) < count && !catalogues.empty()) {
        DeliveryItemsSO* catalogue = catalogues[Random::Index(catalogues.size())];
        const std::vector<ItemDraggable*> any = catalogue->GetRandomItems(1);
        // Leaving here keeps catalogues that have nothing to give from holding the loop forever.
        if (any.empty()) break;
        candidates.push_back(any.front());
    }
    return candidates;
}

void DeliveryController::PrepareNewDeliveryOrder() {
    const int size = NextOrderSize();
    std::vector<ItemDraggable*> candidates;
    // The main area's catalogue is asked alone here; if it gives fewer than size items, Pick fills
    // up from deliveryItems.
    if (Random::Value() < MAIN_AREA_ORDER_ITEMS_CHANCE) {
        candidates = mainAreaDeliveryItems->GetAvailableItems(size);
    } else {
        for (DeliveryItemsSO* catalogue : DeliveryItems()) {
            for (ItemDraggable* item : catalogue->GetAvailableItems(size)) candidates.push_back(item);
        }
    }
    currentOrder = Pick(std::move(candidates), size);
    screenController->SpawnOrderItems(currentOrder);
    // The belt may already hold items, so the ticks are worked out again once the new order is on
    // the screen.
    RefreshScreenTicks();
}

void DeliveryController::OnItemPlaced(ItemDraggable& item) {
    if (std::ranges::find(itemsInOrderConveyor, Ref(&item)) == itemsInOrderConveyor.end()) {
        itemsInOrderConveyor.emplace_back(&item);
    }
    RefreshScreenTicks();
}

void DeliveryController::OnItemRemoved(ItemDraggable& item) {
    std::erase(itemsInOrderConveyor, Ref(&item));
    RefreshScreenTicks();
}

void DeliveryController::RefreshScreenTicks() {
    std::erase(itemsInOrderConveyor, nullptr);
    std::vector<ItemBase*> onBelt;
    for (ItemDraggable* item : itemsInOrderConveyor) onBelt.push_back(item);
    screenController->UpdateOrderStatus(onBelt);
}

std::vector<ItemDraggable*> DeliveryController::ItemsToConsume(const std::vector<ItemDraggable*>& order,
                                                               const std::vector<ItemDraggable*>& delivered) {
    // Kinds are compared by original item id, since the order holds templates and the belt holds
    // other objects, so pointers would not match.
    const auto has = [&](const std::string& id) {
        return std::ranges::any_of(delivered,
                                   [&](const ItemDraggable* item) { return item->GetOriginalItemID() == id; });
    };
    // One ordered kind that is absent fails the whole order, and Deliver takes the empty result as
    // its verdict.
    if (!std::ranges::all_of(order, [&](const ItemDraggable* item) { return has(item->GetOriginalItemID()); }))
        return {};
    std::vector<ItemDraggable*> consumed;
    for (ItemDraggable* item : delivered) {
        const std::string id = item->GetOriginalItemID();
        // For an order of A and B and a load of A, A, B, C, the first A is taken at 0 of 1, the
        // second is refused at 1 of 1, B is taken, and C is ordered 0 times, so A and B are
        // returned.
        const auto ordered =
            std::ranges::count_if(order, [&](const ItemDraggable* entry) { return entry->GetOriginalItemID() == id; });
        const auto taken = std::ranges::count_if(
            consumed, [&](const ItemDraggable* entry) { return entry->GetOriginalItemID() == id; });
        if (taken < ordered) consumed.push_back(item);
    }
    return consumed;
}

// The size must equal OrderItemCount, and the first match wins. With entries for 1 and 3, an order
// of 2 gives null, and the callers then bring no rewards.
const RewardData* DeliveryController::RewardFor(int orderSize) const {
    Log::MessageFormat(this, "Preparing reward for {0} items order", orderSize);
    const auto found = std::ranges::find(rewardData, orderSize, &RewardData::OrderItemCount);
    return found == rewardData.end() ? nullptr : &*found;
}

Routine DeliveryController::Deliver() {
    SetLeversActive(false);
    std::vector<ItemDraggable*> delivered;
    for (ItemDraggable* item : co_await orderConveyor->Run()) delivered.push_back(item);
    // The verdict is kept because Settle replaces currentOrder, while the sound and the event
    // below still need the outcome for the old one.
    const bool correct = !currentOrder.empty() && !ItemsToConsume(currentOrder, delivered).empty();
    Commit([&] { Settle(delivered, correct); });
    SoundManager::PlaySoundSpatial(correct ? AudioClipName::SFX_Chime : AudioClipName::SFX_Error, Position());
    if (!delivered.empty()) {
        SendDeliveryEvent(correct ? Stats::SENT_CORRECT_DELIVERY_ORDER : Stats::SENT_INCORRECT_DELIVERY_ORDER);
        co_await restockConveyor->Run();
    }
    SetLeversActive(true);
}

void DeliveryController::Settle(const std::vector<ItemDraggable*>& delivered, bool correct) {
    // Must be worked out before PrepareNewDeliveryOrder, which overwrites the order that was
    // delivered; the same holds for the reward below.
    const std::vector<ItemDraggable*> consumed =
        correct ? ItemsToConsume(currentOrder, delivered) : std::vector<ItemDraggable*>();
    std::vector<ItemDraggable*> toReturn;
    for (ItemDraggable* item : delivered) {
        if (std::ranges::find(consumed, item) == consumed.end()) toReturn.push_back(item);
    }
    // A wrong load goes back whole, and the order, the count and the mascot flag stay as they
    // were.
    if (!correct) return restockConveyor->Bring({}, toReturn);

    Log::Message("Order was correct!", this);
    const RewardData* reward = RewardFor(static_cast<int>(currentOrder.size()));
    // The mascot comes once, with a correct order of whatever size, even when RewardFor found
    // nothing. Its flag is set in the same Commit that saves the item, so the two are written
    // together.
    if (!MascotGiven()) {
        ItemDraggable& mascot = mascotPrefab.Instantiate({.position = restockConveyor->Position()});
        if (SavableItem* savable = mascot.GetSavableItem()) savable->TryResetItemIDToNull();
        toReturn.push_back(&mascot);
        mascotGiven = true;
    }
    PrepareNewDeliveryOrder();
    ordersCompleted = OrdersCompleted() + 1;
    // Gone before the rewards arrive, so that the write of the delivery leaves them out.
    for (ItemDraggable* item : consumed) {
        std::erase(itemsInOrderConveyor, Ref(item));
        item->DestroyItem();
    }
    // The extra items come back as themselves, so that nothing they carry is lost on the way.
    restockConveyor->Bring(reward ? reward->InstantiateRewards() : std::vector<ItemDraggable*>(), toReturn);
}

void DeliveryController::Commit(const std::function<void()>& change) {
    // A start after a kill finds the market as it was before the delivery or after it, never the rewards beside what
    // the order took, nor a second star buddy.
    try {
        DataManager::Batch batch;
        change();
        if (SavableItemsManager* location = SavableItemsManager::Instance()) location->SaveNow();
        batch.Commit();
    } catch (const files::Error& error) {
        // The error stops here, so the calling routine goes on and reaches the line that switches
        // the levers back on.
        LogError(fmt::format("The delivery could not be written: {}", error.what()), this);
    }
}

Routine DeliveryController::Restock() {
    SetLeversActive(false);
    const int count = RandomIn(restockItemsRange);
    std::vector<ItemDraggable*> candidates;
    for (DeliveryItemsSO* catalogue : DeliveryItems()) {
        for (ItemDraggable* item : catalogue->GetMissingItems(count)) candidates.push_back(item);
    }
    const std::vector<ItemDraggable*> picked = Pick(std::move(candidates), count);
    Commit([&] { restockConveyor->BringInBox(picked); });
    SendDeliveryEvent(Stats::RECEIVED_ITEM_DELIVERY);
    co_await restockConveyor->Run();
    SetLeversActive(true);
}

// Pays for the current order without a load: nothing is consumed, and the completed count and the
// mascot flag are left alone. It starts the belt without waiting for it and does not touch the
// levers.
void DeliveryController::TestCorrectOrder() {
    Log::Message("Order was correct!", this);
    const RewardData* reward = RewardFor(static_cast<int>(currentOrder.size()));
    PrepareNewDeliveryOrder();
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_Chime, Position());
    Commit([&] { restockConveyor->Bring(reward ? reward->InstantiateRewards() : std::vector<ItemDraggable*>(), {}); });
    restockConveyor->StartConveyor();
}

void DeliverySceneItemsTacker::Describe(Type<DeliverySceneItemsTacker>& type) {
    type.Field("deliveryController", &DeliverySceneItemsTacker::deliveryController).Required();
    type.Field("trashBinController", &DeliverySceneItemsTacker::trashBinController);
}

void DeliverySceneItemsTacker::OnCreate() {
    if (trashBinController) {
        trashBinController->OnItemPlacedToTrashBin.Add(WhileEnabled(this), &DeliverySceneItemsTacker::OnItemGone);
    }
}

void DeliverySceneItemsTacker::OnStart() {
    if (Ref<ItemEvents> events = ItemEvents::Instance())
        events->OnItemDestroy.Add(this, &DeliverySceneItemsTacker::OnItemGone);
    // Catches an order restored from a save whose items have since gone.
    Check();
}

// Works by crossing off. With A, A, B present and an A in the bin, A and B remain; an order of A,
// A crosses off the one A and finds no second, so a new order is made. An empty order passes.
void DeliverySceneItemsTacker::Check() {
    std::vector<ItemDraggable*> present;
    for (DeliveryItemsSO* catalogue : deliveryController->DeliveryItems()) {
        for (ItemDraggable* item : catalogue->GetCurrentSceneItems()) present.push_back(item);
    }
    if (trashBinController) {
        const ItemsContainer* bin = trashBinController->GetEntity().GetComponentInChildren<ItemsContainer>();
        for (const ItemBase* thrown : bin ? bin->GetItemsCopy() : std::vector<ItemBase*>()) {
            // One thrown item cancels one entry, so the loop must stop after the erase, which also
            // makes its iterators invalid.
            for (auto entry = present.rbegin(); entry != present.rend(); ++entry) {
                if ((*entry)->IsSameItemKind(*thrown)) {
                    // The base of a reverse iterator lies one element past it, so the iterator is
                    // advanced first to reach the entry itself.
                    present.erase(std::next(entry).base());
                    break;
                }
            }
        }
    }
    for (const ItemDraggable* ordered : deliveryController->CurrentOrder()) {
        const auto match = std::ranges::find_if(
            present | std::views::reverse, [&](const ItemDraggable* item) { return item->IsSameItemKind(*ordered); });
        if (match == (present | std::views::reverse).end()) {
            Log::Message("Order item [" + ordered->Name() + "] is missing from the scene, preparing a new order", this);
            deliveryController->PrepareNewDeliveryOrder();
            // The call above has replaced the vector that this loop walks, so going on would use
            // dead iterators.
            return;
        }
        present.erase(std::next(match.base(), -1));
    }
}

}  // namespace rozized
