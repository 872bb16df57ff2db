#include "stations/delivery/delivery_controller.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/helpers/collection_extensions.h"
#include "foundation/logging/log.h"
#include "foundation/sound/sound_manager.h"
#include "items/containers/items_container.h"
#include "items/drag/item_draggable.h"
#include "items/model/item_events.h"
#include "items/placement/spot_placements.h"
#include "platform/storage/preferences.h"
#include "rooms/bins/trash_bin_controller.h"
#include "save/items/savable_item.h"
#include "services/storage/saved_data.h"
#include "stations/delivery/delivery_conveyor.h"
#include "stations/delivery/delivery_items_so.h"
#include "stations/delivery/delivery_screen_controller.h"

namespace rozized {

using namespace engine;
using SpawnMode = DeliveryConveyor::SpawnMode;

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

OrderSaveData DeliveryController::CaptureState() {
    OrderSaveData record;
    record.orderPrefabNames = OrderPrefabNames();
    return record;
}

void DeliveryController::RestoreState(const OrderSaveData& state) {
    currentOrder.clear();
    for (const std::string& name : state.orderPrefabNames) {
        if (ItemDraggable* item = Template<ItemDraggable>(name).Get()) currentOrder.push_back(item);
    }
    screenController->SpawnOrderItems(currentOrder);
}

void DeliveryController::OnEnable() {
    orderLever->OnLeverPull.Add(this, &DeliveryController::OnOrderLeverPulled);
    restockLever->OnLeverPull.Add(this, &DeliveryController::OnRestockLeverPulled);
    orderConveyor->OnConveyorFinished.Add(this, &DeliveryController::OnOrderConveyorFinished);
    restockConveyor->OnConveyorFinished.Add(this, &DeliveryController::OnRestockConveyorFinished);
    orderConveyor->OnItemPlacedToConveyor.Add(this, &DeliveryController::OnItemPlaced);
    orderConveyor->OnItemRemovedFromConveyor.Add(this, &DeliveryController::OnItemRemoved);
}

void DeliveryController::OnDisable() {
    for (Ref<DeliveryLever> lever : {orderLever, restockLever}) lever->OnLeverPull.RemoveAll(this);
    for (Ref<DeliveryConveyor> belt : {orderConveyor, restockConveyor}) {
        belt->OnConveyorFinished.RemoveAll(this);
        belt->OnItemPlacedToConveyor.RemoveAll(this);
        belt->OnItemRemovedFromConveyor.RemoveAll(this);
    }
}

void DeliveryController::OnStart() {
    SetLeversActive(true, false);
    if (currentOrder.empty()) PrepareNewDeliveryOrder();
}

void DeliveryController::SetLeversActive(bool active, bool withSound) {
    orderLever->SetActiveStatus(active);
    restockLever->SetActiveStatus(active);
    if (!withSound) return;
    SoundManager::PlaySoundSpatial(active ? AudioClipName::SFX_LeverOnVar2 : AudioClipName::SFX_LeverOffVar2,
                                   Position());
}

int DeliveryController::NextOrderSize() const {
    if (SavedData::GetInt(ORDERS_COMPLETED_SAVE_KEY) < INTRODUCTORY_ORDERS) return 1;
    return RandomIn(orderItemsRange);
}

std::vector<ItemDraggable*> DeliveryController::Pick(std::vector<ItemDraggable*> candidates, int count) {
    CollectionExtensions::Shuffle(candidates);
    if (static_cast<int>(candidates.size()) > count) candidates.resize(count);
    const std::vector<DeliveryItemsSO*> catalogues = DeliveryItems();
    while (static_cast<int>(candidates.size()) < count && !catalogues.empty()) {
        DeliveryItemsSO* catalogue = catalogues[Random::Index(catalogues.size())];
        const std::vector<ItemDraggable*> any = catalogue->GetRandomItems(1);
        if (any.empty()) break;
        candidates.push_back(any.front());
    }
    return candidates;
}

void DeliveryController::PrepareNewDeliveryOrder() {
    const int size = NextOrderSize();
    std::vector<ItemDraggable*> candidates;
    if (Random::Value() < MAIN_AREA_ORDER_ITEMS_CHANCE) {
        candidates = mainAreaDeliveryItems->GetAvailableItems(size);
    } else {
        for (DeliveryItemsSO* catalogue : DeliveryItems()) {
            for (ItemDraggable* item : catalogue->GetAvailableItems(size)) candidates.push_back(item);
        }
    }
    currentOrder = Pick(std::move(candidates), size);
    screenController->SpawnOrderItems(currentOrder);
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
    const auto has = [&](const std::string& id) {
        return std::ranges::any_of(delivered,
                                   [&](const ItemDraggable* item) { return item->GetOriginalItemID() == id; });
    };
    if (!std::ranges::all_of(order, [&](const ItemDraggable* item) { return has(item->GetOriginalItemID()); }))
        return {};
    std::vector<ItemDraggable*> consumed;
    for (ItemDraggable* item : delivered) {
        const std::string id = item->GetOriginalItemID();
        const auto ordered =
            std::ranges::count_if(order, [&](const ItemDraggable* entry) { return entry->GetOriginalItemID() == id; });
        const auto taken = std::ranges::count_if(
            consumed, [&](const ItemDraggable* entry) { return entry->GetOriginalItemID() == id; });
        if (taken < ordered) consumed.push_back(item);
    }
    return consumed;
}

const RewardData* DeliveryController::RewardFor(int orderSize) const {
    Log::MessageFormat(this, "Preparing reward for {0} items order", orderSize);
    const auto found = std::ranges::find(rewardData, orderSize, &RewardData::OrderItemCount);
    return found == rewardData.end() ? nullptr : &*found;
}

void DeliveryController::OnOrderConveyorFinished(const std::vector<ItemDraggable*>& items) {
    std::vector<ItemDraggable*> consumed = ItemsToConsume(currentOrder, items);
    const bool correct = !currentOrder.empty() && !consumed.empty();
    std::vector<ItemDraggable*> toReturn;
    for (ItemDraggable* item : items) {
        if (std::ranges::find(consumed, item) == consumed.end()) toReturn.push_back(item);
    }

    if (correct) {
        Log::Message("Order was correct!", this);
        const RewardData* reward = RewardFor(static_cast<int>(currentOrder.size()));
        if (Preferences::GetInt(MASCOT_SPAWNED_SAVE_KEY) != 1) {
            ItemDraggable& mascot = mascotPrefab.Instantiate({.position = restockConveyor->Position()});
            if (SavableItem* savable = mascot.GetSavableItem()) savable->TryResetItemIDToNull();
            toReturn.push_back(&mascot);
            Preferences::SetInt(MASCOT_SPAWNED_SAVE_KEY, 1);
        }
        PrepareNewDeliveryOrder();
        // Gone before the rewards arrive, so that the write of the delivery leaves them out.
        for (ItemDraggable* item : consumed) {
            std::erase(itemsInOrderConveyor, Ref(item));
            item->DestroyItem();
        }
        // The extra items come back as themselves, so that nothing they carry is lost on the way.
        restockConveyor->SpawnItemsInFinishZone(toReturn, SpawnMode::TeleportItems, reward);
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_Chime, Position());
        SavedData::SetInt(ORDERS_COMPLETED_SAVE_KEY, SavedData::GetInt(ORDERS_COMPLETED_SAVE_KEY) + 1);
    } else {
        SoundManager::PlaySoundSpatial(AudioClipName::SFX_Error, Position());
        restockConveyor->SpawnItemsInFinishZone(toReturn, SpawnMode::TeleportItems, nullptr);
    }
    if (items.empty()) return SetLeversActive(true);
    restockConveyor->StartConveyor();
    SendDeliveryEvent(correct ? Stats::SENT_CORRECT_DELIVERY_ORDER : Stats::SENT_INCORRECT_DELIVERY_ORDER);
}

