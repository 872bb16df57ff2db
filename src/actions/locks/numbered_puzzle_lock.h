#pragma once

#include "actions/locks/door_guard.h"
#include "save/components/savable_component.h"

namespace rozized {

class ItemBase;
class ItemsContainer;

struct UnlockedStateData {
    static void Describe(engine::Type<UnlockedStateData>& type) {
        type.Field("isUnlocked", &UnlockedStateData::isUnlocked);
    }

    bool isUnlocked = false;
};

struct ItemContainerPair {
    static void Describe(engine::Type<ItemContainerPair>& type);

    /// The first item of the container, when it is one that the slot asks for.
    ItemBase* RightItem() const;

    /// May list several ids.
    std::string allowedItemID;
    engine::Ref<ItemsContainer> Container;
};

/// Opens a door for good once each of a row of slots holds its own item.
class NumberedPuzzleLock : public engine::Component, public DoorGuard, public ISavableComponent {
public:
    static void Describe(engine::Type<NumberedPuzzleLock>& type);

    void UpdateLock(bool playerClicked);
    bool CheckUnlockCondition() const;
    bool IsUnlocked() const { return state.isUnlocked; }

    void LoadComponentDataFromJSON(const std::string& json) override;
    std::string GetComponentDataJSON() override { return engine::ToJson(state); }
    ComponentState IsModified() override {
        return state.isUnlocked ? ComponentState::Modified : ComponentState::Unmodified;
    }

private:
    void OnCreate() override;
    void OnEnable() override { UpdateLock(false); }
    void OnItemPlaced(ItemBase& item, bool restored);
    void ReportPlacement(const ItemBase& item) const;

    std::vector<ItemContainerPair> puzzleItemContainerPairs;
    engine::Ref<ItemsContainer> lockedContainer;
    UnlockedStateData state;
};

}  // namespace rozized
