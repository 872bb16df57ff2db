/*
 * Records statistics about two machines by listening to their spawners. One tracker counts money
 * going out through the spawn event and money coming in through a container; the other compares
 * each spawned item with a given one.
 */
#include "actions/spawn/click_action_spawn.h"
#include "analytics/trackers/location_tracker.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"

// Machines that hand something out.
namespace rozized {

/// Money taken out and paid in.
class AnalyticsATM : public TrackerFromStart<ClickActionSpawn> {
public:
    static void Describe(engine::Type<AnalyticsATM>& type) {
        type.Base<LocationTracker>();
        type.Field("moneyPlacementContainer", &AnalyticsATM::moneyPlacementContainer)
            .Wire(engine::Wiring::Children)
            .Required();
    }

private:
    void Subscribe() override {
        // This event comes only after an item was really made; a spawn that is refused returns
        // before raising it.
        Listen(watched->ActionsAfterSpawn, InteractionOnce(Stats::TOOK_MONEY_FROM_ATM));
        Listen(moneyPlacementContainer->OnItemPlaced, InteractionOnce(Stats::ADDED_MONEY_TO_ATM));
    }

    engine::Ref<ItemsContainer> moneyPlacementContainer;
};

/// Watches a printer for one picture among its many.
class AnalyticsFoundRaccoonPhoto : public TrackerWhileEnabled<ClickActionSpawn> {
public:
    static void Describe(engine::Type<AnalyticsFoundRaccoonPhoto>& type) {
        type.Base<LocationTracker>();
        type.Field("analyticsItem", &AnalyticsFoundRaccoonPhoto::analyticsItem).Required();
    }

private:
    void Subscribe() override {
        // Both ids must agree, since the item id alone would also match the other variations of
        // the same item.
        const auto isThePhoto = [this](const ItemBase& item) {
            return item.GetItemID() == analyticsItem->GetItemID() &&
                   item.GetItemVariationID() == analyticsItem->GetItemVariationID();
        };
        // The spawn event is used here because it carries the new item, which the test needs.
        Listen(watched->OnItemSpawnAction, isThePhoto, SecretOnce(Stats::STAFF_ROOM_FOUND_PRINTED_RACCOON_PHOTO));
    }

    engine::Template<ItemBase> analyticsItem;
};

ENGINE_REGISTER(AnalyticsATM);
ENGINE_REGISTER(AnalyticsFoundRaccoonPhoto);

}  // namespace rozized
