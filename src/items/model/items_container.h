#pragma once

#include "items/model/item_types.h"
#include "platform/engine.h"

namespace rozized {

class ItemBase;

/// The items that rest on or in one owner, in order of arrival. It parents them, gives them their draw order, and
/// passes news of them up the chain of containers in which the owner rests. What fits is for placements to say.
class ItemsContainer : public engine::Component {
public:
    static void Describe(engine::Type<ItemsContainer>& type);

    /// These two raise the placed events at once. `onSceneStart` is for the save system.
    void AddItem(ItemBase& item, bool onSceneStart = false);
    void AddItem(ItemBase& item, engine::Vec3 targetPos);
    /// The start and the end of a glide.
    void AddItemDuringPlacement(ItemBase& item, engine::Vec3 targetPos);
    void FinishPlacementToContainer(ItemBase& item) { RaisePlaced(item, false); }
    /// Moves an item that rests here to another place here, and gives it the draw order of that place.
    void MoveItem(ItemBase& item, engine::Vec3 position);
    /// The item still names this as its container afterwards; OrderController::ResetOrder is the usual way out.
    void RemoveItem(ItemBase& item);
    void RemoveItemSilently(ItemBase& item);
    void RemoveNullItems();

    const std::vector<engine::Ref<ItemBase>>& GetItems() const { return items; }
    /// For loops that move items; destroyed ones are left out.
    std::vector<ItemBase*> GetItemsCopy() const;
    /// The same for several containers in turn, of which some may be missing.
    static std::vector<ItemBase*> ItemsOf(std::initializer_list<const ItemsContainer*> containers);
    int GetItemsCount() const { return static_cast<int>(items.size()); }
    bool HasItemsInside() const { return !items.empty(); }
    bool Contains(const ItemBase& item) const { return IndexOf(item) >= 0; }
    /// At any depth, each once.
    std::vector<ItemBase*> GetAllItemsInside(bool includeSelf) const;

    /// At any depth, and also for items that arrive before EnableAllItemsInside.
    void DisableAllItemsInside(ItemDisableType type);
    void EnableAllItemsInside();
    /// Only the items directly inside.
    void DisableItemsInside(ItemDisableType type);
    void EnableItemsInside() { DisableItemsInside(ItemDisableType::None); }

    ItemBase* SelfItem() const { return selfItem; }
    ItemsContainer* GetParentContainer() const;
    ItemsContainer& GetRootContainer() { return *CollectChain().back(); }
    engine::Entity* GetItemsParent() const { return itemsParent; }
    bool ChangesParent() const { return !keepItemParent; }
    bool ImplementsOrderOverrides() const { return !keepDefaultOrder; }

    virtual void SetParent(ItemBase& item, engine::Vec3 targetPos);
    virtual int GetSortingOrder(const ItemBase& item, engine::Vec3 targetPos) const;
    virtual float GetZPos(const ItemBase& item, engine::Vec3 targetPos) const;
    virtual float GetFurthestLocalZPos() const;

    /// The flag of these two is set when the save system restores the item.
    engine::Event<ItemBase&, bool> OnItemPlacementStart;
    engine::Event<ItemBase&, bool> OnItemPlacedViaSave;
    engine::Event<ItemBase&> OnItemPlaced, OnItemRemoved;
    /// On the outermost container only, for an item anywhere below it.
    engine::Event<ItemBase&> OnItemPlacedToRootsChain, OnItemRemovedFromRootsChain;
    /// On the item's container and each one above it.
    engine::Event<ItemBase&> OnItemPlacedToChain, OnItemRemovedFromChain;

protected:
    void OnWire() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    /// -1 when the item is not inside.
    int IndexOf(const ItemBase& item) const;

    engine::Ref<engine::Entity> itemsParent;
    bool stackInFront = true;
    bool keepItemParent = false;
    bool keepDefaultOrder = false;
    bool changeItemSortingLayer = false;
    std::string targetLayer;
    std::vector<engine::Ref<ItemBase>> items;
    engine::Ref<ItemBase> selfItem;

private:
    enum class Arrival { Gliding, AtOnce, Restored };

    void Add(ItemBase& item, engine::Vec3 targetPos, Arrival arrival);
    void RaisePlaced(ItemBase& item, bool onSceneStart);
    void ApplyOrder(ItemBase& item, engine::Vec3 targetPos) const;
    std::vector<ItemsContainer*> CollectChain();
    void ListenForDestroyedItems();
    void OnItemDestroy(ItemBase& item);
    void DisableArrival(ItemBase& item);

    ItemDisableType itemDisableType = ItemDisableType::None;
};

/// A region whose lower edge is nearer the viewer.
class IAreaWithDepth {
public:
    virtual ~IAreaWithDepth() = default;
    virtual float GetTopY() const = 0;
    virtual float GetBottomY() const = 0;
};

/// Orders its items by how low they stand in an area, not by their arrival.
class ItemsContainerWithDepth : public ItemsContainer {
public:
    static constexpr int MAX_ITEMS_AT_SAME_HEIGHT = 400;

    static void Describe(engine::Type<ItemsContainerWithDepth>& type);

    int GetSortingOrder(const ItemBase& item, engine::Vec3 targetPos) const override;
    float GetZPos(const ItemBase& item, engine::Vec3 targetPos) const override;

private:
    engine::Ref<IAreaWithDepth> areaWithDepth;
};

}  // namespace rozized
