#pragma once

#include "save/components/savable_component.h"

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
    /// Absent from a record of before the counters were kept here.
    std::optional<int> ordersCompleted;
    std::optional<bool> mascotGiven;
};

/// The delivery station: it asks for items, judges what the order belt brings, pays with rewards, and restocks what is
/// missing from the locations. Each pull of a lever is one routine here, which runs the belts and writes all that the
/// delivery changed, the station's counters included, with the rest of the market in one step.
class DeliveryController : public engine::Component, public SavesState<OrderSaveData> {
public:
    /// Where the counters were kept before they went into the station's record; read only for such a save.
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
    int OrdersCompleted() const;
    bool MascotGiven() const;
    /// Of each kind at most as many as the order lists go; the rest come back, since the order did not ask for them.
    /// Empty when the order is not met.
    static std::vector<ItemDraggable*> ItemsToConsume(const std::vector<ItemDraggable*>& order,
                                                      const std::vector<ItemDraggable*>& delivered);
    void TestCorrectOrder();

protected:
    OrderSaveData CaptureState() override;
    void RestoreState(const OrderSaveData& state) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void SetLeversActive(bool active, bool withSound = true);
    int NextOrderSize() const;
    std::vector<ItemDraggable*> Pick(std::vector<ItemDraggable*> candidates, int count);
    /// The order belt's run and all that follows from it, until the levers are ready again.
    engine::Routine Deliver();
    engine::Routine Restock();
    /// The items that the order takes are gone, the rest and the rewards lie on the restock belt.
    void Settle(const std::vector<ItemDraggable*>& delivered, bool correct);
    /// Makes the change and writes it with the location, or logs that it could not be written.
    void Commit(const std::function<void()>& change);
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
    std::optional<int> ordersCompleted;
    std::optional<bool> mascotGiven;
};

/// Replaces the order once an ordered kind is gone from all the locations.
class DeliverySceneItemsTacker : public engine::Component {
public:
    static void Describe(engine::Type<DeliverySceneItemsTacker>& type);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnItemGone(ItemBase&) { Check(); }
    void Check();

    engine::Ref<DeliveryController> deliveryController;
    engine::Ref<TrashBinController> trashBinController;
};

}  // namespace rozized
