/*
 * Pulls catalogue entries into the room under a finger, or sets one in view on a tap. PullOut
 * hands the entry to the decorating and starts a drag; BeginDrag makes the piece once its template
 * has loaded, while OnUpdate takes the drag from the panel into the room, watches the cancel area
 * and ends it. An icon stands for the piece until it enters the room. The load and the finger run
 * independently and either may be first, so the code checks after a load whether its piece is
 * still wanted.
 */
#include "home/catalogue/home_area_drag_controller.h"

#include "analytics/events/event_vocabulary.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "home/catalogue/catalogue_widgets.h"
#include "home/catalogue/decor_icon.h"
#include "home/catalogue/home_customization_ui_controller.h"
#include "home/decor/item_home_area.h"
#include "home/mode/collapsable_sidebar.h"
#include "home/mode/home_area_manager.h"
#include "home/mode/items_selection_controller.h"
#include "home/paint/action_paint_provide.h"
#include "home/paint/room_surface.h"
#include "home/surfaces/action_color_change.h"
#include "home/surfaces/home_area_item_placement.h"
#include "items/drag/drag_controller.h"
#include "items/drag/item_draggable.h"
#include "items/location/scroll_controller.h"
#include "items/model/order_controller.h"
#include "items/saving/savable_item_loader.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_rect.h"
#include "services/assets/assets_bundle_wrapper.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DraggableDecorIcon);
ENGINE_REGISTER(HomeAreaDragControllerBase);
ENGINE_REGISTER(HomeAreaDragController);

namespace {

Canvas* CanvasOf(const Entity& entity) { return entity.GetComponentInParent<Canvas>(); }

/// Where a UI object is on the screen, in pixels.
Vec2 ScreenPointOf(const Entity& entity) {
    // An overlay canvas has its objects in screen pixels already; others have to go through the
    // camera that draws them.
    const Canvas* canvas = CanvasOf(entity);
    const Vec2 world = Vec2(entity.Position());
    if (!canvas || canvas->IsOverlay()) return world;
    return canvas->GetCamera()->WorldToScreen(world);
}

const Touch* FingerOf(const PointerEvent& press) { return Input::FindTouch(press.pointerId); }

/// While the finger is still over the panel the icon stands for the piece, which would otherwise peek out from behind
/// the panel's edge.
void ShowInTheRoom(ItemDraggableBase& item, bool shown) {
    // Only the visual container is switched, so the piece itself stays active and can still be
    // moved and coloured. A piece of neither kind is left as it is.
    Entity* visual = nullptr;
    if (auto* decor = dynamic_cast<ItemHomeArea*>(&item)) visual = decor->VisualContainer();
    if (auto* loose = dynamic_cast<ItemDraggable*>(&item)) visual = loose->VisualContainer();
    if (visual) visual->SetActive(shown);
}

Vec2 PointerScreenPosition(const PointerEvent& press) {
    // A finger that is gone leaves the place where it pressed, so code that runs after a load
    // still gets a position.
    const Touch* touch = FingerOf(press);
    return touch ? touch->position : press.position;
}

}  // namespace

void DraggableDecorIcon::Describe(Type<DraggableDecorIcon>& type) {
    type.Field("decorIcon", &DraggableDecorIcon::decorIcon).Wire(Wiring::Children).Required();
    type.Field("rectTransform", &DraggableDecorIcon::rectTransform).Wire(Wiring::Self).Required();
    type.Field("yOffset", &DraggableDecorIcon::yOffset);
}

void DraggableDecorIcon::SetIcon(const DecorItemSO& item, const PointerEvent& press) {
    // FollowMouse reads fingerId, so that is set first. The object is switched on last, so that
    // the icon does not show for a moment where the previous drag left it.
    fingerId = press.pointerId;
    if (auto* picture = GetComponent<MatchSVGImageSizeToSprite>()) picture->FollowFinger(fingerId);
    decorIcon->UpdateIcon(item);
    isDragging = true;
    FollowMouse();
    GetEntity().SetActive(true);
}

