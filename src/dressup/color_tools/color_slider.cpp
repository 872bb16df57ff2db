/*
 * Keeps the shade slider, the colour panel and the worn item's colours in step. `TryUpdateSlider`
 * finds the palette of the selected colour, prepares its materials and moves the slider to the
 * remembered shade. The slider's change then reaches `OnValueChanged`, which stores the shade,
 * recolours the attachments and refreshes the icon cell and the selected tab. `currentPaletteName`
 * links the two halves, so it has to be set before the slider moves.
 */
#include "dressup/color_tools/color_slider.h"

#include "dressup/catalogue/dress_up_screen.h"
#include "dressup/color_tools/color_tabs_controller.h"
#include "dressup/color_tools/colors_controller.h"
#include "dressup/color_tools/items_grid.h"
#include "dressup/color_tools/materials_controller.h"
#include "dressup/grid/infinite_scroll_view.h"
#include "dressup/outfit/attachments_handler.h"
#include "platform/render/material.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/widgets/ui_slider.h"

namespace rozized {

ENGINE_REGISTER(ColorSlider);

namespace {

// A gradient or a palette with a clear main colour has no shade to choose.
bool TakesShade(const ColorPalette& palette) {
    return !palette.IsGradient() && palette.BaseColorData().MainColor != engine::Color::Clear();
}

}  // namespace

void ColorSlider::Describe(engine::Type<ColorSlider>& type) {
    type.Field("slider", &ColorSlider::slider).Required();
    type.Field("sliderBackground", &ColorSlider::sliderBackground).Required();
    type.Field("colorsSelection", &ColorSlider::colorsSelection).Required();
    type.Field("attachmentsHandler", &ColorSlider::attachmentsHandler).Required();
    type.Field("materialsController", &ColorSlider::materialsController).Wire(engine::Wiring::Self).Required();
    type.Field("infiniteScrollView", &ColorSlider::infiniteScrollView).Wire(engine::Wiring::Nearby).Required();
    type.Field("subcategoryPreviewController", &ColorSlider::subcategoryPreviewController)
        .Wire(engine::Wiring::Nearby)
        .Required();
    type.ExecutionOrder(-100);
}

void ColorSlider::OnCreate() {
    SingletonBehaviour::OnCreate();
    slider->OnChanged.Add(this, &ColorSlider::OnValueChanged);
}

void ColorSlider::EnableColorSelection(ItemBaseSO& item) {
    ColorsController::Instance()->TrySpawnColorButtons(item);
    // Clicks the tabs, which already updates the slider for the screen's current category. The
    // call after it does so for the item's own category.
    ColorTabsController::Instance()->ShowColors(&item);
    TryUpdateSlider(item.GetCategory(), true);
    subcategoryPreviewController->MinimizeItemsScrollView();
    // Comes last because the slider update hides the panel for bodies and for items without
    // colours.
    SetColorSelectionActive(true);
}

void ColorSlider::DisableColorSelection() {
    SetColorSelectionActive(false);
    DisableSlider();
    ColorTabsController::Instance()->Hide();
    subcategoryPreviewController->MaximizeItemsScrollView(false);
}

void ColorSlider::SetSliderActive(bool active, bool disableColorSelection) {
    if (slider->GetEntity().IsActiveSelf() == active) return;
    slider->GetEntity().SetActive(active);
    // Showing the slider always shows the panel. Hiding it with `disableColorSelection` false
    // turns the panel on as well, rather than leaving it as it was.
    SetColorSelectionActive(active || !disableColorSelection);
}

// Leaves the panel alone, unlike `SetSliderActive`.
void ColorSlider::DisableSlider() { slider->GetEntity().SetActive(false); }

bool ColorSlider::TryUpdateSlider(Category category, bool allowDisableSlider) {
    const SkinData* worn = attachmentsHandler->GetSkinData(category);
    if (category == Category::Body || !worn || worn->DressUpItem().ColorsCount == 0) {
        // For a body the slider goes even when the caller does not allow it to be hidden.
        if (category == Category::Body || allowDisableSlider) SetSliderActive(false, true);
        return false;
    }

    const int colorIndex = ColorTabsController::SelectedColorIndex;
    const ColorPalette* palette = worn->GetColorPalette(colorIndex);
    // Done before the shade test, so that a gradient gets its checkmark too.
    if (palette) ColorsController::Instance()->TrySetCheckmark(*palette);
    if (!palette || !TakesShade(*palette)) {
        // The panel stays, since another palette can still be picked for this colour.
        if (allowDisableSlider) SetSliderActive(false, false);
        return false;
    }

    SetSliderActive(true, true);
    const MaterialsController::SliderSetup setup = materialsController->InitMaterialsList(*worn, colorIndex).value();
    UpdateSliderColor(setup.dark, setup.main, setup.light);
    // `OnValueChanged` files the shade under this name. If the slider moved first, the new shade
    // would overwrite that of the previous palette.
    currentPaletteName = setup.key;
    // The palette's own shade counts only the first time. If it starts at 0.3 and the player drags
    // to 0.7, the next visit to the same key finds 0.7.
    const float shade = colorPaletteValues.try_emplace(setup.key, palette->SliderValue()).first->second;
    // The slider tells of a new value only, but a new palette needs the old one too.
    if (slider->Value() == shade) OnValueChanged(shade);
    slider->SetValue(shade);
    return true;
}

void ColorSlider::UpdateSliderColor(engine::Color dark, engine::Color main, engine::Color light) {
    engine::Material& gradient = *sliderBackground->GetMaterial();
    gradient.SetColor(ColorPalette::TOP_COLOR_NAME, dark);
    gradient.SetColor(ColorPalette::MIDDLE_COLOR_NAME, main);
    gradient.SetColor(ColorPalette::BOTTOM_COLOR_NAME, light);
}

void ColorSlider::OnValueChanged(float value) {
    colorPaletteValues[currentPaletteName] = value;
    // With null there is no new colour to show, so the cell and the tab keep theirs; the shade has
    // been stored all the same.
    const ColorPalette* shaded = materialsController->UpdateAttachmentsColors(value);
    if (!shaded) return;
    UpdateSelectedItemIconColor();
    if (ColorTab* tab = ColorTabsController::Instance()->SelectedColorTab()) tab->SetMaterial(shaded->BaseColor());
}

void ColorSlider::UpdateSelectedItemIconColor() const {
    // Looked up afresh each time: a cell that has scrolled away shows another item by now.
    const ItemBaseSO* worn = attachmentsHandler->GetDressUpItem(IDressUpScreen::Current()->CurrentCategory());
    for (IColoredIconCell* cell : infiniteScrollView->ShownCells<IColoredIconCell>()) {
        if (worn && cell->Item().ItemID() == worn->ItemID()) cell->UpdateIconColorPalette();
    }
}

}  // namespace rozized
