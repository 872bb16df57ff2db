#include "home/decor/item_home_area.h"

#include "avatar/picker/click_action_animation_selection.h"
#include "foundation/logging/log.h"
#include "home/decor/home_area_savable_component.h"
#include "home/surfaces/home_area_item_placement.h"
#include "home/surfaces/obstacle_actions.h"
#include "items/colliders/item_colliders.h"
#include "items/drag/drag_controller.h"
#include "items/location/ground_height_manager.h"
#include "items/location/scroll_controller.h"
#include "items/model/click_handler.h"
#include "items/model/click_pointer_events.h"
#include "items/model/item_sprite_renderers_original.h"
#include "items/model/item_wiring.h"
#include "items/model/items_container.h"
#include "items/model/order_controller.h"
#include "items/saving/savable_items_manager.h"
#include "items/saving/savable_static_container.h"
#include "items/tuning/global_params.h"
#include "platform/ui/sight.h"
#include "save/store/data_manager.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ItemHomeArea);

namespace {

/// What decor a height above the ground line is raised by, so that nothing is put down behind it.
constexpr float kObstacleRaise = 30;
constexpr float kRaiseShare = 0.7f;
/// How far left of the open panel a piece let go over it comes to rest.
constexpr float kPanelMargin = 0.5f;

}  // namespace

void ItemHomeArea::Describe(Type<ItemHomeArea>& type) {
    type.Base<ItemDraggableBase>();
    type.Field("areaBoundsCollider", &ItemHomeArea::areaBoundsCollider).Wire(Wiring::Children).Required();
    type.Field("placementController", &ItemHomeArea::placementController).Wire(Wiring::Children).Required();
    type.Field("customizationModeClickPointerEvents", &ItemHomeArea::customizationModeClickPointerEvents);
    type.Field("playModeClickPointerEvents", &ItemHomeArea::playModeClickPointerEvents);
    type.Field("visualContainer", &ItemHomeArea::visualContainer);
    type.Field("playModeClickHandlers", &ItemHomeArea::playModeClickHandlers);
    type.Field("customizationModeClickHandlers", &ItemHomeArea::customizationModeClickHandlers);
    type.Field("itemSpriteRenderersOriginal", &ItemHomeArea::itemSpriteRenderersOriginal);
    type.Field("savableStaticItem", &ItemHomeArea::savableStaticItem).Wire(Wiring::Self).Required();
    type.Field("savableComponent", &ItemHomeArea::savableComponent).Wire(Wiring::Self).Required();
}

void ItemHomeArea::OnWire() {
    ItemDraggableBase::OnWire();
    WireFromItem(*this, itemSpriteRenderersOriginal);
}

bool ItemHomeArea::InCustomizationMode() const {
    const IDecoratingMode* mode = IDecoratingMode::Current();
    return mode && mode->IsInCustomizationMode();
}

void ItemHomeArea::Feed(ClickPointerEvents& events) {
    events.OnPointerDownActions.Add(this, &ItemHomeArea::OnPointerDown);
    events.OnPointerUpActions.Add(this, &ItemHomeArea::OnPointerUp);
    events.OnDragActions.Add(this, &ItemHomeArea::OnDrag);
}

void ItemHomeArea::OnCreate() {
    SetUpdating(false);
    if (ClickPointerEvents* events = areaBoundsCollider->PointerEvents()) Feed(*events);
    for (const auto& events : customizationModeClickPointerEvents) {
        if (events) Feed(*events);
    }
    dragController->Initialize(inputHandler, *areaBoundsCollider);
    placementController->OnPlacementFinished.Add(this, &ItemHomeArea::OnPlaced);
}

void ItemHomeArea::OnStart() {
    if (IDecoratingMode* mode = IDecoratingMode::Current()) {
        mode->AddHomeAreaItemToItemsList(*this);
        EnableCustomizationMode(mode->IsInCustomizationMode());
    }
    if (!isDragging) SetObstacleColliders();
}

void ItemHomeArea::OnDestroy() {
    ItemDraggableBase::OnDestroy();
    placementController->OnPlacementFinished.Remove(this, &ItemHomeArea::OnPlaced);
}

void ItemHomeArea::EnableCustomizationMode(bool enable) {
    const auto setActive = [](const auto& objects, bool active) {
        for (const auto& object : objects) {
            if (object) object->GetEntity().SetActive(active);
        }
    };
    const auto handlerEvents = [](const std::vector<Ref<ClickHandler>>& handlers) {
        std::vector<Ref<ClickPointerEvents>> events;
        for (const auto& handler : handlers) {
            if (handler) events.emplace_back(&handler->PointerEvents());
        }
        return events;
    };
    setActive(customizationModeClickPointerEvents, enable);
    setActive(handlerEvents(playModeClickHandlers), !enable);
    setActive(handlerEvents(customizationModeClickHandlers), enable);
    setActive(playModeClickPointerEvents, !enable);
    if (!enable) ResetPointerDownParams();
}

void ItemHomeArea::SetObstacleColliders() {
    auto* obstacles = GetActionOfType<ActionObstacleController>();
    if (!obstacles) return;
    const float ground = IHomeRoom::Here().Ground().GetHeightAtPos(Position().x);
    const Vec2 available = placementController->GetAvailablePlacementPos();
    const float height = areaBoundsCollider->GetSize(true).y;
    if (ground < available.y + kRaiseShare * height) {
        obstacles->RaiseObstacleCollider(kObstacleRaise);
        obstacles->RaiseHomeAreaObstacleCollider(kObstacleRaise);
    }
}