void DraggableDecorIcon::UpdateSelectedItemIconColor(const DecorColorPalette* palette) {
    if (palette) decorIcon->ChangeColor(palette, DecorIcon::FREE_STENCIL_REF, DecorIcon::FREE_STENCIL_COMP);
}

void DraggableDecorIcon::DisableIcon() {
    isDragging = false;
    GetEntity().SetActive(false);
}

void DraggableDecorIcon::OnLateUpdate() {
    if (isDragging) FollowMouse();
}

void DraggableDecorIcon::FollowMouse() {
    const Canvas* canvas = CanvasOf(GetEntity());
    const Entity* parent = GetEntity().Parent();
    if (!canvas || !parent) return LogError("Failed to convert screen point to canvas point.");
    const Touch* finger = Input::FindTouch(fingerId);
    // The anchored position counts from the parent, so the finger is turned into the parent's
    // space first. Once the finger is gone, the primary pointer is followed instead.
    const Vec2 local = canvas->ScreenToLocal(*parent, finger ? finger->position : Input::PrimaryPosition());
    rectTransform->SetAnchoredPosition({local.x, local.y + yOffset});
}

void HomeAreaDragControllerBase::Describe(Type<HomeAreaDragControllerBase>& type) {
    type.Field("draggableDecorIcon", &HomeAreaDragControllerBase::draggableDecorIcon).Required();
    type.Field("leftEdgeUI", &HomeAreaDragControllerBase::leftEdgeUI).Required();
    type.Field("dragCancelationUIElement", &HomeAreaDragControllerBase::dragCancelationUIElement).Required();
    type.Field("decorating", &HomeAreaDragControllerBase::decorating).Required();
    type.Field("panel", &HomeAreaDragControllerBase::panel).Required();
}

Vec2 HomeAreaDragControllerBase::GetMousePosition() const {
    return Camera::Main()->ScreenToWorld(PointerScreenPosition(pointerEventData));
}

bool HomeAreaDragControllerBase::IsMouseOverUI() const {
    // The panel is taken to reach from its left edge rightwards: with the edge at 1400 pixels, a
    // finger at 1500 is over it and one at 1400 is not.
    return PointerScreenPosition(pointerEventData).x > ScreenPointOf(leftEdgeUI->GetEntity()).x;
}

// A finger that is gone has stopped too, so that no drag outlives it.
bool HomeAreaDragControllerBase::HasDragStopped() const {
    const Touch* touch = FingerOf(pointerEventData);
    return !touch || touch->phase == TouchPhase::Ended;
}

// The press is kept rather than replaced by a fresh event: it tells which finger the drag is.
bool HomeAreaDragControllerBase::IsMouseOverUIElement(const Entity& element) const {
    const Canvas* canvas = CanvasOf(element);
    if (!canvas) return false;
    for (const UiGraphic* hit : canvas->Raycast(PointerScreenPosition(pointerEventData))) {
        for (const Entity* at = &hit->GetEntity(); at; at = at->Parent()) {
            if (at == &element) return true;
        }
    }
    return false;
}

void HomeAreaDragControllerBase::SetupPaintPreview(ItemDraggableBase& item, const DecorItemSO& entry) {
    if (!entry.SurfaceProperties) return;
    if (auto* preview = item.GetActionOfType<ActionProvidePaintPreview>()) {
        const DecorAttachmentData* first = entry.AttachmentsData.empty() ? nullptr : &entry.AttachmentsData.front();
        preview->SetupPaintPreview(first ? first->sprite.Get() : nullptr, *entry.SurfaceProperties);
    }
    if (auto* paint = item.GetActionOfType<ActionPaintProvide>()) paint->SetupPaint(*entry.SurfaceProperties);
}

Vec3 HomeAreaDragControllerBase::GetWorldPositionFromUI(const UiRect& rect) const {
    return {Camera::Main()->ScreenToWorld(ScreenPointOf(rect.GetEntity())), 0};
}

