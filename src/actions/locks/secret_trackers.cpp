/*
 * Turns drags, placements, taps and unlock events into analytics events about secrets. Each
 * tracker's base class names the kind of component it watches, and Subscribe ties that component's
 * events to a report. Most reports are fixed in the code through SecretOnce. The key card tracker
 * instead looks up its own item in a configured list to choose the statistic.
 */
#include "actions/locks/action_lock_card.h"
#include "analytics/trackers/location_tracker.h"
#include "items/drag/drag_controller.h"
#include "items/model/click_handler.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"

// Hidden things found and locks opened.
namespace rozized {
namespace {

enum class CardType { RovodBakery, DorOziSecurity, RudoStorage };
// Indexed by the value of CardType, so both lists must keep the same order: RudoStorage is 2 and
// picks the third entry. A new card type needs its statistic at the matching position, or at()
// throws in Subscribe.
constexpr std::array kCardStats = {Stats::DRAGGED_ROVOD_BAKERY_KEY_CARD, Stats::DRAGGED_DOROZI_SECURITY_KEY_CARD,
                                   Stats::DRAGGED_RUDO_STORAGE_KEY_CARD};

// One row of the list that AnalyticsDraggedKeyCard searches, from an item id to the kind of card.
struct CardEventInfo {
    static void Describe(engine::Type<CardEventInfo>& type) {
        type.Field("itemID", &CardEventInfo::itemID);
        type.Field("cardType", &CardEventInfo::cardType);
    }

    std::string itemID;
    CardType cardType = CardType::RovodBakery;
};

}  // namespace

// The start of a drag counts as finding the item, wherever it is then dropped. The next three
// trackers follow the same rule with their own statistics.
class AnalyticsFoundArtsClassKey : public TrackerFromStart<DragController> {
    void Subscribe() override { Listen(watched->OnDraggingStarted, SecretOnce(Stats::ARTS_CLASS_FOUND_KEY)); }
};

class AnalyticsFoundATMSafeKey : public TrackerFromStart<DragController> {
    void Subscribe() override { Listen(watched->OnDraggingStarted, SecretOnce(Stats::FOUND_BELOW_ATM_LOCKER_KEY)); }
};

class AnalyticsFoundHotSauce : public TrackerFromStart<DragController> {
    void Subscribe() override { Listen(watched->OnDraggingStarted, SecretOnce(Stats::FOUND_HOT_SAUCE)); }
};

class AnalyticsFoundSquekyChicken : public TrackerFromStart<DragController> {
    void Subscribe() override {
        Listen(watched->OnDraggingStarted, SecretOnce(Stats::TOOK_CHICKEN_FROM_FREEZER_AREA_VENT));
    }
};

class AnalyticsDraggedKeyCard : public TrackerWhileEnabled<DragController> {
public:
    static void Describe(engine::Type<AnalyticsDraggedKeyCard>& type) {
        type.Base<LocationTracker>();
        type.Field("selfItem", &AnalyticsDraggedKeyCard::selfItem).Wire(engine::Wiring::Parents).Required();
        type.Field("cardEvents", &AnalyticsDraggedKeyCard::cardEvents).Required();
    }

private:
    // Searches by original item id, and the first match wins if an id is listed twice. The result
    // points into cardEvents, so it must not be kept across a change to that vector.
    const CardEventInfo* FindCard() const {
        const auto card = std::ranges::find(cardEvents, selfItem->GetOriginalItemID(), &CardEventInfo::itemID);
        return card == cardEvents.end() ? nullptr : &*card;
    }

    void OnValidate(engine::Problems& problems) override {
        // FindCard dereferences selfItem, so an unset one has to be ruled out first.
        if (selfItem && !FindCard()) problems.Report("Need to add CardEventInfo for " + Name());
    }

    void Subscribe() override {
        const CardEventInfo* card = FindCard();
        // A card that is not in the list gets no listener, so dragging it reports nothing.
        if (!card) return;
        const PlayTimeEventInfo info(SubCategories::SECRETS, kCardStats.at(static_cast<std::size_t>(card->cardType)));
        // The lambda holds its own copy of info, because it runs on a later drag, when the locals
        // of Subscribe are gone.
        Listen(watched->OnDraggingStarted, [info] { ZentBeaconWrapper::SendOnceEvent(info); });
    }

    engine::Ref<ItemBase> selfItem;
    std::vector<CardEventInfo> cardEvents;
};

/// Watches the keyhole.
class AnalyticsArtsClassLocker : public TrackerFromStart<ItemsContainer> {
    void Subscribe() override {
        // Placement and removal lead to the same statistic, so a key that got into the hole
        // without a placement event still counts when it is taken out.
        Listen(watched->OnItemPlaced, SecretOnce(Stats::ARTS_CLASS_UNLOCKED_LOCKER));
        Listen(watched->OnItemRemoved, SecretOnce(Stats::ARTS_CLASS_UNLOCKED_LOCKER));
    }
};

/// Watches the keyhole.
class AnalyticsUnlockedATMSafe : public TrackerFromStart<ItemsContainer> {
    void Subscribe() override { Listen(watched->OnItemPlaced, SecretOnce(Stats::UNLOCKED_BELOW_ATM_LOCKER)); }
};

class AnalyticsRudoStorageDoor : public TrackerFromStart<ActionLockCardReceive> {
    void Subscribe() override { Listen(watched->OnUnlock, SecretOnce(Stats::MAIN_AREA_UNLOCKED_STORAGE_DOORS)); }
};

class AnalyticsUnlockDorOziSecurityRoom : public TrackerFromStart<ActionLockCardReceive> {
    void Subscribe() override { Listen(watched->OnUnlock, SecretOnce(Stats::UNLOCKED_SECURITY_DOORS)); }
};

// The tap itself is the signal; the state of the hatch is not asked for.
class AnalyticsVentilation : public TrackerWhileEnabled<ClickHandler> {
    void Subscribe() override { Listen(watched->OnClick, SecretOnce(Stats::BAKERY_OPENED_VENTILATION_HATCH)); }
};

ENGINE_REGISTER(AnalyticsFoundArtsClassKey);
ENGINE_REGISTER(AnalyticsFoundATMSafeKey);
ENGINE_REGISTER(AnalyticsFoundHotSauce);
ENGINE_REGISTER(AnalyticsFoundSquekyChicken);
ENGINE_REGISTER(AnalyticsDraggedKeyCard);
ENGINE_REGISTER(AnalyticsArtsClassLocker);
ENGINE_REGISTER(AnalyticsUnlockedATMSafe);
ENGINE_REGISTER(AnalyticsRudoStorageDoor);
ENGINE_REGISTER(AnalyticsUnlockDorOziSecurityRoom);
ENGINE_REGISTER(AnalyticsVentilation);

}  // namespace rozized
