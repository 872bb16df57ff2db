#pragma once

#include "platform/engine.h"

namespace rozized {

class BoundsCollider;
class ClickActionStateChanger;
class ClickPointerEvents;
class ItemsContainer;
class OverlapInteraction;

/// A cupboard door that slides aside; while it is shut, what lies behind it can be neither reached nor used.
class SlidingDoorController : public engine::Component {
public:
    static constexpr float OFFSET_Z_VALUE = -0.0001f;

    static void Describe(engine::Type<SlidingDoorController>& type);

    BoundsCollider* GetBoundsCollider() const { return boundsCollider; }
    bool IsOpen() const;

private:
    void OnCreate() override;
    void OnStateChanged(int state, bool playerClicked);
    void Open(bool playerClicked);
    void Close(bool playerClicked);

    engine::Ref<engine::Entity> doorParent;
    engine::Ref<BoundsCollider> boundsCollider;
    float openedXPos = 0;
    engine::Ref<ClickActionStateChanger> clickActionStateChanger;
    bool shouldBlockOtherDoors = false;
    engine::Ref<ClickPointerEvents> otherDoorsClickPointerEvents;
    std::vector<engine::Ref<OverlapInteraction>> closedBlockInteractions;
    std::vector<engine::Ref<ItemsContainer>> containersBehindDoors;
    float xStartPos = 0;
};

}  // namespace rozized
