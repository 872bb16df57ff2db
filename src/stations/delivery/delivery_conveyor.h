#pragma once

#include "platform/engine.h"

namespace rozized {

class ClickHandler;
class ItemBase;
class ItemDraggable;
class ItemsContainer;
class PlacementBase;
class PositionRecorder;
class SavableStaticContainer;
struct RewardData;

/// A belt of the delivery station: it carries what lies on it to its far end, and lays new things out at its near end.
class DeliveryConveyor : public engine::Component {
public:
    enum class MoveDirection { Left, Right };
    enum class FinishCondition { AllCurrentItemsReachedEndPosition, InitialItemsReachedEndPosition };
    enum class SpawnMode { SeparateItems, ItemsInBox, TeleportItems };

    static void Describe(engine::Type<DeliveryConveyor>& type);

    void StartConveyor();
    void StopConveyor();
    /// `items` are templates, or for TeleportItems the items themselves.
    void SpawnItemsInFinishZone(const std::vector<ItemDraggable*>& items, SpawnMode mode, const RewardData* reward);
    /// Everything on the belt, at any depth.
    std::vector<ItemDraggable*> GetAllCurrentItems() const;
    bool IsTargetPosReached(engine::Vec3 current, engine::Vec3 target) const;
    void RespawnLines();
    bool IsActive() const { return isActive; }

    engine::Event<const std::vector<ItemDraggable*>&> OnConveyorFinished;
    engine::Event<ItemDraggable&> OnItemPlacedToConveyor, OnItemRemovedFromConveyor;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPlaced(ItemBase& item);
    void OnRemoved(ItemBase& item);
    void MoveItems();
    void ScrollLines();
    bool IsFinished() const;
    engine::Vec3 NearEnd() const;
    engine::Vec3 FarEnd() const;
    float Sign() const { return direction == MoveDirection::Right ? 1.0f : -1.0f; }
    float Width(const ItemDraggable& item) const;
    float Height(const ItemDraggable& item) const;
    std::pair<float, float> Rows() const;
    void LayOutRows(std::vector<ItemDraggable*> items, engine::Vec3 at);
    void LayOutArrivals(const std::vector<ItemDraggable*>& items, SpawnMode mode, const RewardData* reward);
    void SpawnSeparate(std::vector<ItemDraggable*> templates, engine::Vec3 at);
    void SpawnInBox(std::vector<ItemDraggable*> templates, engine::Vec3 at);
    void Teleport(const std::vector<ItemDraggable*>& items, engine::Vec3 at);
    ItemDraggable* Clone(ItemDraggable& source, engine::Vec3 at);

    float speed = 4;
    MoveDirection direction = MoveDirection::Right;
    FinishCondition finishCondition = FinishCondition::AllCurrentItemsReachedEndPosition;
    engine::Template<ItemDraggable> boxPrefab;
    engine::Ref<PlacementBase> placement;
    engine::Ref<ItemsContainer> itemsContainer;
    engine::Ref<PositionRecorder> gatesPosRecorder;
    engine::Ref<SavableStaticContainer> savableStaticContainer;
    float linesSpacing = 0.8f;
    engine::Ref<engine::Entity> leftPos, rightPos, linesSpawnContainer;
    engine::Template<> conveyorLinePrefab;

    bool isActive = false;
    std::string audioSourceId;
    engine::Vec3 finishPos{0};
    std::vector<engine::Ref<engine::Entity>> conveyorLines, reorderedLines;
    std::vector<engine::Ref<ItemDraggable>> finishedItems, initialItems;
};

/// The lever that starts a belt; after a pull it is ready again only once it has come back up.
class DeliveryLever : public engine::Component {
public:
    static void Describe(engine::Type<DeliveryLever>& type);

    void SetActiveStatus(bool active);
    bool IsActive() const { return isActive; }
    bool IsReady() const { return isReady; }

    engine::Event<> OnLeverPull;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void ReadySequence(float duration);
    void OnClicked();
    void RefreshVisual();

    float readyDuration = 1;
    engine::Ref<engine::Entity> activeVisualGO, disabledVisualGO;
    engine::Ref<DeliveryConveyor> conveyor;
    engine::Ref<ClickHandler> clickHander;
    engine::Ref<PositionRecorder> posRecorder;
    bool isActive = false;
    bool isReady = false;
};

}  // namespace rozized
