/*
 * Keeps the selected piece and the entry pulled from the catalogue, and turns taps and drags into
 * changes of them. TryToSelect and TryToDeselectCurrentItem set the selection, its id and its
 * palette together and then raise OnSelectionChanged, to which the floating buttons answer by
 * showing or hiding. A pull goes through PullOut, Made, IntoTheRoom and PutDown, with hand filled
 * in between; PutDown ends by selecting or destroying the piece. The palette is shared by the
 * selection and the hand, so each side checks the other before clearing it. Pieces can be
 * destroyed while still referenced, hence the Live checks.
 */
#include "home/mode/items_selection_controller.h"

#include "home/decor/item_home_area.h"
#include "home/entries/decor_item_so.h"
#include "home/mode/home_area_manager.h"
#include "home/paint/action_paint_provide.h"
#include "home/surfaces/action_color_change.h"
#include "home/surfaces/action_customizable.h"
#include "items/drag/item_draggable.h"
#include "items/location/area_bounds_manager.h"
#include "items/location/scroll_controller.h"
#include "items/model/click_pointer_events.h"
#include "items/model/item_sprite_renderers_original.h"
#include "items/saving/savable_static_item.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_rect.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ItemCustomizationCanvasController);
ENGINE_REGISTER(ItemsSelectionController);
ENGINE_REGISTER(HomeAreaSelectionController);
ENGINE_REGISTER(HomeAreaDeselectionController);

namespace {

/// The view width's share by which a selected item is brought left of the middle, clear of the panel.
constexpr float kScrollShare = 0.25f;

/// The view width's share that the panel covers at the right, and how near its edge a piece's middle may stand.
constexpr float kPanelShare = 0.4f;
constexpr float kPanelMargin = 2;

bool Live(const Ref<ItemBase>& item) { return item && !item->IsBeingDestroyed(); }

/// A piece put down or tapped where the panel, coming out again, would cover it and its buttons is brought left of the
/// middle; one that stands clear of it leaves the view where it is. `x` is where its glide ends.
void BringClearOfPanel(ScrollController* scroll, float x) {
    if (!scroll) return;
    const float width = ScrollController::GetCameraWidth();
    // With the camera at 0 and a view 20 wide the limit is 20 * (0.5 - 0.4) = 2. A piece at -1
    // gives 1 and leaves the view alone; one at 3 gives 5, so the scroll is aimed at 3 + 5 = 8,
    // which puts the piece 5 left of the middle.
    if (x + kPanelMargin < ScrollController::GetCameraXPos() + width * (0.5f - kPanelShare)) return;
    scroll->ScrollToPosition({x + width * kScrollShare, 0});
}

}  // namespace

void ItemCustomizationCanvasController::Describe(Type<ItemCustomizationCanvasController>& type) {
    type.Field("buttonsParent", &ItemCustomizationCanvasController::buttonsParent).Required();
    type.Field("yOffset", &ItemCustomizationCanvasController::yOffset);
    type.Field("canvasLerpDuration", &ItemCustomizationCanvasController::canvasLerpDuration);
    type.Field("flipButtonRect", &ItemCustomizationCanvasController::flipButtonRect).Required();
    type.Field("decorating", &ItemCustomizationCanvasController::decorating).Required();
    type.Field("area", &ItemCustomizationCanvasController::area).Required();
    type.Method("OnFlipButtonClick", &ItemCustomizationCanvasController::OnFlipButtonClick);
    type.Method("OnDiscardButtonClick", &ItemCustomizationCanvasController::OnDiscardButtonClick);
}

void ItemCustomizationCanvasController::OnFlipButtonClick() {
    if (auto* selection = decorating.Get()) selection->Flip();
}

void ItemCustomizationCanvasController::OnDiscardButtonClick() {
    if (auto* selection = decorating.Get()) selection->Discard();
}

void ItemCustomizationCanvasController::OnStart() {
    if (auto* selection = decorating.Get()) {
        selection->OnSelectionChanged.Add(this, &ItemCustomizationCanvasController::OnSelectionChanged);
    }
}

// A loose thing shows its buttons only if it can be selected here.
void ItemCustomizationCanvasController::OnSelectionChanged() {
    ItemBase* item = decorating->GetSelectedItem();
    if (!Live(item)) return HideCanvas();
    if (dynamic_cast<ItemDraggable*>(item) && !item->GetComponent<HomeAreaSelectionController>()) return;
    ShowItemCustomizationCanvas(*item);
}

