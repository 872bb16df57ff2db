/*
 * Shows the tabs of an item's colours and passes the selected colour index on to the shade slider.
 * Showing an item asks it for a palette per tab, then clicks the tabs; each click records the
 * selection and has `ColorSlider` read it back through the static `SelectedColorIndex`. The slider
 * and the dress-up screen must therefore exist before tabs are shown or clicked.
 */
#include "dressup/color_tools/color_tabs_controller.h"

#include <ranges>

#include "dressup/catalogue/dress_up_screen.h"
#include "dressup/catalogue/item_base_so.h"
#include "dressup/color_tools/color_slider.h"
#include "platform/render/material.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/widgets/ui_button.h"

namespace rozized {

ENGINE_REGISTER(ColorTab);
ENGINE_REGISTER(ColorTabsController);

void ColorTab::Describe(engine::Type<ColorTab>& type) {
    type.Field("colorIndicator", &ColorTab::colorIndicator).Required();
    type.Field("background", &ColorTab::background).Wire(engine::Wiring::Self).Required();
    type.Field("button", &ColorTab::button).Wire(engine::Wiring::Self).Required();
}

void ColorTab::OnCreate() {
    button->OnClick.Add(this, [this] { ColorTabsController::Instance()->OnColorTabClick(*this); });
}

void ColorTab::SetMaterial(engine::Material& material) { colorIndicator->SetMaterial(&material); }

// The swatch takes no tint: it would show the channel in a colour that the item does not have, even while selected.
void ColorTab::SetSelected(bool selected) { background->SetColor(selected ? SELECTED_COLOR : UNSELECTED_COLOR); }

void ColorTabsController::Describe(engine::Type<ColorTabsController>& type) {
    type.Field("colorTabs", &ColorTabsController::colorTabs).Wire(engine::Wiring::Children).Required();
}

void ColorTabsController::ShowColors(ItemBaseSO* item) {
    if (!item) return Hide();
    ShowTabs([item](int index) -> engine::Material* {
        // May store a default or random palette in the item, so showing the tabs can also give the
        // item its first colours.
        const ColorPalette* palette = item->GetCustomColorPalette(index);
        return palette ? &palette->BaseColor() : nullptr;
    });
}

void ColorTabsController::ShowTabs(const std::function<engine::Material*(int)>& materialAt) {
    for (int i = 0; i < std::ssize(colorTabs); ++i) {
        engine::Material* material = materialAt(i);
        colorTabs[i]->GetEntity().SetActive(material);
        if (material) colorTabs[i]->SetMaterial(*material);
    }
    // Each click applies the remembered shade of its colour where there is one to apply. Three
    // tabs run 2, 1, 0, so the slider ends on index 0.
    for (ColorTab* tab : colorTabs | std::views::reverse) OnColorTabClick(*tab);
}

void ColorTabsController::Hide() {
    // The selected tab and index stay as they were.
    for (ColorTab* tab : colorTabs) tab->GetEntity().SetActive(false);
}

void ColorTabsController::SetSelected(ColorTab& tab) {
    selectedColorTab = &tab;
    for (int i = 0; i < std::ssize(colorTabs); ++i) {
        colorTabs[i]->SetSelected(colorTabs[i] == &tab);
        // The index is the tab's place in the list; a tab from elsewhere would leave it unchanged.
        if (colorTabs[i] == &tab) SelectedColorIndex = i;
    }
}

void ColorTabsController::OnColorTabClick(ColorTab& tab) {
    // Must come first, because the slider update reads the selected index and recolours the
    // selected tab.
    SetSelected(tab);
    ColorSlider::Instance()->TryUpdateSlider(IDressUpScreen::Current()->CurrentCategory(), true);
}

}  // namespace rozized
