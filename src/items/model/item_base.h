#pragma once

#include "items/model/action_base.h"
#include "items/model/item_record.h"
#include "items/model/item_types.h"
#include "platform/engine.h"

namespace rozized {

class AnimationData;
class AnimationSet;
class ItemResourceSO;
class ItemsContainer;
class ItemSpriteRenderersOriginal;
class OrderController;
class SavableItem;
struct PlacementReactionData;

/// Anything in a location that can be touched, movable or fixed. Its object is named "I_<item id>_<variation>_<rest>".
class ItemBase : public engine::Component {
public:
    /// All that is switched off on an item at one moment.
    struct DisableState {
        ItemDisableType current = ItemDisableType::None;
        ItemDisableType previous = ItemDisableType::None;
        bool interactions = false;
        bool clicks = false;
        bool dragging = false;
    };

    static void Describe(engine::Type<ItemBase>& type);

    // Identity

    ItemType GetItemType() const { return itemType; }
    void SetItemType(ItemType type) { itemType = type; }
    /// Empty for an item that is not saved.
    std::string PrefabName() const;
    /// The save id; empty for an item that is not saved.
    std::string ItemID() const;
    /// These two are read from the object's name, and are -1 when it has no such number.
    int GetItemID() const;
    int GetItemVariationID() const;
    bool HasItemID() const { return GetItemID() != -1; }
    std::string GetOriginalItemID() const;
    virtual std::string GetItemsName() const { return GetOriginalItemID(); }
    bool IsSameItemKind(const ItemBase& item) const { return GetOriginalItemID() == item.GetOriginalItemID(); }
    bool HasSameBaseID(std::string_view originalItemID) const;
    bool IsAvatar() const { return IsAvatarTemplate(PrefabName()); }

    ItemResourceSO* ResourceCategory() const { return resourceCategory; }
    OrderController& GetOrderController() const { return *orderController; }
    /// Null for an item that is not saved. Defined beside SavableItem, which the model does not include.
    SavableItem* GetSavableItem() const;
    /// The same record, for the folders below the saving, which do not include SavableItem.
    IItemRecord* GetRecord() const { return savableItem; }
    virtual ItemSpriteRenderersOriginal* GetItemSpriteRenderers() const { return nullptr; }
    const std::vector<engine::Ref<AnimationData>>& InteractionAnimations() const;
    template <class Setting>
    bool HasAnimationWithSettingOfType() const {
        return std::ranges::any_of(InteractionAnimations(),
                                   [](const auto& data) { return data->template HasSettingOfType<Setting>(); });
    }

    // Actions