Task<ItemDraggableBase*> HomeAreaDragControllerBase::BringIn(Ref<DecorItemSO> entry, std::string prefabName,
                                                             SpawnPoint at, std::function<bool()> stillWanted) {
    ItemDraggableBase* source = co_await LoadPrefab(entry, std::move(prefabName));
    // Everything is checked after the wait, as the entry may be gone, the piece may no longer be
    // wanted or the load may have failed. Null covers all three, and callers have to allow for it.
    if (!entry || (stillWanted && !stillWanted()) || !source) co_return nullptr;
    // The finger is read after the load, so the piece appears where the finger is now and not
    // where it was at the start.
    const Vec2 where = at == SpawnPoint::Finger ? GetMousePosition() : Vec2(Camera::Main()->Position());
    co_return &Instantiate(*source, {.position = Vec3(where, 0)});
}

void HomeAreaDragController::Describe(Type<HomeAreaDragController>& type) {
    type.Base<HomeAreaDragControllerBase>();
    type.Field("mode", &HomeAreaDragController::mode).Required();
}

void HomeAreaDragController::OnCreate() {
    // Leaving the mode ends a drag as lifting the finger does: a piece in the room stays unless it
    // is over the cancel area, and one still on the panel is dropped.
    HomeAreaManager::OnCustomizationModeLeft.Add(this, &HomeAreaDragController::OnDragEnd);
}

std::string HomeAreaDragController::GetFullPath(const std::string& name, bool isDraggable) {
    return isDraggable ? SavableItemLoader::GetPrefabPath(name) : ITEMS_PATH + DecorItemSO::GetFullName(name);
}

Task<ItemDraggableBase*> HomeAreaDragController::LoadPrefab(Ref<DecorItemSO> item, std::string name) {
    // The flag is read before the wait, so the entry has to exist at the call but may go during
    // the load. It picks the path and the bundle together, which have to agree.
    const bool draggable = item->IsDraggable;
    co_return co_await AssetsBundleWrapper::LoadAsset<ItemDraggableBase>(
        GetFullPath(name, draggable), draggable ? AssetBundleNames::Items : AssetBundleNames::Decor);
}

Task<ItemDraggableBase*> HomeAreaDragController::StartInitialDrag(DecorItemSO& item, const std::string& prefabName,
                                                                  const PointerEvent& press,
                                                                  DecorColorPalette* palette) {
    // The selection goes even while another drag keeps the decorating from taking this entry in hand.
    const bool free = !IsDragInProgress();
    decorating->PullOut(&item, palette, free);
    if (!free) co_return nullptr;
    hasDragStarted = true;
    pointerEventData = press;
    // Each drag gets its own number. If drag 4 ends while its template loads and drag 5 starts,
    // the late template finds 4 against 5 and makes nothing, although a drag is in progress.
    co_return co_await BeginDrag(prefabName, palette, ++dragNumber);
}

// The entry is the one the decorating holds from now on.
Task<ItemDraggableBase*> HomeAreaDragController::BeginDrag(std::string prefabName, Ref<DecorColorPalette> palette,
                                                           int drag) {
    const Ref<DecorItemSO> item = decorating->Entry();
    // A template that comes after its drag has ended makes nothing.
    const auto current = [this, drag] { return drag == dragNumber && IsDragInProgress(); };
    ItemDraggableBase* made = co_await BringIn(item, prefabName, SpawnPoint::Finger, current);
    if (!made) {
        // If the drag is still the current one, the template could not be had, so the drag is
        // closed without a piece. Otherwise it has been ended already and nothing is left to
        // close.
        if (current() && item) {
            LogWarning("Decor was not found: " + GetFullPath(prefabName, item->IsDraggable));
            EndDrag(false);
        }
        co_return nullptr;
    }
    currentItem = made;
    decorating->Made(*made);
    DecorColorPalette* used = ChangeItemsColor(*made, *item, palette);
    made->TakeInHand(pointerEventData, GetMousePosition());
    // SetIcon draws the entry's own picture, so the colours that the piece took go on after it.
    draggableDecorIcon->SetIcon(*item, pointerEventData);
    draggableDecorIcon->UpdateSelectedItemIconColor(used);
    SetupPaintPreview(*made, *item);
    // A room entered before the template came.
    if (isDraggingInWorldSpace) {
        // StartDragInWorldSpace found no piece to place when it ran, so the placing is made up for
        // here.
        made->GetEntity().SetPosition(Vec3(GetMousePosition(), 0));
        draggableDecorIcon->DisableIcon();
    } else {
        ShowInTheRoom(*made, false);
    }
    co_return made;
}

