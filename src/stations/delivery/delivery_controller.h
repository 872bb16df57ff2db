#pragma once

#include "save/items/savable_component.h"

namespace rozized {

class DeliveryConveyor;
class DeliveryItemsSO;
class DeliveryLever;
class DeliveryScreenController;
class ItemBase;
class ItemDraggable;
class TrashBinController;

/// What a correct order of a given size earns.
struct RewardData {
    struct RewardItem {
        static void Describe(engine::Type<RewardItem>& type);

        engine::Template<ItemDraggable> Prefab;
        int SpawnCount = 1;
        /// The copies of one entry stand in one tower.
        bool UseStacking = false;
    };

    static void Describe(engine::Type<RewardData>& type);
    std::vector<ItemDraggable*> InstantiateRewards() const;

    int OrderItemCount = 1;
    std::vector<RewardItem> rewardItems;
};

struct OrderSaveData {
    static void Describe(engine::Type<OrderSaveData>& type);

    std::vector<std::string> orderPrefabNames;
};

/// The delivery station: it asks for items, judges what the order belt brings, pays with rewards, and restocks what is
/// missing from the locations.
class DeliveryController : public engine::Component, public SavesState<OrderSaveData> {
public:
    static constexpr const char* MASCOT_SPAWNED_SAVE_KEY = "I_1009_1_mascot_spawned";
    static constexpr const char* ORDERS_COMPLETED_SAVE_KEY = "delivery_orders_completed_count";
    static constexpr float MAIN_AREA_ORDER_ITEMS_CHANCE = 0.6f;
    static constexpr int INTRODUCTORY_ORDERS = 3;

    static void Describe(engine::Type<DeliveryController>& type);

    void PrepareNewDeliveryOrder();
    const std::vector<ItemDraggable*>& CurrentOrder() const { return currentOrder; }
    /// The templates that the current order asks for.
    std::vector<std::string> OrderPrefabNames() const;
    const std::vector<DeliveryItemsSO*> DeliveryItems() const;
    int OrderSize() const { return static_cast<int>(currentOrder.size()); }
    /// Of each kind at most as many as the order lists go; the rest come back, since the order did not ask for them.
    /// Empty when the order is not met.
    static std::vector<ItemDraggable*> ItemsToConsume(const std::vector<ItemDraggable*>& order,
                                                      const std::vector<ItemDraggable*>& delivered);
    void TestCorrectOrder();

protected:
    OrderSaveData CaptureState() override;
    void RestoreState(const OrderSaveData& state) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void SetLeversActive(bool active, bool withSound = true);
    int NextOrderSize() const;
    std::vector<ItemDraggable*> Pick(std::vector<ItemDraggable*> candidates, int count);
    void OnOrderLeverPulled();
    void OnRestockLeverPulled();
    void OnOrderConveyorFinished(const std::vector<ItemDraggable*>& items);
    void OnRestockConveyorFinished(const std::vector<ItemDraggable*>&) { SetLeversActive(true); }
    void OnItemPlaced(ItemDraggable& item);
    void OnItemRemoved(ItemDraggable& item);
    void RefreshScreenTicks();
    const RewardData* RewardFor(int orderSize) const;

    engine::Vec2 restockItemsRange{3, 6};
    engine::Vec2 orderItemsRange{3, 5};
    std::vector<RewardData> rewardData;
    engine::Ref<DeliveryLever> orderLever, restockLever;
    engine::Ref<DeliveryConveyor> orderConveyor, restockConveyor;
    engine::Ref<DeliveryScreenController> screenController;
    engine::Template<ItemDraggable> mascotPrefab;
    engine::Ref<DeliveryItemsSO> mainAreaDeliveryItems;
    std::vector<engine::Ref<DeliveryItemsSO>> deliveryItems;

    std::vector<ItemDraggable*> currentOrder;
    std::vector<engine::Ref<ItemDraggable>> itemsInOrderConveyor;
};

/// Replaces the order once an ordered kind is gone from all the locations.
class DeliverySceneItemsTacker : public engine::Component {
public:
    static void Describe(engine::Type<DeliverySceneItemsTacker>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnItemGone(ItemBase&) { Check(); }
    void Check();

    engine::Ref<DeliveryController> deliveryController;
    engine::Ref<TrashBinController> trashBinController;
};

}  // namespace rozized