    const std::vector<engine::Ref<ActionBase>>& GetActions() const { return actions; }
    /// T is a class or an interface; null when there is none.
    template <class T>
    T* GetActionOfType() const {
        for (ActionBase* action : actions) {
            if (T* match = dynamic_cast<T*>(action)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetActionsOfType() const {
        std::vector<T*> matches;
        for (ActionBase* action : actions) {
            if (T* match = dynamic_cast<T*>(action)) matches.push_back(match);
        }
        return matches;
    }
    /// An interface never matches.
    template <class T>
    bool HasActionOfType() const {
        return std::is_base_of_v<ActionBase, T> && GetActionOfType<T>();
    }
    /// This item and those piled on it, as far as each has a T.
    template <class T>
    std::vector<ItemBase*> GetItemStackOfType() {
        if (!HasActionOfType<T>()) return {};
        std::vector<ItemBase*> stack{this};
        for (ItemBase* item : GetItemsDirectlyInside()) {
            for (ItemBase* above : item->GetItemStackOfType<T>()) stack.push_back(above);
        }
        return stack;
    }
    virtual void StartInteractionFromOutside(ActionBase& action) { action.StartAction(*this); }
    virtual void StopActiveInteraction(ActionBase&) {}
    /// Sends the item to the nearest place that takes it; one that cannot be carried stays where it is.
    virtual void FindNewPlacement() {}
    /// Sends the item to the nearest place that takes it, sought at its position less `dropOffset`; one that cannot be
    /// carried stays where it is.
    virtual void DropItemWithOffset(engine::Vec2 /*dropOffset*/) {}
    virtual bool IsDragging() const { return false; }
    IItemState* CurrentStateController() const { return currentStateController; }
    void SetCurrentStateController(IItemState* controller) { currentStateController = controller; }

    // Containers

    const std::vector<engine::Ref<ItemsContainer>>& GetContainers() const { return containers; }
    bool IsContainer() const { return !containers.empty(); }
    bool IsInsideContainer() const { return GetParentContainer() != nullptr; }
    ItemsContainer* GetParentContainer() const;
    bool HasContainer(const ItemsContainer* container) const;
    bool HasItemsInsideContainer() const;
    std::vector<ItemBase*> GetItemsDirectlyInside() const;
    static ItemBase* GetSpecificItemFromContainer(std::string_view originalItemID, const ItemsContainer& container);
    static bool HasSpecificItemInsideContainer(std::string_view originalItemID, const ItemsContainer& container);
    /// This item and all that rests in it, at any depth. The item itself is listed once for each of its containers.
    std::vector<ItemBase*> GetAllConnectedItems();
    /// The same without repeats, still in order.
    std::vector<ItemBase*> GetAllConnectedItemsHashSet();
    void DropStackedItems() { DropStackedItemsForContainers(containers); }
    void DropStackedItemsForContainers(const std::vector<engine::Ref<ItemsContainer>>& sources);
    void DropStackedItemsWithOffset(engine::Vec2 offset);

    // Switching off

    /// Only None undoes anything: one disabling state after another leaves both in force.
    void SetDisableState(ItemDisableType type);
    void RestorePreviousDisableState() { SetDisableState(disabled.previous); }
    void EnableItem() { SetDisableState(ItemDisableType::None); }
    void ExecuteEnableItemActions();
    /// With RestoreDisableState, the way to switch something off for a while and leave the item exactly as it was.
    DisableState GetDisableState() const { return disabled; }
    void RestoreDisableState(DisableState state);
    /// The item is part of its own group, so these three reach it whatever `includeSelf` says.
    void SetDisableStateForAllItems(ItemDisableType type, bool includeSelf = true);
    void EnableAllItems(bool includeSelf = true) { SetDisableStateForAllItems(ItemDisableType::None, includeSelf); }
    void RestorePreviousDisableStateForAllItems(bool includeSelf = true);
    virtual void DisableInteractions();
    virtual void EnableInteractions();
    virtual void DisableClicks();
    virtual void EnableClicks();
    virtual void DisableDragging();
    virtual void EnableDragging();
    bool InteractionsDisabled() const { return disabled.interactions; }
    bool DraggingDisabled() const { return disabled.dragging; }

    // Looks and life

    void SetScale(engine::Vec2 scale) { GetEntity().SetLocalScale({scale, 1}); }
    void AnimateScale(engine::Vec2 targetScale, float duration, engine::Ease ease,
                      std::function<void()> onComplete = {});
    bool IsAnimatingScale() const { return scaleTween.IsRunning(); }
    void ResetScale();
    void ResetRotation() { GetEntity().SetLocalEulerAngles({}); }
    void SetActiveState(bool state) { GetEntity().SetActive(state); }
    void PlayParticles();
    void StopParticles();
    /// Deletes the item's record too. With `findNewChildPlacement`, what rests on a draggable item survives it.
    virtual void DestroyItem(bool findNewChildPlacement = false);
    /// For an item that goes away after an animation: from now on no save names it, and its record goes at the next,
    /// as if it were destroyed already. DestroyItem does this first.
    void LeaveTheGame();
    bool IsBeingDestroyed() const { return beingDestroyed; }
    bool DestroyCallbackAdded() const { return beingDestroyed; }

    engine::Event<> OnDisableInteractions, OnEnableInteractions;
    engine::Event<> OnDisableClicks, OnEnableClicks;
    engine::Event<> OnDisableDragging, OnEnableDragging;
    /// The item has arrived in a placement, and may be about to bounce.
    engine::Event<const PlacementReactionData&> OnItemPlaced;
    engine::Event<> OnDestroyItem;

protected:
    void OnWire() override;
    void OnValidate(engine::Problems& problems) override;
    void OnDestroy() override;

private:
    ItemType itemType = ItemType::Default;
    engine::Ref<ItemResourceSO> resourceCategory;
    engine::Ref<IItemRecord> savableItem;
    engine::Ref<OrderController> orderController;
    std::vector<engine::Ref<AnimationSet>> animationSets;
    std::vector<engine::Ref<AnimationData>> specificInteractionAnimations;
    std::vector<engine::Ref<ActionBase>> actions;
    std::vector<engine::Ref<ItemsContainer>> containers;

    engine::Ref<IItemState> currentStateController;
    DisableState disabled;
    std::optional<DisableState> beforeGroupChange;
    bool beingDestroyed = false;
    engine::Tween scaleTween;
    mutable std::vector<engine::Ref<AnimationData>> allInteractionAnimations;
};

}  // namespace rozized
