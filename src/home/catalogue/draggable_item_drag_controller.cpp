/*
 * Carries a loose thing from the catalogue into the room, by drag or by tap. StartDrag shows the
 * icon under the finger and begins loading the template; OnUpdate waits until the finger has left
 * the panel and the template is there, then BringIntoRoom makes the piece and puts it in its
 * dragging state. OnDragEnd drops a drag that never reached the room, or settles the piece there.
 * hasDragStarted stays set through the whole drag, while isDraggingInWorldSpace marks its second
 * half.
 */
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

Task<ItemDraggableBase*> DraggableItemDragController::LoadPrefab(Ref<DecorItemSO> /*item*/, std::string name) {
    co_return co_await AssetsBundleWrapper::LoadAsset<ItemDraggable>(SavableItemLoader::GetPrefabPath(name),
                                                                     AssetBundleNames::Items);
}

Task<> DraggableItemDragController::LoadTemplate(Ref<DecorItemSO> item, std::string prefabName) {
    ItemDraggableBase* loaded = co_await LoadPrefab(item, std::move(prefabName));
    // Another entry may have been picked while this one loaded, and its drag must not get this
    // template.
    if (item == decorItemSO) itemPrefab = dynamic_cast<ItemDraggable*>(loaded);
}

void DraggableItemDragController::StartDrag(DecorItemSO& item, const std::string& prefabName, const PointerEvent& press,
                                            DecorColorPalette* /*palette*/) {
    hasDragStarted = true;
    pointerEventData = press;
    decorItemSO = &item;
    // The old template goes and the new entry is set before the load begins: LoadTemplate compares
    // its entry with decorItemSO, and OnUpdate takes whatever template it finds here as this
    // drag's.
    itemPrefab = nullptr;
    itemPrefabName = prefabName;
    LoadTemplate(&item, prefabName);
    draggableDecorIcon->SetIcon(item, press);
}

void DraggableItemDragController::OnUpdate() {
    if (!hasDragStarted) return;
    // isBringingIntoRoom is raised before the routine starts, so that later frames do not start a
    // second one and make a second piece.
    if (!isDraggingInWorldSpace && !isBringingIntoRoom && !IsMouseOverUI() && itemPrefab) {
        isBringingIntoRoom = true;
        Start(BringIntoRoom());
    }
    if (HasDragStopped()) OnDragEnd();
}

// The template has come by now, so the piece is made at once.
Routine DraggableItemDragController::BringIntoRoom() {
    auto* piece = dynamic_cast<ItemDraggable*>(co_await BringIn(decorItemSO, itemPrefabName, SpawnPoint::Finger));
    if (!piece) {
        isBringingIntoRoom = false;
        co_return;
    }
    ItemDraggable& made = *piece;
    draggableItem = &made;
    made.FindPlacementAtTargetPos(GetMousePosition(), GetMousePosition());
    made.GetEntity().SetPosition(Vec3(GetMousePosition(), 0));
    made.GetEntity().SetLocalScale(Vec3(0));
    Tween::Scale(made.GetEntity(), Vec3(1), SCALE_IN_TWEEN_DURATION);
    // The grid must not scroll under a finger that now moves the piece; both ways through
    // OnDragEnd turn scrolling on again.
    if (auto* catalogue = panel.Get()) catalogue->DisableScrollRect();
    if (decorItemSO) SetupPaintPreview(made, *decorItemSO);
    co_await EndOfFrame();
    isBringingIntoRoom = false;
    // The finger may have lifted during the wait. OnDragEnd has then destroyed the piece and
    // cleared draggableItem, so nothing below may touch it.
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
            // A piece with a paint preview serves only while it is held: it is destroyed on
            // release instead of being selected.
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
    auto* piece = dynamic_cast<ItemDraggable*>(co_await BringIn(item, item->PrefabName, SpawnPoint::Finger));
    if (!piece) co_return;
    decorItemSO = item;
    ItemDraggable& made = *piece;
    const float quarter = ScrollController::GetCameraWidth() / 4;
    const Vec2 camera = Vec2(Camera::Main()->Position());
    // A quarter of the view's width is taken off both coordinates: with the camera at (0, 0) and a
    // width of 20 the target is (-5, -5).
    const Vec2 target = camera - Vec2(quarter);
    made.FindPlacementAtTargetPos(target, target);
    if (auto* selection = decorating.Get()) selection->TryToSelect(made, false);
    SendAnalytics(made, false);
}

void DraggableItemDragController::SendAnalytics(ItemDraggable& item, bool placedByDragging) {
    std::string name;
    // Paint goes by the name of its surface, as paints share a template whose name would not tell
    // them apart. A piece with neither a surface nor a savable part has no name, and nothing is
    // sent for it.
    if (const auto* paint = item.GetActionOfType<ActionPaintProvide>(); paint && paint->GetRoomSurfaceProperties()) {
        name = paint->GetRoomSurfaceProperties()->Name();
    } else if (const SavableItem* savable = item.GetSavableItem()) {
        name = savable->PrefabName();
    }
    if (!name.empty()) SendPlacementAnalytics(name, placedByDragging, true, 100);
}

}  // namespace rozized
