#pragma once

#include "platform/engine.h"

namespace engine {
class SortingGroup;
}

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

    /// The order and depth of an item that stands free at `position`.
    void SetCorrectOrder(engine::Vec2 position);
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

    ItemsContainer* CurrentContainer() const { return currentContainer; }
    /// Only notes the container; ItemsContainer::AddItem is the way in.
    void AddContainer(ItemsContainer* container);

    engine::Event<int> OnOrderChanged;

private:
    void OnStart() override;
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
