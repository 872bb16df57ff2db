#pragma once

#include "foundation/sound/audio_clip_name.h"
#include "platform/engine.h"

namespace rozized {

class ItemBase;
class ItemsContainer;
class PlacementWithinCustomShape;

/// A belt of the checkout: it carries what lies on it towards one end, where the items queue up, each a little over
/// the one ahead, and more over it when the queue would otherwise run past the belt's other end.
class ConveyerPlacementController : public engine::Component {
public:
    static constexpr float DISTANCE_MARGIN_ERROR = 0.01f;

    static void Describe(engine::Type<ConveyerPlacementController>& type);

    int ItemsCount() const;
    /// Where the item is now.
    void AddItem(ItemBase& item);
    void RemoveItem(ItemBase& item);
    bool IsRunning() const { return static_cast<bool>(beltRoutine); }

    /// Each frame, for each item that has come to rest at the end with nothing ahead of it.
    engine::Event<ItemBase&> OnTargetReachedPlacementSide;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnItemPlaced(ItemBase& item);
    void OnItemRemoved(ItemBase& item);
    void StartBelt();
    void StartSound();
    void StopSound();
    engine::Routine MoveBelt();
    /// How far each item lies over the one ahead: `overlapAmount`, or more, so that the queue fits on the belt.
    float Overlap(const std::vector<ItemBase*>& items) const;
    ItemBase* FindClosestItem(const ItemBase& item, const std::vector<ItemBase*>& items, float overlap) const;
    float TargetX(const ItemBase& item, const ItemBase* closest, float overlap) const;

    engine::Ref<ItemBase> selfItem;
    engine::Ref<ItemsContainer> container;
    engine::Ref<PlacementWithinCustomShape> placement;
    float ignoreYDiffAt = 0.6f;
    float conveyerSpeed = -2;
    float overlapAmount = 0.2f;
    bool trackPlacedItemEvent = false;
    AudioClipName audioClip = AudioClipName::None;

    bool hasSceneStarted = false;
    engine::RoutineHandle beltRoutine;
    int stationaryObjects = 0;
    float placementCornerXPos = 0;
    std::string audioSourceId;
};

}  // namespace rozized
