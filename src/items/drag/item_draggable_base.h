#pragma once

#include "items/model/item_base.h"
#include "platform/input/pointer.h"

namespace rozized {

class DragControllerBase;

/// What movable items and pieces of home decor share. A drag never survives a pause or the loss of focus.
class ItemDraggableBase : public ItemBase {
public:
    static void Describe(engine::Type<ItemDraggableBase>& type);

    virtual void EnterDraggingState() = 0;
    virtual void ExitDraggingState() = 0;
    /// The finger lets go of what it carries: the drag ends where the finger holds the item, not where the item
    /// has got to on its way there. A drag that ends for another reason calls ExitDraggingState.
    void LetGo();
    virtual void FindNewPlacementAtCameraCenter(engine::Vec2 /*offset*/) {}
    virtual void CancelDraggingState() {}
    virtual void ToggleCustomizationMode(bool /*shouldEnable*/) {}
    virtual void UpdateSavableComponent(const std::string& /*path*/) {}
    /// Forgets the press that is held on the item.
    virtual void ResetPointerDownParams() {}
    /// Held by the finger of `press`, which went down elsewhere, from `at` on: as a piece pulled out of a catalogue.
    void TakeInHand(const engine::PointerEvent& press, engine::Vec2 at);

    DragControllerBase& GetDragController() const { return *dragController; }

protected:
    void OnWire() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

    engine::Ref<DragControllerBase> dragController;
    /// While a pause or the loss of focus ends the drag: the item then counts as still where it was picked up.
    bool isInterrupted = false;

    /// The finger of a press that began elsewhere is the one that drags the item.
    virtual void FollowPress(const engine::PointerEvent& /*press*/) {}

private:
    void Interrupt();
};

}  // namespace rozized