void HomeAreaDragController::OnUpdate() {
    if (hasDragStarted) {
        // The stop is checked after this step, which may set isDraggingInWorldSpace: a finger that
        // leaves the panel and lifts within one frame still keeps its piece.
        if (!IsMouseOverUI()) StartDragInWorldSpace();
        if (HasDragStopped()) return OnDragEnd();
    }
    if (!isDraggingInWorldSpace) return;
    const bool overCancel = IsMouseOverUIElement(dragCancelationUIElement->GetEntity());
    // The glide to the cancel area starts once, on the way in. The flag has to be up to date
    // before the stop is checked below, because OnDragEnd decides by it whether the piece is kept.
    if (overCancel && !isDragingOverCancelArea) {
        isDragingOverCancelArea = true;
        if (auto* piece = decorating->PieceInHand())
            Tween::Move(piece->GetEntity(), GetWorldPositionFromUI(*dragCancelationUIElement), 0.3f);
    } else if (!overCancel) {
        isDragingOverCancelArea = false;
    }
    if (HasDragStopped()) OnDragEnd();
}

void HomeAreaDragController::StartDragInWorldSpace() {
    decorating->IntoTheRoom();
    // The change is one way: with hasDragStarted down, a finger that returns to the panel does not
    // bring the icon back. The flags are set even without a piece, which tells BeginDrag to place
    // it in the room when it comes.
    hasDragStarted = false;
    isDraggingInWorldSpace = true;
    ItemDraggableBase* piece = decorating->PieceInHand();
    if (!piece) return;
    ShowInTheRoom(*piece, true);
    piece->GetEntity().SetPosition(Vec3(GetMousePosition(), 0));
    draggableDecorIcon->DisableIcon();
    if (const DecorItemSO* entry = decorating->Entry()) SendAnalytics(*entry, true);
}

void HomeAreaDragController::EndDrag(bool keep) {
    hasDragStarted = isDraggingInWorldSpace = isDragingOverCancelArea = false;
    if (!decorating->PieceInHand() || !keep) draggableDecorIcon->DisableIcon();
    decorating->PutDown(keep);
}

Task<> HomeAreaDragController::PullOut(Ref<DecorItemSO> entry, std::string prefabName, PointerEvent press,
                                       Ref<DecorColorPalette> chosen) {
    // An entry that is gone brings nothing, but the selection goes all the same.
    if (!entry) {
        decorating->TryToDeselectCurrentItem();
        co_return;
    }
    // The name and the press are held by value in this coroutine, so the references passed on stay
    // good while it waits.
    co_await StartInitialDrag(*entry, prefabName, press, chosen);
}

Task<> HomeAreaDragController::TapIn(Ref<DecorItemSO> entry, Ref<DecorColorPalette> chosen) {
    const Ref<ItemsSelectionController> selection = decorating;
    selection->TryToDeselectCurrentItem();
    if (!entry) co_return;
    ItemDraggableBase* made = co_await SpawnItemAtCameraCenter(*entry, chosen);
    if (!made || !entry || !selection) co_return;
    selection->TryToSelect(*made, false);
}

void HomeAreaDragController::OnDragEnd() {
    if (!IsDragInProgress()) return;
    // The piece is dropped while the finger is still on the panel, kept once it is in the room,
    // and dropped again over the cancel area.
    EndDrag(isDraggingInWorldSpace && !isDragingOverCancelArea);
}

Task<ItemDraggableBase*> HomeAreaDragController::SpawnItemAtCameraCenter(DecorItemSO& item,
                                                                         DecorColorPalette* palette) {
    const Ref<DecorItemSO> entry = &item;
    const Ref<DecorColorPalette> chosen = palette;
    // A template that comes after the mode has ended makes nothing. The tapping finger may be gone by then: the piece
    // glides out from the middle of the view. A drag from the panel may be under way meanwhile, and keeps its own
    // entry and piece.
    const auto stillDecorating = [this] { return mode && mode->IsInCustomizationMode(); };
    ItemDraggableBase* made = co_await BringIn(entry, entry->PrefabName, SpawnPoint::ViewMiddle, stillDecorating);
    if (!made) co_return nullptr;
    currentItem = made;
    const Vec3 offset = GetSpawnPositionOffset(*entry, *made);
    ChangeItemsColor(*made, *entry, chosen.Get());
    SendAnalytics(*entry, false);
    AddItemDataToSaveManager(*made, *entry);
    made->FindNewPlacementAtCameraCenter(Vec2(offset));
    co_return made;
}

