#include "items/drag/item_draggable.h"
#include "items/interactions/overlap_interaction.h"
#include "items/model/items_container.h"
#include "items/placement/placement_garland.h"

namespace rozized {

using namespace engine;

/// A tap on a chain of garlands takes off the end nearest to the finger.
class ClickActionRemoveGarland : public ClickActionBase {
public:
    static void Describe(Type<ClickActionRemoveGarland>& type) {
        type.Field("placementGarland", &ClickActionRemoveGarland::placementGarland).Wire(Wiring::Nearby).Required();
    }

    void ExecuteClickAction() override {
        placementGarland->DisconnectGarland(placementGarland->Item().GetInputHandler().GetWorldPos());
    }
    void CancelClickAction() override {}

private:
    Ref<PlacementGarland> placementGarland;
};

/// A lucky dip: each tap sends one of the items inside, at random, to a fixed spot.
class ClickRemoveFromPlacement : public ClickActionBase {
public:
    static void Describe(Type<ClickRemoveFromPlacement>& type) {
        using Self = ClickRemoveFromPlacement;
        type.Field("container", &Self::container).Wire(Wiring::Nearby).Required();
        type.Field("itemDisableType", &Self::itemDisableType);
        type.Field("removeToPos", &Self::removeToPos).Required();
        type.Field("blockInteractionsOnRemove", &Self::blockInteractionsOnRemove);
    }

    void ExecuteClickAction() override {
        if (!container->HasItemsInside()) return;
        auto* item = container->GetItems()[Random::Index(container->GetItems().size())].As<ItemDraggable>();
        if (!item) return;
        BlockZones(true);
        item->FindPlacementAtTargetPos(item->Position(), removeToPos->Position());
        BlockZones(false);
    }
    void CancelClickAction() override {}

private:
    void OnStart() override {
        if (itemDisableType == ItemDisableType::None) return;
        container->OnItemPlaced.Add(this, [this](ItemBase& item) { item.SetDisableState(itemDisableType); });
        container->OnItemRemoved.Add(this, [](ItemBase& item) { item.EnableItem(); });
        // The location has been restored by now.
        container->DisableItemsInside(itemDisableType);
    }

    void BlockZones(bool block) {
        for (const auto& zone : blockInteractionsOnRemove) zone->SetBlockInteraction(block);
    }

    Ref<ItemsContainer> container;
    /// For as long as an item is inside.
    ItemDisableType itemDisableType = ItemDisableType::None;
    Ref<Entity> removeToPos;
    std::vector<Ref<OverlapInteraction>> blockInteractionsOnRemove;
};

ENGINE_REGISTER(ClickActionRemoveGarland);
ENGINE_REGISTER(ClickRemoveFromPlacement);

}  // namespace rozized
