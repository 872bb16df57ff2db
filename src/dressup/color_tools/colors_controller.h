#pragma once

#include "dressup/color_tools/palette_button_row.h"
#include "platform/scene/singleton_behaviour.h"

namespace engine {
class UiImage;
}

namespace rozized {

class AttachmentsHandler;
class ColorPalette;
class ItemBaseSO;
class PaletteSO;

class ColorButton : public engine::Component {
public:
    static void Describe(engine::Type<ColorButton>& type);

    void SetColors(ColorPalette& colorPalette);
    engine::UiButton& Button() const { return *button; }

private:
    engine::Ref<engine::UiImage> image;
    engine::Ref<engine::UiButton> button;
};

/// The palette buttons of the dress-up screen.
class ColorsController : public engine::SingletonBehaviour<ColorsController> {
public:
    static void Describe(engine::Type<ColorsController>& type);

    /// The item's own palettes, or else those of its category; hair is offered both. With `offerAllPalettes`, every
    /// palette.
    static std::vector<ColorPalette*> OfferedPalettes(const ItemBaseSO& item, const PaletteSO& palettes);
    /// A cheat of the developer console; off at every start.
    static inline bool offerAllPalettes = false;

    /// The buttons stay as they are when nothing is offered.
    void TrySpawnColorButtons(const ItemBaseSO& item);
    /// Goes by name, since what is worn is a copy.
    void TrySetCheckmark(const ColorPalette& colorPalette);

private:
    void OnCreate() override;
    void OnColorButtonClick(std::size_t index);

    engine::Ref<ColorButton> colorButton;
    engine::Ref<PaletteSO> paletteSO;
    engine::Ref<AttachmentsHandler> attachmentsHandler;
    engine::Ref<engine::Entity> checkmark;

    PaletteButtonRow buttons;
    std::vector<engine::Ref<ColorPalette>> shownPalettes;
};

}  // namespace rozized
