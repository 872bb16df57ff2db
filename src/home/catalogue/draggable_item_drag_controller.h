#pragma once

#include "home/catalogue/home_area_drag_controller.h"
#include "platform/core/routine.h"

namespace rozized {

class CollapsableSidebar;

class ItemDraggable;

/// Brings loose things of the catalogue into the room: a tap puts one down left of the middle of the view.
class DraggableItemDragController : public HomeAreaDragControllerBase {
public:
    static constexpr float SCALE_IN_TWEEN_DURATION = 0.5f;

    static void Describe(engine::Type<DraggableItemDragController>& type);

    void StartDrag(DecorItemSO& item, const std::string& prefabName, const engine::PointerEvent& press,
                   DecorColorPalette* palette) override;
    void OnDragEnd() override;
    void SpawnItemAtCameraCenter(engine::Ref<DecorItemSO> item);

    ItemDraggable* DraggableItem() const { return draggableItem; }

private:
    void OnUpdate() override;

    /// Only loose things, whatever the entry says.
    engine::Task<ItemDraggableBase*> LoadPrefab(engine::Ref<DecorItemSO> item, std::string name) override;
    engine::Task<> LoadTemplate(engine::Ref<DecorItemSO> item, std::string prefabName);
    engine::Task<> Spawn(engine::Ref<DecorItemSO> item);
    engine::Routine BringIntoRoom();
    void SendAnalytics(ItemDraggable& item, bool placedByDragging);

    engine::Ref<ItemDraggable> draggableItem;
    engine::Ref<ItemDraggable> itemPrefab;
    std::string itemPrefabName;
    bool isBringingIntoRoom = false;
    engine::Ref<CollapsableSidebar> sidebar;
};

}  // namespace rozized
