/*
 * Tracks the one item that the decorating mode works on and floats its flip and discard buttons
 * above it. A tap on a loose item runs through Select to TryToSelect, which records the item,
 * passes it to the catalogue and then has the canvas shown. The canvas keeps its own reference to
 * the item and moves after it in OnLateUpdate until HideCanvas stops that. Because the two
 * references are separate, hiding or discarding through the canvas does not by itself clear the
 * selection.
 */
#include "home/decor/items_selection_controller.h"

#include "home/catalogue/home_customization_ui_controller.h"
#include "home/decor/item_home_area.h"
#include "home/mode/collapsable_sidebar.h"
#include "home/mode/home_area_manager.h"
#include "home/surfaces/action_color_change.h"
#include "home/surfaces/action_customizable.h"
#include "items/drag/item_draggable.h"
#include "items/effects/item_sprite_renderers_original.h"
#include "items/location/area_bounds_manager.h"
#include "items/location/scroll_controller.h"
#include "items/model/click_pointer_events.h"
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

// A reference may still be set while its item is already being destroyed, so both are asked, the
// null check first.
bool Live(const Ref<ItemBase>& item) { return item && !item->IsBeingDestroyed(); }

}  // namespace

// The two Required references are used below without a null check.
void ItemCustomizationCanvasController::Describe(Type<ItemCustomizationCanvasController>& type) {
    type.Field("buttonsParent", &ItemCustomizationCanvasController::buttonsParent).Required();
    type.Field("yOffset", &ItemCustomizationCanvasController::yOffset);
    type.Field("canvasLerpDuration", &ItemCustomizationCanvasController::canvasLerpDuration);
    type.Field("flipButtonRect", &ItemCustomizationCanvasController::flipButtonRect).Required();
    type.Method("OnFlipButtonClick", &ItemCustomizationCanvasController::OnFlipButtonClick);
    type.Method("OnDiscardButtonClick", &ItemCustomizationCanvasController::OnDiscardButtonClick);
}

bool ItemCustomizationCanvasController::IsShown() const { return buttonsParent->IsActiveSelf(); }

// SetupCanvas puts the canvas straight at the item before the buttons turn visible, so they do not
// slide over from wherever they last stood.
void ItemCustomizationCanvasController::ShowItemCustomizationCanvas(ItemBase& item) {
    SetupCanvas(item);
    isPositionTrackingEnabled = true;
    buttonsParent->SetActive(true);
}

// The order matters: FindCanvasOffset and FindYPosition both read targetItem, and the second also
// needs the sprite and the offset that the first one finds.
void ItemCustomizationCanvasController::SetupCanvas(ItemBase& item) {
    targetItem = &item;
    FindCanvasOffset();
    GetEntity().SetPosition({item.Position().x, FindYPosition(), 0});
    const auto* flip = item.GetActionOfType<ItemFlipController>();
    flipButtonRect->GetEntity().SetActive(flip && !flip->IsFlipDisabled());
}