bool ItemCustomizationCanvasController::IsShown() const { return buttonsParent->IsActiveSelf(); }

void ItemCustomizationCanvasController::ShowItemCustomizationCanvas(ItemBase& item) {
    SetupCanvas(item);
    isPositionTrackingEnabled = true;
    buttonsParent->SetActive(true);
}

void ItemCustomizationCanvasController::SetupCanvas(ItemBase& item) {
    targetItem = &item;
    FindCanvasOffset();
    // Set outright, so the buttons appear in place; OnLateUpdate glides only from here on.
    // FindYPosition needs the renderer and the offset found just before.
    GetEntity().SetPosition({item.Position().x, FindYPosition(), 0});
    const auto* flip = item.GetActionOfType<ItemFlipController>();
    flipButtonRect->GetEntity().SetActive(flip && !flip->IsFlipDisabled());
}

// Picks the picture whose top reaches highest and measures the offset from its middle. With one at
// height 1 and 2 tall, and another at 1.5 and 0.5 tall, the tops are 2 and 1.75: the first wins,
// and a yOffset of 0.5 gives 1 + 0.5 = 1.5. This runs once per showing, not per frame.
void ItemCustomizationCanvasController::FindCanvasOffset() {
    const auto* renderers = targetItem->GetItemSpriteRenderers();
    highestSpriteRenderer = nullptr;
    float highest = -std::numeric_limits<float>::infinity();
    if (renderers) {
        for (const auto& renderer : renderers->SpriteRenderers()) {
            if (!renderer) continue;
            const float top = renderer->GetEntity().LocalPosition().y + renderer->Bounds().Size().y / 2;
            if (top > highest) {
                highest = top;
                highestSpriteRenderer = renderer;
            }
        }
    }
    canvasOffset.y = (highestSpriteRenderer ? highestSpriteRenderer->Bounds().Size().y / 2 : 0) + yOffset;
}

// Keeps the buttons a flip button's height inside the area, whose bounds hold the upper limit in x
// and the lower in y. With limits 5 and -5, a height of 1 and an offset of 1.5, a picture centred
// at 3.3 wants 4.8 and gets 4.
float ItemCustomizationCanvasController::FindYPosition() const {
    const float h = flipButtonRect->WorldRect().Size().y;
    const Vec2 bounds = area->AreaYBounds();
    // From the middle of the picture, not its pivot, which decor has at its base. Without a picture the item's own
    // position stands in.
    const float base = highestSpriteRenderer ? highestSpriteRenderer->Bounds().Center().y : targetItem->Position().y;
    const float y = base + canvasOffset.y;
    if (y < bounds.y + h) return bounds.y + h;
    return std::min(y, bounds.x - h);
}

void ItemCustomizationCanvasController::OnLateUpdate() {
    if (!isPositionTrackingEnabled) return;
    if (!Live(targetItem)) {
        // A target that is gone takes its buttons with it.
        HideCanvas();
        targetItem = nullptr;
        return;
    }
    const Vec2 target{targetItem->Position().x, FindYPosition()};
    // canvasLerpDuration works as a share of the remaining way per frame, not as a time: at 0.25 a
    // gap of 4 shrinks to 3, then to 2.25. The clamp keeps it from overshooting the target.
    const Vec2 at = Lerp(Vec2(Position()), target, std::clamp(canvasLerpDuration, 0.0f, 1.0f));
    GetEntity().SetPosition({at, 0});
}

// Leaves targetItem and the selection as they are; whoever needs them dropped does so itself.
void ItemCustomizationCanvasController::HideCanvas() {
    isPositionTrackingEnabled = false;
    buttonsParent->SetActive(false);
}

void ItemsSelectionController::Describe(Type<ItemsSelectionController>& type) {
    type.Field("catalogue", &ItemsSelectionController::catalogue).Required();
    type.Field("itemCanvasController", &ItemsSelectionController::itemCanvasController).Required();
    type.Field("mode", &ItemsSelectionController::mode).Wire(Wiring::Self).Required();
    type.Field("scroll", &ItemsSelectionController::scroll).Required();
}