Vec3 HomeAreaDragController::GetSpawnPositionOffset(const DecorItemSO& item, const ItemDraggableBase& prefab) {
    const float width = ScrollController::GetCameraWidth();
    // With a view 20 wide the offset starts at (-5, 0). Wall decor gets a height of its own. A
    // loose item gets a random x within SPAWN_RADIUS of -5 and a random y from -9 to -5, which
    // replaces any height set before, so that repeated taps spread the items out.
    Vec3 offset{-width / 4, 0, 0};
    if (const auto* decor = dynamic_cast<const ItemHomeArea*>(&prefab)) {
        if (dynamic_cast<const HomeAreaItemPlacementWall*>(&decor->PlacementController())) offset.y = WALL_ITEMS_OFFSET;
    }
    if (item.IsDraggable) {
        offset.x = Random::Range(offset.x - SPAWN_RADIUS, offset.x + SPAWN_RADIUS);
        offset.y = Random::Range(-9.0f, -5.0f);
    }
    return offset;
}

DecorColorPalette* HomeAreaDragController::ChangeItemsColor(ItemDraggableBase& made, const DecorItemSO& item,
                                                            DecorColorPalette* palette) {
    // Without palettes, or for a loose item, the piece keeps its colours and the choice is passed
    // back as it came, null included. Otherwise the chosen palette, or the entry's first one, is
    // put on and returned, so that the icon can match the piece.
    if (!item.HasColorPalettes() || item.IsDraggable) return palette;
    DecorColorPalette* used = palette ? palette : item.GetColorPalette(0);
    if (auto* colors = made.GetActionOfType<ActionColorChange>()) colors->ChangeColor(*used);
    return used;
}

void HomeAreaDragController::AddItemDataToSaveManager(ItemDraggableBase& made, const DecorItemSO& item) {
    made.UpdateSavableComponent(DecorItemSO::GetFullName(item.PrefabName));
}

void HomeAreaDragController::SendAnalytics(const DecorItemSO& item, bool placedByDragging) {
    // The entry that was used, not the first that shares its template, as the paints all do.
    SendPlacementAnalytics(item.Name(), placedByDragging, false, 500);
}

void HomeAreaDragControllerBase::SendPlacementAnalytics(const std::string& itemName, bool placedByDragging,
                                                        bool everyTime, int limit) const {
    const auto* catalogue = panel.Get();
    // The room's type comes from the catalogue, so without one nothing is sent.
    if (!catalogue) return;
    const std::string room = ToLower(EnumName(catalogue->CurrentRoomType()));
    // An item named Sofa in a room type named Kitchen gives sofa_chosen_in_kitchen.
    const PlayTimeEventInfo chosen{EventNames::PLAYER_BEHAVIOUR, Categories::AREA_NAME, SubCategories::OPTIONS_SELECTED,
                                   ToLower(itemName) + "_chosen_in_" + room};
    if (everyTime) {
        ZentBeaconWrapper::SendCustomEvent(chosen);
    } else {
        ZentBeaconWrapper::SendOnceEvent(chosen);
    }
    ZentBeaconWrapper::SendLimitedEvent(
        {EventNames::PLAYER_BEHAVIOUR, Categories::AREA_NAME, SubCategories::INTERACTIONS,
         placedByDragging ? "placed_item_by_dragging" : "placed_item_by_clicking"},
        limit);
    ZentBeaconWrapper::SendIntervalEvent(
        {EventNames::PLAYER_BEHAVIOUR, Categories::AREA_NAME, SubCategories::INTERACTIONS, "placed_items"}, 5, limit);
}

}  // namespace rozized