void DeliveryController::OnOrderLeverPulled() { SetLeversActive(false); }

void DeliveryController::OnRestockLeverPulled() {
    SetLeversActive(false);
    const int count = RandomIn(restockItemsRange);
    std::vector<ItemDraggable*> candidates;
    for (DeliveryItemsSO* catalogue : DeliveryItems()) {
        for (ItemDraggable* item : catalogue->GetMissingItems(count)) candidates.push_back(item);
    }
    restockConveyor->SpawnItemsInFinishZone(Pick(std::move(candidates), count), SpawnMode::ItemsInBox, nullptr);
    SendDeliveryEvent(Stats::RECEIVED_ITEM_DELIVERY);
}

void DeliveryController::TestCorrectOrder() {
    Log::Message("Order was correct!", this);
    const RewardData* reward = RewardFor(static_cast<int>(currentOrder.size()));
    PrepareNewDeliveryOrder();
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_Chime, Position());
    restockConveyor->SpawnItemsInFinishZone({}, SpawnMode::SeparateItems, reward);
    restockConveyor->StartConveyor();
}

void DeliverySceneItemsTacker::Describe(Type<DeliverySceneItemsTacker>& type) {
    type.Field("deliveryController", &DeliverySceneItemsTacker::deliveryController).Required();
    type.Field("trashBinController", &DeliverySceneItemsTacker::trashBinController);
}

void DeliverySceneItemsTacker::OnEnable() {
    if (trashBinController) trashBinController->OnItemPlacedToTrashBin.Add(this, &DeliverySceneItemsTacker::OnItemGone);
}

void DeliverySceneItemsTacker::OnDisable() {
    if (trashBinController) {
        trashBinController->OnItemPlacedToTrashBin.Remove(this, &DeliverySceneItemsTacker::OnItemGone);
    }
}

void DeliverySceneItemsTacker::OnStart() {
    if (Ref<ItemEvents> events = ItemEvents::Instance())
        events->OnItemDestroy.Add(this, &DeliverySceneItemsTacker::OnItemGone);
    Check();
}

void DeliverySceneItemsTacker::Check() {
    std::vector<ItemDraggable*> present;
    for (DeliveryItemsSO* catalogue : deliveryController->DeliveryItems()) {
        for (ItemDraggable* item : catalogue->GetCurrentSceneItems()) present.push_back(item);
    }
    if (trashBinController) {
        const ItemsContainer* bin = trashBinController->GetEntity().GetComponentInChildren<ItemsContainer>();
        for (const ItemBase* thrown : bin ? bin->GetItemsCopy() : std::vector<ItemBase*>()) {
            for (auto entry = present.rbegin(); entry != present.rend(); ++entry) {
                if ((*entry)->IsSameItemKind(*thrown)) {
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
            return;
        }
        present.erase(std::next(match.base(), -1));
    }
}

}  // namespace rozized
