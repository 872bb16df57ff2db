#pragma once

#include <span>

#include "dressup/colors/palette_so.h"

namespace rozized {

class DressUpItemData;
class ItemBaseSO;

class PalettesManager {
public:
    static PaletteSO& PalettesData();
    /// Those of the first group that serves the category.
    static std::span<const engine::Ref<ColorPalette>> GetAllColorPalettes(Category category);
    /// One of the entry's own palettes or, when it has none, of its category's; null when there are neither.
    static ColorPalette* TryGetRandomColorPalette(const ItemBaseSO& item);
    /// Gives the item the palettes and shades that the record names.
    static void LoadColorPalettes(ItemBaseSO& item, const DressUpItemData& record);
};

}  // namespace rozized
