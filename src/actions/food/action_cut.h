#pragma once

#include "items/drag/item_draggable.h"

namespace rozized {

class ActionCook;
class PlacementBase;

/// Food that lies still and changes once a tool has worked on it long enough. The time adds up over several goes.
class ToolWorkAction : public ActionBase {
public:
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase& item) override;

protected:
    ToolWorkAction();
    virtual void FinishWork() = 0;

    /// In seconds.
    float workNeeded = 1.5f;
    /// The one at work now, or last.
    engine::Ref<ItemBase> tool;

private:
    engine::Routine Work();

    float currentActiveTime = 0;
    engine::RoutineHandle work;
};

/// Marks a knife.
class ActionInitiateCut : public PassiveAction {
public:
    bool CanInteractWith(ItemBase& item) override;
};

/// Marks a rolling pin.
class ActionInitiateFormDough : public PassiveAction {
public:
    bool CanInteractWith(ItemBase& item) override;
};

class ActionCut : public ToolWorkAction {
public:
    enum class ItemSpawnType { Replace, Stack, SpawnRadius, SpawnInLine };
    struct CutItemInfo {
        static void Describe(engine::Type<CutItemInfo>& type);

        ItemDraggable::Template Prefab;
        int SpawnCount = 1;
    };

    static void Describe(engine::Type<ActionCut>& type);

    bool CanInteractWith(ItemBase& item) override;
    /// Cuts at once. The pieces are as cooked as the whole was.
    void SpawnCutItem();

private:
    void FinishWork() override;
    PlacementBase* FindParentPlacement() const;
    ItemDraggable& SpawnPiece(const ItemDraggable::Template& source, PlacementBase* parentPlacement);

    std::vector<CutItemInfo> cutItemsInfo;
    ItemSpawnType spawnTypeAfterCut = ItemSpawnType::Replace;
    float spawnRadius = 2;

    bool cutItemsSpawned = false;
    engine::Ref<ItemDraggable> lastSpawnedItem;
};

/// Dough that a rolling pin turns into one of several things.
class ActionFormDough : public ToolWorkAction {
public:
    static void Describe(engine::Type<ActionFormDough>& type);

    bool CanInteractWith(ItemBase& item) override;
    /// Forms it at once, never into its own kind.
    void SpawnFormedDough(bool createdWithAnimation);

private:
    void FinishWork() override { SpawnFormedDough(false); }

    std::vector<ItemDraggable::Template> prefabList;
};

/// Dough that can be formed only until it is baked.
class ActionFormBun : public ActionFormDough {
public:
    static void Describe(engine::Type<ActionFormBun>& type);

    bool CanInteractWith(ItemBase& item) override;

private:
    engine::Ref<ActionCook> actionCook;
};

}  // namespace rozized
