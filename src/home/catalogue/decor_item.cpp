/*
 * Shows one entry in a grid cell and turns a press into a drag or a tap. OnDataChanged draws the
 * entry, and the selection's events redraw its mark and palette. A press starts DetectDrag, which
 * watches the finger until it has moved far enough: sideways pulls the item out, up or down is
 * left alone. OnSelected handles the tap. isTryingToStartDrag ties these together: whichever
 * decides first clears it, so one press has one outcome.
 */
#include "home/catalogue/decor_item.h"

#include <numbers>

#include "home/catalogue/decor_icon.h"
#include "home/catalogue/home_area_drag_controller.h"
#include "home/catalogue/home_customization_ui_controller.h"
#include "home/colors/decor_colors_controller.h"
#include "home/entries/decor_item_so.h"
#include "home/mode/home_area_manager.h"
#include "home/mode/items_selection_controller.h"
#include "items/saving/savable_item.h"
#include "items/saving/savable_item_loader.h"
#include "platform/input/input.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_rect.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DecorItem);

void DecorItem::Describe(Type<DecorItem>& type) {
    type.Base<InfiniteCell>();
    type.Field("decorIcon", &DecorItem::decorIcon).Wire(Wiring::Children).Required();
    type.Field("selectedIndicator", &DecorItem::selectedIndicator).Required();
    type.Field("colorIndicator", &DecorItem::colorIndicator).Required();
    type.Field("draggableIndicator", &DecorItem::draggableIndicator).Required();
}

int DecorItem::GetAllItemsCount(const HomeAreaManager* mode) {
    const auto& loose = SavableItemLoader::LoadedItems();
    // Empty and inactive entries do not count. Without a mode the static items count as 0.
    const auto looseCount =
        std::ranges::count_if(loose, [](const auto& item) { return item && item->GetEntity().IsActive(); });
    return static_cast<int>(looseCount) + (mode ? mode->GetStaticItemsCount() : 0);
}

int DecorItem::GetAllItemsCount() const {
    const auto* shownIn = Catalogue();
    return GetAllItemsCount(shownIn ? shownIn->Mode() : nullptr);
}

// The grid makes its cells inside the catalogue's panel, after the scene has been wired.
HomeCustomizationUIController* DecorItem::Catalogue() const {
    if (!catalogue) catalogue = GetEntity().GetComponentInParent<HomeCustomizationUIController>();
    return catalogue.Get();
}

ItemsSelectionController* DecorItem::Decorating() const {
    const auto* shownIn = Catalogue();
    return shownIn ? shownIn->Decorating() : nullptr;
}

bool DecorItem::IsDragValid(float angleDegrees) {
    // The angle runs from 0 to 180, with 90 straight up or down. A tolerance of 30 would accept up
    // to 60 and from 120, and refuse what lies between.
    return angleDegrees <= 90 - HORIZONTAL_DRAG_TOLERANCE_IN_DEGREES ||
           angleDegrees >= 90 + HORIZONTAL_DRAG_TOLERANCE_IN_DEGREES;
}

float DecorItem::IconScale() const {
    return GetRect().Size().x / DEFAULT_ICON_HEIGHT * (itemBase ? itemBase->IconParentScale : 1);
}

void DecorItem::OnStart() {
    if (auto* selection = Decorating()) {
        selection->OnSelectionChanged.Add(this, &DecorItem::OnSelectionChanged);
        selection->OnPaletteChanged.Add(this, &DecorItem::OnPaletteChanged);
    }
}

bool DecorItem::IsSelected() const {
    const auto* selection = Decorating();
    if (!selection || !itemBase || itemBase->IsWallsOrFloorsItem()) return false;
    return itemBase->IsFor(selection->SelectedId());
}

void DecorItem::OnSelectionChanged() {
    selectedIndicator->SetActive(IsSelected());
    ShowSelectedPalette();
}

// Also when the cell is drawn anew, as the grid is when the catalogue opens the selected piece's list.
void DecorItem::ShowSelectedPalette() {
    const auto* selection = Decorating();
    const DecorColorPalette* palette = selection ? selection->Palette() : nullptr;
    if (IsSelected() && palette && itemBase->GetColorPalettes().size() > 1) UpdateIconColorPalette(*palette);
}

void DecorItem::OnPaletteChanged() {
    // Needs a Decorating() that is not null, which the subscription in OnStart presupposes.
    const DecorColorPalette* palette = Decorating()->Palette();
    if (IsSelected() && palette) UpdateIconColorPalette(*palette);
}

void DecorItem::OnDataChanged() {
    // The cell may be given another entry, and a palette picked for the last one must not go along
    // with the next drag or tap.
    selectedColorPalette = nullptr;
    InfiniteCellData* data = CellData();
    if (!data) return;
    if (GetRect().ExtraSize() != data->cellSize) GetRect().SetExtraSize(data->cellSize);
    DecorItemSO* entry = data->ItemData<DecorItemSO>();
    if (!entry) {
        LogError("DecorItem has no item data, item name: " + Name());
        return;
    }
    // Set before the icon and marks are drawn, since IconScale and IsSelected read it.
    itemBase = entry;
    itemPrefabName = entry->PrefabName;
    if (auto* group = GetComponent<UiGroup>())
        group->SetAlpha(!entry->IsWallsOrFloorsItem() && GetAllItemsCount() > SPAWNED_ITEMS_LIMIT ? FULL_ALPHA : 1);
    decorIcon->GetEntity().SetLocalScale({IconScale(), IconScale(), 0});
    decorIcon->UpdateIcon(*entry);
    selectedIndicator->SetActive(IsSelected());
    colorIndicator->GetEntity().SetActive(entry->GetColorPalettes().size() > 1);
    draggableIndicator->SetActive(entry->IsDraggable && !entry->SurfaceProperties);
    if (entry->HasColorPalettes()) {
        colorIndicator->SetColors(*entry->GetColorPalette(0));
        decorIcon->SetDefaultColorPalette(*entry);
    }
    // Comes after the default palette, which would otherwise paint over the selected one.
    ShowSelectedPalette();
}