void ItemsSelectionController::OnCreate() {
    SingletonBehaviour::OnCreate();
    ActionCustomizable::OnDiscarding.Add(this, &ItemsSelectionController::OnDiscarding);
}

void ItemsSelectionController::OnDestroy() {
    ActionCustomizable::OnDiscarding.Remove(this, &ItemsSelectionController::OnDiscarding);
    SingletonBehaviour::OnDestroy();
}

bool ItemsSelectionController::Decorating() const {
    const auto* manager = mode.Get();
    return manager && manager->IsInCustomizationMode();
}

void ItemsSelectionController::MarkForSaving(ItemBase& item) {
    // Only an ItemHomeArea has its record marked; for a loose thing this does nothing.
    if (auto* decor = dynamic_cast<ItemHomeArea*>(&item)) decor->SavableStaticItem().MarkUnsaved();
}

DecorItemSO* ItemsSelectionController::Entry() const {
    if (hand.entry) return hand.entry;
    return selectedId.empty() ? nullptr : catalogue->FindEntry(selectedId);
}

bool ItemsSelectionController::TryToSelect(ItemBase& item, bool expandSidebar) {
    if (!Decorating() || item.IsDragging()) return false;
    if (Live(selectedHomeAreaItem)) {
        // Runs before the check for the same piece, so a tap on the selected one still calls the
        // panel out and may scroll. Without a live selection neither happens here.
        if (expandSidebar) {
            OnPanelWanted.Raise(true);
            BringClearOfPanel(scroll, item.Position().x);
        }
        if (selectedHomeAreaItem == &item) return false;
    }
    selectedHomeAreaItem = &item;
    const auto* colors = item.GetActionOfType<ActionColorChange>();
    selectedColourable = colors != nullptr;
    palette = colors ? colors->GetCurrentPalette() : nullptr;
    // Decor is known by its catalogue entry whether or not it has palettes, so that its cell is marked either way.
    if (colors || dynamic_cast<ItemHomeArea*>(&item)) {
        selectedId = IDecorPiece::CatalogueId(item);
    } else {
        selectedId = dynamic_cast<ItemDraggable*>(&item) ? item.GetOriginalItemID() : std::string();
    }
    // Raised last, once the piece, its id and its palette agree, because listeners read them back
    // from here.
    OnSelectionChanged.Raise();
    return true;
}

void ItemsSelectionController::TryToDeselectCurrentItem() {
    selectedHomeAreaItem = nullptr;
    selectedId.clear();
    selectedColourable = false;
    // While an entry is in hand the palette belongs to it and has to survive.
    if (!hand.entry) palette = nullptr;
    OnSelectionChanged.Raise();
}

bool ItemsSelectionController::IsSelectedItemDragged() const {
    return Live(selectedHomeAreaItem) && selectedHomeAreaItem->IsDragging();
}

void ItemsSelectionController::TryToDeselectItem(ItemBase& item) {
    if (selectedHomeAreaItem == &item) itemCanvasController->HideCanvas();
}

void ItemsSelectionController::PullOut(const Ref<DecorItemSO>& entry, const Ref<DecorColorPalette>& chosen, bool free) {
    // Done before the hand is filled: with an empty hand it clears the old palette, and chosen is
    // stored after it.
    TryToDeselectCurrentItem();
    if (!entry) return;
    if (free) {
        hand = {entry, nullptr};
        palette = chosen;
    }
    scroll->SetScrollSidebarLimit(false);
    OnHandChanged.Raise();
}

ItemDraggableBase* ItemsSelectionController::PieceInHand() const {
    return hand.piece && !hand.piece->IsBeingDestroyed() ? hand.piece.Get() : nullptr;
}

void ItemsSelectionController::Made(ItemDraggableBase& piece) {
    // A piece that comes after PutDown finds the hand empty and is not taken up.
    if (hand.entry) hand.piece = &piece;
}

void ItemsSelectionController::IntoTheRoom() { OnPanelWanted.Raise(false); }

