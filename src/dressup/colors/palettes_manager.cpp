/*
 * Picks palettes for items out of the one shared palette asset, either at random or as a saved
 * record names them. An item's own palettes take precedence over its category's in the random
 * choice.
 */
#include "dressup/colors/palettes_manager.h"

#include "dressup/catalogue/dress_up_item_data.h"
#include "dressup/catalogue/item_base_so.h"
#include "foundation/helpers/collection_extensions.h"

namespace rozized {

using CollectionExtensions::Contains;

PaletteSO& PalettesManager::PalettesData() { return engine::Assets::Get<PaletteSO>("PalettesSO"); }

std::span<const engine::Ref<ColorPalette>> PalettesManager::GetAllColorPalettes(Category category) {
    for (const PaletteData& group : PalettesData().PalettesData) {
        // The search stops here, so later groups that list the same category add nothing. The span
        // views the group's own list and copies no palettes.
        if (Contains(group.Categories, category)) return group.ColorPalettes;
    }
    return {};
}

ColorPalette* PalettesManager::TryGetRandomColorPalette(const ItemBaseSO& item) {
    const std::span palettes =
        item.AvailablePalettes().empty() ? GetAllColorPalettes(item.GetCategory()) : item.AvailablePalettes();
    return palettes.empty() ? nullptr : palettes[engine::Random::Index(palettes.size())].Get();
}

void PalettesManager::LoadColorPalettes(ItemBaseSO& item, const DressUpItemData& record) {
    for (int index = 0; index < item.ColorsCount; ++index) {
        const std::string paletteID = record.GetPaletteID(index);
        // A colour without a saved id keeps the palette that the item already has.
        if (paletteID.empty()) continue;
        if (const ColorPalette* palette = PalettesData().GetColorPalette(paletteID)) {
            item.SetCustomColorPalette(*palette, index).SetSliderValue(record.GetSliderValue(index));
        } else {
            // An unknown id costs only this colour; the loop goes on with the others.
            engine::LogError("Color palette is null: " + paletteID);
        }
    }
}

}  // namespace rozized
