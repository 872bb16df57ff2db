/*
 * Hands the inherited tabs a lookup from tab index to the material of a decor entry's palette, and
 * lets a click do no more than select.
 */
#include "home/catalogue/decor_color_tabs.h"

#include "home/entries/decor_item_so.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DecorColorTabsController);

void DecorColorTabsController::Describe(Type<DecorColorTabsController>& type) { type.Base<ColorTabsController>(); }

void DecorColorTabsController::ShowColors(const DecorItemSO* item) {
    if (!item) return Hide();
    ShowTabs([item](int index) -> Material* {
        const DecorColorPalette* palette = item->GetColorPalette(index);
        // An index without a palette yields no material.
        return palette ? palette->GetColorByType(PaintablePartType::Base) : nullptr;
    });
}

void DecorColorTabsController::OnColorTabClick(ColorTab& tab) { SetSelected(tab); }

}  // namespace rozized
