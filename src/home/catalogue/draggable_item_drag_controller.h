#pragma once

#include "platform/core/routine.h"
#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace engine {
class UiRect;
}

namespace rozized {

class DecorColorPalette;
class DecorItemSO;
class DraggableDecorIcon;
class ItemDraggable;

/// What brings catalogue entries into the room by a finger: the panel's edge, its bin and the icon that follows.
class HomeAreaDragControllerBase : public engine::Component, public engine::PointerHandler {
public:
    static void Describe(engine::Type<HomeAreaDragControllerBase>& type);

    void OnBeginDrag(const engine::PointerEvent& event) override { startDragPosition = event.position; }
    virtual void StartDrag(DecorItemSO& item, const std::string& prefabName, const engine::PointerEvent& press,
                           DecorColorPalette* palette) = 0;
    virtual void OnDragEnd() {}

protected:
    engine::Vec2 GetMousePosition() const;
    bool IsMouseOverUI() const;
    bool HasDragStopped() const;
    bool IsMouseOverUIElement(const engine::Entity& element) const;
    engine::Vec3 GetWorldPositionFromUI(const engine::UiRect& rect) const;

    engine::Ref<DraggableDecorIcon> draggableDecorIcon;
    engine::Ref<engine::UiRect> leftEdgeUI;
    engine::Ref<engine::UiRect> dragCancelationUIElement;
    engine::PointerEvent pointerEventData;
    bool hasDragStarted = false;
    bool isDraggingInWorldSpace = false;
    bool isDragingOverCancelArea = false;
    engine::Ref<DecorItemSO> decorItemSO;
    engine::Vec2 startDragPosition{0};
};

/// Brings loose things of the catalogue into the room: a tap puts one down left of the middle of the view.
class DraggableItemDragController : public HomeAreaDragControllerBase {
public:
    static constexpr auto ITEMS_PATH = "Assets/Prefabs/Item/Draggables/";
    static constexpr float SCALE_IN_TWEEN_DURATION = 0.5f;

    static void Describe(engine::Type<DraggableItemDragController>& type);
    static engine::Ref<DraggableItemDragController> Instance() { return instance; }

    void StartDrag(DecorItemSO& item, const std::string& prefabName, const engine::PointerEvent& press,
                   DecorColorPalette* palette) override;
    void OnDragEnd() override;
    void SpawnItemAtCameraCenter(engine::Ref<DecorItemSO> item);

    ItemDraggable* DraggableItem() const { return draggableItem; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

    engine::Task<> LoadTemplate(engine::Ref<DecorItemSO> item, std::string prefabName);
    engine::Task<> Spawn(engine::Ref<DecorItemSO> item);
    engine::Routine BringIntoRoom();
    void SendAnalytics(ItemDraggable& item, bool placedByDragging);

    static inline engine::Ref<DraggableItemDragController> instance;

    engine::Ref<ItemDraggable> draggableItem;
    engine::Ref<ItemDraggable> itemPrefab;
    bool isBringingIntoRoom = false;
};

}  // namespace rozized
