#pragma once

#include "platform/engine.h"

namespace engine {
class SortingGroup;
struct SortKey;
}  // namespace engine

namespace rozized {

class ItemBase;
class ItemsContainer;

/// An item's draw order and depth: the lower it stands, the nearer it is, unless its container says otherwise.
class OrderController : public engine::Component {
public:
    static constexpr int DRAGGING_SORTING_ORDER = 32767;
    static constexpr float Y_POSITION_MULTIPLIER = 100;
    static constexpr std::string_view DEFAULT_SORTING_LAYER = "Default";

    static void Describe(engine::Type<OrderController>& type);
    static int GetSortingOrderAtY(float y) { return -engine::RoundToInt(y * Y_POSITION_MULTIPLIER); }

    /// The order and depth of an item that stands free at `position`, in front of the others at its height.
    void SetCorrectOrder(engine::Vec2 position) { JoinBaseGroup(position, std::nullopt); }
    /// The same for an item whose record is restored: among the others at its height it takes the place that its
    /// saved depth gives it, so that what lay on top lies on top again. A depth that gives no such place (a default
    /// record gives none) puts it in front, as a new arrival.
    void RestoreOrder(engine::Vec3 saved);
    /// The place in the drawing order that the item would take if it stood free at `position`: in front of all else
    /// that stands at that height.
    engine::SortKey SortKeyStandingAt(engine::Vec2 position) const;
    /// The order alone.
    void SetCorrectSortingOrder(engine::Vec2 position) { SetSortingOrder(GetSortingOrderAtY(position.y)); }
    /// Takes the item out of its container and to the top of the scene.
    void ResetOrder(ItemBase& item);
    void PrepareForPickup(ItemBase& item);
    void OverrideOrder(float z, int order);
    bool HasOrderOverrides() const;

    void SetSortingOrder(int order);
    int GetSortingOrder() const;
    int GetSortingLayerID() const;
    void SetLayer(std::string_view name);
    void SetLayerToDefault();
    void SetZPos(float z);
    void AddZOffsetByIncrement(int steps);
    /// How many steps in front of its height's base depth the item stands.
    int StepInBaseGroup() const;

    ItemsContainer* CurrentContainer() const { return currentContainer; }
    /// Only notes the container; ItemsContainer::AddItem is the way in.
    void AddContainer(ItemsContainer* container);

    engine::Event<int> OnOrderChanged;

private:
    void OnStart() override;
    void JoinBaseGroup(engine::Vec2 position, std::optional<int> savedStep);
    void LeaveBaseGroup();

    bool overrideSortingOrder = false;
    bool overrideDefaultLayer = false;
    std::string overrideLayerName;
    engine::Ref<engine::SortingGroup> sortingGroup;
    engine::Ref<ItemsContainer> currentContainer;
    bool orderSet = false;
    float baseZ = 0;
};

}  // namespace rozized
