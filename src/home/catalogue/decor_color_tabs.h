#pragma once

#include "dressup/color_tools/color_tabs_controller.h"

namespace rozized {

class DecorItemSO;

/// The wardrobe's colour tabs, for a piece of decor: a tab for each of its palettes, showing the palette's main colour.
class DecorColorTabsController : public ColorTabsController {
public:
    static constexpr engine::Color SELECTED_COLOR = ColorTab::SELECTED_COLOR;
    static constexpr engine::Color UNSELECTED_COLOR = ColorTab::UNSELECTED_COLOR;

    static void Describe(engine::Type<DecorColorTabsController>& type);

    /// Hides them all for no entry.
    void ShowColors(const DecorItemSO* item);
    /// The decor palettes take no shade, so choosing a tab only selects it.
    void OnColorTabClick(ColorTab& tab) override;
};

}  // namespace rozized
