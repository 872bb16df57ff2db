#pragma once

#include "platform/engine.h"

namespace rozized {

class ItemBase;
class ItemDraggable;
class ItemsContainer;
class PlacementBase;
class PositionRecorder;

/// A belt of the delivery station: it carries what lies on it to its far end, and lays new things out at its near end.
/// It writes nothing: whoever runs it saves what it changed.
class DeliveryConveyor : public engine::Component {
public:
    enum class MoveDirection { Left, Right };
    enum class FinishCondition { AllCurrentItemsReachedEndPosition, InitialItemsReachedEndPosition };

    static void Describe(engine::Type<DeliveryConveyor>& type);

    /// Carries what lies on it to the far end, and gives what got there.
    engine::Task<std::vector<engine::Ref<ItemDraggable>>> Run();
    void StartConveyor();
    void StopConveyor();
    /// Moves these items onto its near end, `first` nearest the edge and `behind` after them.
    void Bring(const std::vector<ItemDraggable*>& first, const std::vector<ItemDraggable*>& behind);
    /// Makes copies of these templates in a new box at its near end.
    void BringInBox(std::vector<ItemDraggable*> templates);
    /// Everything on the belt, at any depth.
    std::vector<ItemDraggable*> GetAllCurrentItems() const;
    bool IsTargetPosReached(engine::Vec3 current, engine::Vec3 target) const;
    void RespawnLines();
    bool IsActive() const { return isActive; }

    engine::Event<ItemDraggable&> OnItemPlacedToConveyor, OnItemRemovedFromConveyor;

private:
    void OnCreate() override;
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
    enum class Rank { Front, Back };
    /// Lays what arrives out at its x, in rows in front of what was on the belt already, so that nothing that arrives
    /// hides behind what waits there; or, for what is large, behind it, so that it hides nothing.
    void LayOutRows(std::vector<std::pair<ItemDraggable*, float>> arrivals, Rank rank = Rank::Front);
    ItemDraggable& Clone(ItemDraggable& source, engine::Vec3 at);

    float speed = 4;
    MoveDirection direction = MoveDirection::Right;
    FinishCondition finishCondition = FinishCondition::AllCurrentItemsReachedEndPosition;
    engine::Template<ItemDraggable> boxPrefab;
    engine::Ref<PlacementBase> placement;
    engine::Ref<ItemsContainer> itemsContainer;
    engine::Ref<PositionRecorder> gatesPosRecorder;
    float linesSpacing = 0.8f;
    engine::Ref<engine::Entity> leftPos, rightPos, linesSpawnContainer;
    engine::Template<> conveyorLinePrefab;

    bool isActive = false;
    std::string audioSourceId;
    engine::Vec3 finishPos{0};
    std::vector<engine::Ref<engine::Entity>> conveyorLines, reorderedLines;
    std::vector<engine::Ref<ItemDraggable>> finishedItems, initialItems;
};

}  // namespace rozized