// Picks the sprite whose top edge is highest, not the one placed highest. One at y 1 with height 2
// reaches 2 and beats one at y 1.5 with height 0.5, which reaches 1.75. The offset is then half
// the winner's height plus yOffset, here 1 + 0.5 = 1.5. It is worked out once for each showing,
// while the sprite's centre is read anew every frame.
void ItemCustomizationCanvasController::FindCanvasOffset() {
    const auto* renderers = targetItem->GetItemSpriteRenderers();
    // Cleared first, so that an item without sprites does not inherit the previous item's.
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

// Keeps the buttons inside the area, one button height from either edge; bounds.x is the upper
// edge and bounds.y the lower. With edges 5 and -5 and a height of 1, a wanted y of 4.8 becomes 4
// and one of -4.5 becomes -4.
float ItemCustomizationCanvasController::FindYPosition() const {
    const float h = flipButtonRect->WorldRect().Size().y;
    const Vec2 bounds = AreaBoundsManager::Instance()->AreaYBounds();
    // From the middle of the picture, not its pivot, which decor has at its base. Without a picture the item's own
    // position stands in.
    const float base = highestSpriteRenderer ? highestSpriteRenderer->Bounds().Center().y : targetItem->Position().y;
    // A picture centred at 2 with an offset of 1.5 gives 3.5, which is yOffset above its top edge
    // at 3.
    const float y = base + canvasOffset.y;
    if (y < bounds.y + h) return bounds.y + h;
    return std::min(y, bounds.x - h);
}

void ItemCustomizationCanvasController::OnLateUpdate() {
    if (!isPositionTrackingEnabled) return;
    if (!Live(targetItem)) {
        // A target that is gone takes its buttons with it.
        HideCanvas();
        // HideCanvas has also ended the tracking, so this branch runs once for a lost target.
        targetItem = nullptr;
        return;
    }
    const Vec2 target{targetItem->Position().x, FindYPosition()};
    // canvasLerpDuration acts as the share of the remaining way covered in each call, not as a
    // time. At 0.25 a gap of 4 shrinks to 3, then to 2.25. The clamp prevents overshooting: 1
    // jumps to the target and 0 stays put.
    const Vec2 at = Lerp(Vec2(Position()), target, std::clamp(canvasLerpDuration, 0.0f, 1.0f));
    GetEntity().SetPosition({at, 0});
}

// Leaves targetItem set, so TargetItem can still return an item while the buttons are hidden.
void ItemCustomizationCanvasController::HideCanvas() {
    isPositionTrackingEnabled = false;
    buttonsParent->SetActive(false);
}

void ItemCustomizationCanvasController::OnFlipButtonClick() {
    if (!Live(targetItem)) return HideCanvas();
    if (auto* flip = targetItem->GetActionOfType<ItemFlipController>()) flip->FlipObject();
}

// A loose item is destroyed directly, and anything else goes through its ActionCustomizable. The
// loose check comes first, so it wins for an item that has both. With neither, just the buttons go
// away.
void ItemCustomizationCanvasController::OnDiscardButtonClick() {
    if (!Live(targetItem)) return HideCanvas();
    isPositionTrackingEnabled = false;
    if (auto* loose = dynamic_cast<ItemDraggable*>(targetItem.Get())) {
        loose->DestroyItem(true);
    } else if (auto* discard = targetItem->GetActionOfType<ActionCustomizable>()) {
        discard->DiscardItem();
    }
    HideCanvas();
    targetItem = nullptr;
}

void ItemsSelectionController::Describe(Type<ItemsSelectionController>& type) {
    type.Field("itemCanvasController", &ItemsSelectionController::itemCanvasController).Required();
}

// A repeated call for the selected item still expands the sidebar and scrolls if expandSidebar is
// set, and returns false after that.
bool ItemsSelectionController::TryToSelect(ItemBase& item, bool expandSidebar) {
    const auto* manager = HomeAreaManager::Instance().Get();
    if (!manager || !manager->IsInCustomizationMode() || item.IsDragging()) return false;
    if (Live(selectedHomeAreaItem)) {
        if (expandSidebar) {
            if (auto* sidebar = CollapsableSidebar::Instance().Get()) sidebar->Expand();
            // In a view 8 wide, an item at x 3 scrolls the view to 3 + 8 * 0.25 = 5, which leaves
            // the item 2 left of the middle.
            const float x = item.Position().x + ScrollController::GetCameraWidth() * kScrollShare;
            ScrollController::Instance()->ScrollToPosition({x, 0});
        }
        if (selectedHomeAreaItem == &item) return false;
    }
    selectedHomeAreaItem = &item;
    auto* catalogue = HomeCustomizationUIController::Instance().Get();
    if (catalogue) {
        // Items that can be recoloured are shown in the catalogue with their current palette. The
        // rest have colour selection turned off, and of those only loose items are looked up
        // there, by their original id.
        if (auto* colors = item.GetActionOfType<ActionColorChange>()) {
            catalogue->SelectItem(ItemHomeArea::CatalogueId(item), colors->GetCurrentPalette());
        } else {
            if (dynamic_cast<ItemDraggable*>(&item)) catalogue->SelectItem(item.GetOriginalItemID(), nullptr);
            catalogue->DisableColorSelection();
        }
    }
    ShowItemCustomizationCanvasIfNeeded(item);
    return true;
}

// A loose item gets the buttons only if it carries a HomeAreaSelectionController.
void ItemsSelectionController::ShowItemCustomizationCanvasIfNeeded(ItemBase& item) {
    if (dynamic_cast<ItemDraggable*>(&item) && !item.GetComponent<HomeAreaSelectionController>()) return;
    itemCanvasController->ShowItemCustomizationCanvas(item);
}

// The catalogue is told to deselect even when no item is selected here.
void ItemsSelectionController::TryToDeselectCurrentItem() {
    if (selectedHomeAreaItem) {
        itemCanvasController->HideCanvas();
        selectedHomeAreaItem = nullptr;
    }
    if (auto* catalogue = HomeCustomizationUIController::Instance().Get()) catalogue->DeselectItem();
}

bool ItemsSelectionController::IsSelectedItemDragged() const {
    return Live(selectedHomeAreaItem) && selectedHomeAreaItem->IsDragging();
}

// Only takes the buttons away: the item stays selected and the catalogue hears nothing.
void ItemsSelectionController::TryToDeselectItem(ItemBase& item) {
    if (selectedHomeAreaItem == &item) itemCanvasController->HideCanvas();
}

void HomeAreaSelectionController::Describe(Type<HomeAreaSelectionController>& type) {
    type.Field("selfItem", &HomeAreaSelectionController::selfItem).Wire(Wiring::Parents).Required();
}

// Listens on all the click events of a loose item. The mode is not checked here, since TryToSelect
// refuses taps outside the decorating mode.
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

void HomeAreaDeselectionController::ExecuteClickAction() {
    if (auto* selection = ItemsSelectionController::Instance().Get()) selection->TryToDeselectCurrentItem();
}

}  // namespace rozized
