/*
 * Shows the palettes of a decor entry as a row of buttons and passes a click on one to the
 * decorating selection as a recolouring. Events of the selection controller drive it: a new
 * selection or a piece taken in hand refills the row through SpawnButtons(). The row and
 * shownPalettes share their indices, which is how a click finds its palette and a palette its
 * checkmark.
 */
#include "home/colors/decor_colors_controller.h"

#include "home/entries/decor_item_so.h"
#include "home/entries/decor_palette.h"
#include "home/mode/items_selection_controller.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/ui_button.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DecorColorButton);
ENGINE_REGISTER(DecorColorsController);

void DecorColorButton::Describe(Type<DecorColorButton>& type) {
    type.Field("imagePrefab", &DecorColorButton::imagePrefab).Required();
    type.Field("button", &DecorColorButton::button).Wire(Wiring::Self).Required();
}

std::vector<UiImage*> DecorColorButton::ShownImages() const {
    std::vector<UiImage*> shown;
    for (const auto& image : imagesPool) {
        // The pool also keeps images left over from palettes with more colours, so the active
        // flag, not the pool's size, tells which slices count.
        if (image->GetEntity().IsActiveSelf()) shown.push_back(image);
    }
    return shown;
}

// The pool only grows: after a palette of five colours, one of three reuses the first three images
// and leaves two hidden. A palette without valid colours hides them all.
void DecorColorButton::SetColors(const DecorColorPalette& palette) {
    for (const auto& image : imagesPool) image->GetEntity().SetActive(false);
    const std::vector<Color> colors = palette.GetValidColors();
    while (imagesPool.size() < colors.size()) {
        UiImage& image = Instantiate(*imagePrefab, {.parent = imagePrefab->GetEntity().Parent(), .active = false});
        imagesPool.emplace_back(&image);
    }
    const auto n = static_cast<float>(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        UiImage& image = *imagesPool[i];
        if (colors.size() > 2) {
            // Each slice lies over the larger ones before it, so that n equal slices show.
            image.fill = UiImage::Fill::AroundFromTop;
            // With four colours the amounts are 1, 0.75, 0.5 and 0.25, so each image leaves a
            // quarter of the one below it in sight.
            image.fillAmount = 1 - static_cast<float>(i) / n;
        } else {
            image.fill = i % 2 == 0 ? UiImage::Fill::FromBottomLeft : UiImage::Fill::FromTopRight;
            // One colour gives 1, a full image; two give 0.5 each, filled from opposite corners so
            // that they meet and don't overlap.
            image.fillAmount = 1 - (n - 1) * 0.5f;
        }
        image.SetColor(colors[i]);
        image.GetEntity().SetActive(true);
    }
    colorPalette = const_cast<DecorColorPalette*>(&palette);
}

void DecorColorsController::Describe(Type<DecorColorsController>& type) {
    type.Field("colorButton", &DecorColorsController::colorButton).Wire(Wiring::Children).Required();
    type.Field("checkmark", &DecorColorsController::checkmark).Required();
    type.Field("decorating", &DecorColorsController::decorating).Required();
}

void DecorColorsController::OnCreate() {
    SingletonBehaviour::OnCreate();
    buttons.Init(colorButton->Button(), *checkmark, [this](std::size_t index) { OnColorButtonClick(index); });
}

void DecorColorsController::OnStart() {
    if (auto* selection = decorating.Get()) {
        selection->OnSelectionChanged.Add(this, &DecorColorsController::OnSelectionChanged);
        selection->OnHandChanged.Add(this, &DecorColorsController::OnHandChanged);
    }
}

void DecorColorsController::OnSelectionChanged() {
    const auto& selection = *decorating;
    const DecorItemSO* entry = selection.Entry();
    // When the selection is cleared nothing is done here, so the row keeps its last palettes.
    if (selection.GetSelectedItem() && selection.Palette() && entry) {
        UpdateColors(selection.Palette(), entry->GetColorPalettes());
    }
}

// The palettes of an entry pulled out of the catalogue, ready for when it is put down.
void DecorColorsController::OnHandChanged() {
    const auto& selection = *decorating;
    if (const DecorItemSO* entry = selection.IsHolding() ? selection.Entry() : nullptr) {
        // Goes past UpdateColors(), so even a single palette refills the row, and no checkmark is
        // set.
        SpawnButtons(entry->GetColorPalettes());
    }
}

void DecorColorsController::UpdateColors(const DecorColorPalette* currentPalette,
                                         const std::vector<Ref<DecorColorPalette>>& all) {
    if (all.size() <= 1) return;
    // The buttons come first, because TrySetCheckmark() searches the shownPalettes that this call
    // fills.
    SpawnButtons(all);
    TrySetCheckmark(currentPalette);
}

void DecorColorsController::SpawnButtons(const std::vector<Ref<DecorColorPalette>>& palettes) {
    shownPalettes = palettes;
    buttons.Show(palettes.size());
    for (std::size_t i = 0; i < palettes.size(); ++i) {
        // An empty entry keeps its button, so later indices still match; OnColorButtonClick()
        // ignores clicks on it.
        if (palettes[i]) buttons[i].GetComponent<DecorColorButton>()->SetColors(*palettes[i]);
    }
}

void DecorColorsController::TrySetCheckmark(const DecorColorPalette* palette) {
    if (!palette) return;
    // Compares addresses, not colours: a different palette object with the same colours is not
    // found, and the checkmark then stays where it was.
    const auto found = std::ranges::find(shownPalettes, palette, [](const auto& each) { return each.Get(); });
    if (found != shownPalettes.end()) buttons.SetCheckmark(found - shownPalettes.begin());
}

void DecorColorsController::OnColorButtonClick(std::size_t index) {
    if (index >= shownPalettes.size() || !shownPalettes[index]) return;
    if (auto* selection = decorating.Get()) selection->Recolour(*shownPalettes[index]);
    buttons.SetCheckmark(index);
}

}  // namespace rozized
