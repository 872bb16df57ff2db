#include "home/catalogue/draggable_item_drag_controller.h"

#include "home/catalogue/home_area_drag_controller.h"
#include "home/catalogue/home_customization_ui_controller.h"
#include "home/entries/decor_item_so.h"
#include "home/mode/collapsable_sidebar.h"
#include "home/mode/items_selection_controller.h"
#include "home/paint/action_paint_provide.h"
#include "home/paint/room_surface.h"
#include "items/drag/item_draggable.h"
#include "items/location/scroll_controller.h"
#include "items/saving/savable_item.h"
#include "items/saving/savable_item_loader.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_rect.h"
#include "services/assets/assets_bundle_wrapper.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DraggableItemDragController);

void DraggableItemDragController::Describe(Type<DraggableItemDragController>& type) {
    type.Base<HomeAreaDragControllerBase>();
    type.Field("sidebar", &DraggableItemDragController::sidebar).Required();
    type.Method("SpawnItemAtCameraCenter", &DraggableItemDragController::SpawnItemAtCameraCenter);
}

void DraggableItemDragController::OnCreate() {
    if (instance) return Destroy(GetEntity());
    instance = this;
}

void DraggableItemDragController::OnDestroy() {
    if (instance.GetObjectId() == GetObjectId()) instance.Reset();
}

Task<> DraggableItemDragController::LoadTemplate(Ref<DecorItemSO> item, std::string prefabName) {
    ItemDraggable* loaded = co_await AssetsBundleWrapper::LoadAsset<ItemDraggable>(
        SavableItemLoader::GetPrefabPath(prefabName), AssetBundleNames::Items);
    if (item == decorItemSO) itemPrefab = loaded;
}

void DraggableItemDragController::StartDrag(DecorItemSO& item, const std::string& prefabName, const PointerEvent& press,
                                            DecorColorPalette* /*palette*/) {
    hasDragStarted = true;
    pointerEventData = press;
    decorItemSO = &item;
    itemPrefab = nullptr;
    LoadTemplate(&item, prefabName);
    draggableDecorIcon->SetIcon(item, press);
}

void DraggableItemDragController::OnUpdate() {
    if (!hasDragStarted) return;
    if (!isDraggingInWorldSpace && !isBringingIntoRoom && !IsMouseOverUI() && itemPrefab) {
        isBringingIntoRoom = true;
        Start(BringIntoRoom());
    }
    if (HasDragStopped()) OnDragEnd();
}

Routine DraggableItemDragController::BringIntoRoom() {
    ItemDraggable& made = Instantiate(*itemPrefab, {.position = Vec3(GetMousePosition(), 0)});
    draggableItem = &made;
    made.FindPlacementAtTargetPos(GetMousePosition(), GetMousePosition());
    made.GetEntity().SetPosition(Vec3(GetMousePosition(), 0));
    made.GetEntity().SetLocalScale(Vec3(0));
    Tween::Scale(made.GetEntity(), Vec3(1), SCALE_IN_TWEEN_DURATION);
    if (auto* catalogue = panel.Get()) catalogue->DisableScrollRect();
    if (decorItemSO) SetupPaintPreview(made, *decorItemSO);
    co_await EndOfFrame();
    isBringingIntoRoom = false;
    if (!draggableItem || !hasDragStarted) co_return;
    if (sidebar) sidebar->Collapse();
    isDraggingInWorldSpace = true;
    made.GetEntity().SetPosition(Vec3(GetMousePosition(), 0));
    made.SetPointerDownParams(pointerEventData);
    made.EnterDraggingState();
    made.SetPointerDownParams(pointerEventData);
    draggableDecorIcon->DisableIcon();
    SendAnalytics(made, true);
}

void DraggableItemDragController::OnDragEnd() {
    if (!hasDragStarted && !isDraggingInWorldSpace) return;
    auto* catalogue = panel.Get();
    if (!isDraggingInWorldSpace) {
        if (draggableItem) {
            draggableItem->ExitDraggingState();
            draggableItem->DestroyItem(true);
        }
        draggableDecorIcon->DisableIcon();
        if (catalogue) catalogue->EnableScrollRect();
    } else {
        const bool placed = draggableItem;
        if (placed) {
            draggableItem->ResetPointerDownParams();
            draggableItem->ExitDraggingState();
            if (draggableItem->GetActionOfType<ActionProvidePaintPreview>()) {
                draggableItem->DestroyItem(true);
            } else if (auto* selection = decorating.Get()) {
                selection->TryToSelect(*draggableItem, false);
            }
        }
        if (catalogue) catalogue->EnableScrollRect();
        if (sidebar && placed) sidebar->Expand();
    }
    hasDragStarted = isDraggingInWorldSpace = false;
    draggableItem = itemPrefab = nullptr;
}

void DraggableItemDragController::SpawnItemAtCameraCenter(Ref<DecorItemSO> item) {
    if (item) Spawn(item);
}

Task<> DraggableItemDragController::Spawn(Ref<DecorItemSO> item) {
    ItemDraggable* source = co_await AssetsBundleWrapper::LoadAsset<ItemDraggable>(
        SavableItemLoader::GetPrefabPath(item->PrefabName), AssetBundleNames::Items);
    if (!source || !item) co_return;
    decorItemSO = item;
    ItemDraggable& made = Instantiate(*source, {.position = Vec3(GetMousePosition(), 0)});
    const float quarter = ScrollController::GetCameraWidth() / 4;
    const Vec2 camera = Vec2(Camera::Main()->Position());
    const Vec2 target = camera - Vec2(quarter);
    made.FindPlacementAtTargetPos(target, target);
    if (auto* selection = decorating.Get()) selection->TryToSelect(made, false);
    SendAnalytics(made, false);
}

void DraggableItemDragController::SendAnalytics(ItemDraggable& item, bool placedByDragging) {
    std::string name;
    if (const auto* paint = item.GetActionOfType<ActionPaintProvide>(); paint && paint->GetRoomSurfaceProperties()) {
        name = paint->GetRoomSurfaceProperties()->Name();
    } else if (const SavableItem* savable = item.GetSavableItem()) {
        name = savable->PrefabName();
    }
    if (!name.empty()) HomeAreaDragController::SendPlacementAnalytics(name, placedByDragging, true, 100);
}

}  // namespace rozized
