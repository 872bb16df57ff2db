#include "items/drag/item_draggable.h"

namespace rozized {

using namespace engine;

struct ItemConnection {
    static void Describe(Type<ItemConnection>& type) {
        type.Field("ConnectableId", &ItemConnection::ConnectableId).Required();
        type.Field("ConnectedResultPrefab", &ItemConnection::ConnectedResultPrefab);
    }

    /// The original item id of the other part.
    std::string ConnectableId;
    Template<ItemDraggable> ConnectedResultPrefab;
};

/// A part that snaps together with another into one new item.
class ActionScienceConnect : public ActionBase {
public:
    static void Describe(Type<ActionScienceConnect>& type) {
        type.Base<ActionBase>();
        type.Field("itemConnections", &ActionScienceConnect::itemConnections);
    }

    bool CanInteractWith(ItemBase& item) override {
        return item.HasActionOfType<ActionScienceConnect>() && ConnectionTo(item);
    }

    void StartAction(ItemBase& partner) override {
        // Both parts are started for one drop, and a part may lie on several partners.
        if (SelfItem().IsBeingDestroyed() || partner.IsBeingDestroyed()) return;
        const ItemConnection* connection = ConnectionTo(partner);
        if (!connection || !connection->ConnectedResultPrefab) return;

        ItemDraggable& result =
            ItemDraggable::InstantiateAndInheritParams(connection->ConnectedResultPrefab, SelfItem());
        partner.DestroyItem(true);
        SelfItem().DestroyItem(true);
        result.FindPlacementAtTargetPos(result.Position(), result.Position());
    }

    void StopAction(ItemBase&) override {}

private:
    const ItemConnection* ConnectionTo(const ItemBase& partner) const {
        const auto found =
            std::ranges::find(itemConnections, partner.GetOriginalItemID(), &ItemConnection::ConnectableId);
        return found == itemConnections.end() ? nullptr : &*found;
    }

    std::vector<ItemConnection> itemConnections;
};

ENGINE_REGISTER(ActionScienceConnect);

}  // namespace rozized
