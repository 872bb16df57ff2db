/*
 * Fills a row of buttons with the palettes an item is offered and carries a click on one of them
 * through to the outfit, the selected tab and the shade slider. TrySpawnColorButtons keeps the
 * offered palettes in shownPalettes, in the order of the buttons, so an index is all that a click
 * has to deliver. TrySetCheckmark searches that same list, so it finds a palette only after the
 * buttons have been spawned.
 */
#include "dressup/color_tools/colors_controller.h"

#include "dressup/catalogue/dress_up_screen.h"
#include "dressup/catalogue/item_base_so.h"
#include "dressup/color_tools/color_slider.h"
#include "dressup/color_tools/color_tabs_controller.h"
#include "dressup/colors/palette_so.h"
#include "dressup/outfit/attachments_handler.h"
#include "platform/render/material.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/widgets/ui_button.h"

namespace rozized {

ENGINE_REGISTER(ColorButton);
ENGINE_REGISTER(ColorsController);

void ColorButton::Describe(engine::Type<ColorButton>& type) {
    type.Field("image", &ColorButton::image).Wire(engine::Wiring::Self).Required();
    type.Field("Button", &ColorButton::button).Wire(engine::Wiring::Self).Required();
}

void ColorButton::SetColors(ColorPalette& colorPalette) { image->SetMaterial(&colorPalette.BaseColor()); }

void ColorsController::Describe(engine::Type<ColorsController>& type) {
    type.Field("colorButton", &ColorsController::colorButton).Wire(engine::Wiring::Children).Required();
    type.Field("paletteSO", &ColorsController::paletteSO).Required();
    type.Field("attachmentsHandler", &ColorsController::attachmentsHandler).Required();
    type.Field("checkmark", &ColorsController::checkmark).Required();
}

void ColorsController::OnCreate() {
    SingletonBehaviour::OnCreate();
    // The handler gets only an index and looks the palette up at the time of the click, so one
    // registration serves every later set of palettes.
    buttons.Init(colorButton->Button(), *checkmark, [this](std::size_t index) { OnColorButtonClick(index); });
}

std::vector<ColorPalette*> ColorsController::OfferedPalettes(const ItemBaseSO& item, const PaletteSO& palettes) {
    std::vector<ColorPalette*> offered;
    if (!offerAllPalettes) {
        offered.assign(item.AvailablePalettes().begin(), item.AvailablePalettes().end());
        // Hair goes on to add its category's palettes, and so does an item with none of its own. A
        // hair item with 2 palettes, in a category whose groups hold 5, gets 7, its own first.
        if (!offered.empty() && !CategoryExtensions::IsHairCategory(item.GetCategory())) return offered;
    }
    for (const PaletteData& group : palettes.PalettesData) {
        if (std::ranges::count(group.Categories, item.GetCategory()) == 0) continue;
        offered.insert(offered.end(), group.ColorPalettes.begin(), group.ColorPalettes.end());
    }
    return offered;
}

void ColorsController::TrySpawnColorButtons(const ItemBaseSO& item) {
    const std::vector<ColorPalette*> offered = OfferedPalettes(item, *paletteSO);
    if (offered.empty()) return;
    // List and buttons have to change together, or a click would apply another palette than the
    // one on the button.
    shownPalettes.assign(offered.begin(), offered.end());
    // Show hides the checkmark when it has to make more buttons, so the mark has to be set after
    // this call, not before.
    buttons.Show(offered.size());
    for (std::size_t i = 0; i < offered.size(); ++i) buttons[i].GetComponent<ColorButton>()->SetColors(*offered[i]);
}

void ColorsController::TrySetCheckmark(const ColorPalette& colorPalette) {
    const auto found = std::ranges::find(shownPalettes, colorPalette.Name(), [](auto& each) { return each->Name(); });
    // A palette that is not among those shown leaves the mark where it was.
    if (found != shownPalettes.end()) buttons.SetCheckmark(found - shownPalettes.begin());
}

void ColorsController::OnColorButtonClick(std::size_t index) {
    const ColorPalette& palette = *shownPalettes.at(index);
    const Category category = IDressUpScreen::Current()->CurrentCategory();
    attachmentsHandler->SetColor(palette, category);
    if (ColorTab* tab = ColorTabsController::Instance()->SelectedColorTab()) tab->SetMaterial(palette.BaseColor());

    ColorSlider& slider = *ColorSlider::Instance();
    // A gradient palette takes no shade, since its materials ignore the slider value.
    if (palette.IsGradient()) {
        slider.DisableSlider();
    } else {
        slider.TryUpdateSlider(category, false);
    }
    slider.UpdateSelectedItemIconColor();
    buttons.SetCheckmark(index);
}

}  // namespace rozized