void DecorItem::PlayScaleInAnimation() {
    selectedIndicator->SetActive(IsSelected());
    // Towards the size of a refresh, not the present one, which an animation cut short leaves too small.
    const Vec3 target{IconScale(), IconScale(), 0};
    decorIcon->GetEntity().SetLocalScale({0, 0, 0});
    // A tween still running would go on writing the same scale.
    iconScale.Cancel();
    iconScale =
        Tween::Scale(decorIcon->GetEntity(), target, ICON_SCALE_IN_DURATION).SetEase(Ease::OutBack).SetOvershoot(0.3f);
}

void DecorItem::UpdateIconColorPalette(const DecorColorPalette& palette) {
    decorIcon->ChangeColor(&palette, DecorIcon::CELL_STENCIL_REF, DecorIcon::CELL_STENCIL_COMP);
    colorIndicator->SetColors(palette);
    selectedColorPalette = const_cast<DecorColorPalette*>(&palette);
}

// Also updates the cell as it decides: it sets the alpha, and shakes the icon when the limit
// refuses the item. The limit itself is still allowed: at a limit of 50, a count of 50 passes and
// 51 does not. Surfaces are exempt if surfacesAllowed, and a drag of the selected item refuses
// without a shake.
bool DecorItem::IsRefused(bool surfacesAllowed) {
    if (!itemBase) return true;
    const bool surface = itemBase->IsWallsOrFloorsItem();
    const bool full = GetAllItemsCount() > SPAWNED_ITEMS_LIMIT;
    if (!surface) ShowFull(full);
    if (full && !(surfacesAllowed && surface)) {
        ShowRefusal();
        return true;
    }
    const auto* selection = Decorating();
    return selection && selection->IsSelectedItemDragged();
}

void DecorItem::ShowFull(bool full) {
    auto* group = GetComponent<UiGroup>();
    if (group && itemBase && !itemBase->IsWallsOrFloorsItem()) group->SetAlpha(full ? FULL_ALPHA : 1);
}

void DecorItem::ShowRefusal() {
    if (refusal.IsRunning()) return;
    Entity& icon = decorIcon->GetEntity();
    refusal = Tween::Run(this, REFUSAL_DURATION, [&icon](float t) {
        // Three full swings that fade out: at t = 1/12 the sine is 1 and the turn 12 * 11/12 = 11
        // degrees, and at t = 1 it is 0, leaving the icon upright.
        const float turn = 12 * std::sin(t * 6 * std::numbers::pi_v<float>) * (1 - t);
        icon.SetLocalEulerAngles({0, 0, turn});
    });
}

void DecorItem::OnPointerDown(const PointerEvent& event) { OnCellPressed(event); }

void DecorItem::OnCellPressed(const PointerEvent& event) {
    if (IsRefused(true)) return;
    startDragPosition = event.position;
    dragEventData = event;
    // Set before the routine starts, whose loop ends at once without it. An earlier detection is
    // stopped so that only one watches the press.
    isTryingToStartDrag = true;
    Stop(detection);
    detection = Start(DetectDrag(event.pointerId));
}

Routine DecorItem::DetectDrag(int fingerId) {
    while (isTryingToStartDrag) {
        co_await NextFrame();
        const Touch* touch = Input::FindTouch(fingerId);
        // Checked again after the wait, as OnSelected may have cleared the flag meanwhile. A
        // lifted finger ends the watch but leaves the flag set, so that a tap can still be
        // recognised.
        if (!touch || touch->phase == TouchPhase::Ended || !isTryingToStartDrag) co_return;
        const Vec2 move = touch->position - startDragPosition;
        if (move != Vec2(0)) currentDragPosition = touch->position;
        if (glm::length(move) <= MINIMUM_DISTANCE_FOR_DRAG) continue;
        // Taking the absolute value treats up and down alike: a move of (-30, 30) and one of (-30,
        // -30) both give 135.
        const float angle = std::abs(std::atan2(move.y, move.x)) * 180 / std::numbers::pi_v<float>;
        // Cleared for either direction, so a swipe left to the grid does not end as a tap.
        isTryingToStartDrag = false;
        // Up and down is left to the grid, which scrolls.
        if (IsDragValid(angle)) OnDragStarted();
    }
}

void DecorItem::OnDragStarted() {
    if (auto* drag = Catalogue() ? Catalogue()->Drag() : nullptr) {
        drag->PullOut(itemBase, itemPrefabName, dragEventData, selectedColorPalette);
    }
}

void DecorItem::OnSelected() {
    if (!itemBase || itemBase->IsWallsOrFloorsItem() || IsRefused(false) || !isTryingToStartDrag) return;
    isTryingToStartDrag = false;
    if (auto* drag = Catalogue() ? Catalogue()->Drag() : nullptr) drag->TapIn(itemBase, selectedColorPalette);
}

}  // namespace rozized
