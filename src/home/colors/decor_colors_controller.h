#pragma once

#include "dressup/color_tools/palette_button_row.h"
#include "platform/scene/singleton_behaviour.h"

namespace engine {
class UiButton;
class UiImage;
}  // namespace engine

namespace rozized {

class ItemsSelectionController;

class DecorColorPalette;

/// A palette button of the decor catalogue: a pie with one slice for each colour of the palette.
class DecorColorButton : public engine::Component {
public:
    static void Describe(engine::Type<DecorColorButton>& type);

    void SetColors(const DecorColorPalette& colorPalette);
    DecorColorPalette* ColorPalette() const { return colorPalette; }
    engine::UiButton& Button() const { return *button; }
    /// The slices in use, back to front.
    std::vector<engine::UiImage*> ShownImages() const;

private:
    engine::Ref<engine::UiImage> imagePrefab;
    engine::Ref<engine::UiButton> button;
    engine::Ref<DecorColorPalette> colorPalette;
    std::vector<engine::Ref<engine::UiImage>> imagesPool;
};

/// The row of palettes for the selected piece of decor.
class DecorColorsController : public engine::SingletonBehaviour<DecorColorsController> {
public:
    static void Describe(engine::Type<DecorColorsController>& type);

    /// With one palette or none the row stays as it was.
    void UpdateColors(const DecorColorPalette* currentPalette, const std::vector<engine::Ref<DecorColorPalette>>& all);
    void SpawnButtons(const std::vector<engine::Ref<DecorColorPalette>>& palettes);
    void TrySetCheckmark(const DecorColorPalette* palette);
    void OnColorButtonClick(std::size_t index);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnSelectionChanged();
    void OnHandChanged();

    engine::Ref<DecorColorButton> colorButton;
    engine::Ref<engine::Entity> checkmark;
    engine::Ref<ItemsSelectionController> decorating;

    PaletteButtonRow buttons;
    std::vector<engine::Ref<DecorColorPalette>> shownPalettes;
};

}  // namespace rozized