void ItemHomeArea::ResetObstacleColliders() {
    if (auto* obstacles = GetActionOfType<ActionObstacleController>()) obstacles->ResetObstacleCollider();
}

void ItemHomeArea::OnPointerDown(const PointerEvent& event) {
    if (!InCustomizationMode()) return;
    isClicked = true;
    pointerDownTime = Time::Now();
    inputHandler.SetTouchId(event);
    SetUpdating(true);
}

void ItemHomeArea::ResetPointerDownParams() {
    isClicked = false;
    SetUpdating(false);
}

// The hold test: only a press in the decorating mode ever picks the item up.
void ItemHomeArea::OnUpdate() {
    if (isDragging || !isClicked) return SetUpdating(false);
    if (!InCustomizationMode()) return ResetPointerDownParams();
    if (Time::Now() > pointerDownTime + GlobalParams::Params().pickupThresholdDuration) EnterDraggingState();
}

void ItemHomeArea::OnDrag(const PointerEvent& event) {
    if (isDragging) return;
    Log::Message("[" + Name() + "] pointer DRAG!", Colors::lightPink, LogArea::PointerEvents);
    if (isClicked && InCustomizationMode()) {
        EnterDraggingState();
    } else {
        IHomeRoom::Here().Scroll().StartScrolling(event);
    }
}

void ItemHomeArea::OnPointerUp(const PointerEvent&) {
    ResetPointerDownParams();
    IHomeRoom::Here().Scroll().StopScrolling(true);
    if (isDragging && InCustomizationMode()) LetGo();
}

void ItemHomeArea::EnterDraggingState() {
    pickedUpAt = Vec2(Position());
    savableComponent->UpdateLastValidPosition(Position());
    if (!LastValidPosition) LastValidPosition.emplace(GetEntity(), GetOrderController().CurrentContainer());
    isDragging = true;
    SetCurrentStateController(dragController.Get());
    ResetObstacleColliders();
    placementController->StopPlacement(false);
    dragController->StartDragging();
    // Held decor is drawn above the room, so that nothing hides what the finger carries; its placement gives it its
    // place in the order back.
    GetOrderController().PrepareForPickup(*this);
    for (const auto& handler : playModeClickHandlers) {
        if (handler) handler->CancelClickActions();
    }
    IHomeRoom::Here().Scroll().StopScrolling(false);
    ClickActionAnimationSelection::TryCloseAnimationSelection();
}

void ItemHomeArea::ExitDraggingState() {
    isDragging = false;
    ResetPointerDownParams();
    dragController->StopDragging();
    SetCurrentStateController(nullptr);
    GetOrderController().ResetOrder(*this);
    PlaceInView();
}

// Under the open panel a piece would be out of sight and out of reach. One that would come to rest there rests at the
// nearest place left of the panel, at the depth it was let go at, or, where that leaves it no place in view, goes
// back to where it was picked up.
void ItemHomeArea::PlaceInView() {
    const IDecoratingMode* mode = IDecoratingMode::Current();
    const std::optional<float> panel = mode ? mode->PanelCoversFrom() : std::nullopt;
    const std::optional<Picture> picture = PictureOf(GetEntity());
    if (!panel || !picture) return placementController->PlaceToAvailablePosition();
    // It keeps its size while it is held, so its picture reaches as far right of wherever it rests.
    const float reach = picture->area.max.x - Position().x;
    const auto hidden = [&](Vec2 at) { return at.x + reach > *panel; };
    if (!hidden(placementController->GetAvailablePlacementPos()))
        return placementController->PlaceToAvailablePosition();
    const Vec2 nearest{*panel - reach - kPanelMargin, Position().y};
    if (placementController->StaysAt(nearest) && !hidden(placementController->GetAvailablePosAt(nearest))) {
        return placementController->PlaceAsIfLetGoAt(nearest);
    }
    placementController->PlaceAsIfLetGoAt(pickedUpAt);
}

void ItemHomeArea::OnPlaced() {
    LastValidPosition.emplace(GetEntity(), GetOrderController().CurrentContainer());
    savableComponent->UpdateLastValidPosition(Position());
    SetObstacleColliders();
}

void ItemHomeArea::FindNewPlacementAtCameraCenter(Vec2 offset) {
    placementController->PlaceToAvailablePositionAt({ScrollController::GetCameraXPos() + offset.x, offset.y});
}

Vec2 ItemHomeArea::FindAvailablePlacementPos() const { return placementController->GetAvailablePlacementPos(); }

void ItemHomeArea::UpdateSavableComponent(const std::string& path) {
    savableComponent->SetPrefabPath(path);
    savableStaticItem->SetRandomItemID();
    if (auto* saving = IHomeRoom::SavingHere()) saving->AddSavableStaticItemToSavableList(savableStaticItem);
}

void ItemHomeArea::DestroyItem(bool) {
    const std::string& id = savableStaticItem->InstanceID();
    const bool holds = dynamic_cast<SavableStaticContainer*>(savableStaticItem.Get()) != nullptr;
    const std::string record =
        holds ? DataManager::GetDataPath<SavableStaticContainerData>(id, SavableStaticItem::HOME_AREA_ITEMS)
              : DataManager::GetDataPath<SavableStaticItemData>(id, SavableStaticItem::HOME_AREA_ITEMS);
    // With the home's next save, which also writes where what it held has gone: a start before that save finds the
    // piece with what it held, as the last save left them.
    if (IHomeRoom::SavingHere()) {
        SavableItemsManager::DeleteAtNextSave(record);
    } else if (!record.empty()) {
        DataManager::Batch::RemoveFile(record);
    }
    placementController->StopPlacement(true);
    ItemBase::DestroyItem(false);
}

}  // namespace rozized