void ItemsSelectionController::PutDown(bool keep) {
    ItemDraggableBase* piece = PieceInHand();
    // Emptied before the event, so listeners find IsHolding false; piece and entry are kept in
    // locals for the steps below.
    const Ref<DecorItemSO> entry = std::exchange(hand, {}).entry;
    if (!Live(selectedHomeAreaItem)) palette = nullptr;
    OnHandChanged.Raise();
    if (piece && keep) {
        // The press that pulled it out is over: a loose thing that still counted it would be picked up again.
        piece->ResetPointerDownParams();
        // Has to come before TryToSelect, which refuses an item that is still dragged.
        piece->ExitDraggingState();
        TryToSelect(*piece, false);
        // A piece that provides a paint preview is not kept: it is destroyed and gets no saved
        // name.
        if (piece->GetActionOfType<ActionProvidePaintPreview>()) {
            piece->DestroyItem(true);
        } else if (entry) {
            piece->UpdateSavableComponent(DecorItemSO::GetFullName(entry->PrefabName));
            MarkForSaving(*piece);
            if (const auto* decor = dynamic_cast<ItemHomeArea*>(piece))
                BringClearOfPanel(scroll, decor->FindAvailablePlacementPos().x);
        }
    } else if (piece) {
        // Let go over the panel, or pulled into the bin: nothing stays, and nothing counts.
        if (auto* decor = dynamic_cast<ItemHomeArea*>(piece)) {
            if (auto* home = mode.Get()) home->RemoveItemFromItemsList(*decor);
        }
        piece->DestroyItem(true);
        itemCanvasController->HideCanvas();
        TryToDeselectCurrentItem();
    }
    // Outside the mode the panel must stay away, as when the mode ends with a piece still in hand.
    if (Decorating()) OnPanelWanted.Raise(true);
}

void ItemsSelectionController::Recolour(const DecorColorPalette& chosen) {
    ItemBase* item = Live(selectedHomeAreaItem) ? selectedHomeAreaItem.Get() : nullptr;
    auto* colors = item ? item->GetActionOfType<ActionColorChange>() : nullptr;
    if (!colors) return;
    colors->ChangeColor(chosen);
    // Stored before the event, so that a listener asking Palette gets the new one.
    palette = const_cast<DecorColorPalette*>(&chosen);
    MarkForSaving(*item);
    OnPaletteChanged.Raise();
}

void ItemsSelectionController::Flip() {
    if (!Live(selectedHomeAreaItem)) return itemCanvasController->HideCanvas();
    auto* flip = selectedHomeAreaItem->GetActionOfType<ItemFlipController>();
    if (!flip) return;
    flip->FlipObject();
    MarkForSaving(*selectedHomeAreaItem);
}

void ItemsSelectionController::Discard() {
    if (!Live(selectedHomeAreaItem)) return itemCanvasController->HideCanvas();
    // A reference of its own, since OnDiscarding makes this controller clear selectedHomeAreaItem
    // while the piece is still being handled.
    Ref<ItemBase> item = selectedHomeAreaItem;
    if (auto* loose = dynamic_cast<ItemDraggable*>(item.Get())) {
        // A loose thing is destroyed directly, so the buttons are hidden here; for decor they go
        // through the discard event and the deselection it causes.
        loose->DestroyItem(true);
        itemCanvasController->HideCanvas();
    } else if (auto* discard = item->GetActionOfType<ActionCustomizable>()) {
        discard->DiscardItem();
    }
}

void ItemsSelectionController::OnDiscarding(ItemBase&) { TryToDeselectCurrentItem(); }

void HomeAreaSelectionController::Describe(Type<HomeAreaSelectionController>& type) {
    type.Field("selfItem", &HomeAreaSelectionController::selfItem).Wire(Wiring::Parents).Required();
}

// Hooks only loose things, and only if the controller exists by now; Select asks for it again at
// each tap, as it may be gone by then.
void HomeAreaSelectionController::OnStart() {
    auto* loose = dynamic_cast<ItemDraggable*>(selfItem.Get());
    if (!loose || !ItemsSelectionController::Instance()) return;
    for (const auto& events : loose->GetClickPointerEvents()) {
        if (events) events->OnPointerClickActions.Add(this, [this](const PointerEvent&) { Select(); });
    }
}

void HomeAreaSelectionController::Select() {
    if (auto* selection = ItemsSelectionController::Instance().Get()) selection->TryToSelect(*selfItem, false);
}

// Unlike a selection, this does not ask for the decorating mode; with nothing selected it still
// raises OnSelectionChanged.
void HomeAreaDeselectionController::ExecuteClickAction() {
    if (auto* selection = ItemsSelectionController::Instance().Get()) selection->TryToDeselectCurrentItem();
}

}  // namespace rozized
