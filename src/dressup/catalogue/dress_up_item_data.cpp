/*
 * Records which palettes and shades an entry wears, in a form made of names and numbers instead of
 * live objects. The constructor takes a snapshot of the item, after which the record is read and
 * changed by colour index without touching the item.
 */
#include "dressup/catalogue/dress_up_item_data.h"

#include "dressup/catalogue/item_base_so.h"

namespace rozized {

void DressUpItemPaletteData::Describe(engine::Type<DressUpItemPaletteData>& type) {
    type.Field("paletteID", &DressUpItemPaletteData::paletteID);
    type.Field("value", &DressUpItemPaletteData::value);
    type.Field("colorID", &DressUpItemPaletteData::colorID);
}

void DressUpItemData::Describe(engine::Type<DressUpItemData>& type) {
    type.Field("itemID", &DressUpItemData::itemID);
    type.Field("category", &DressUpItemData::category);
    type.Field("palettesData", &DressUpItemData::palettesData);
}

DressUpItemData::DressUpItemData(ItemBaseSO& item) : itemID(item.ItemID()), category(item.GetCategory()) {
    for (int index = 0; index < item.ColorsCount; ++index) {
        // Indices without a custom palette are left out, so a position in palettesData need not
        // equal its colour index. This is why the methods below search by colorID.
        if (const ColorPalette* palette = item.GetCustomColorPalette(index)) {
            palettesData.push_back({palette->PaletteID(), palette->SliderValue(), index});
        }
    }
}

float DressUpItemData::GetSliderValue(int colorID) const {
    const auto found = std::ranges::find(palettesData, colorID, &DressUpItemPaletteData::colorID);
    // An index without a record counts as unshaded, since 0 is the main colour itself.
    return found == palettesData.end() ? 0 : found->value;
}

std::string DressUpItemData::GetPaletteID(int colorID) const {
    const auto found = std::ranges::find(palettesData, colorID, &DressUpItemPaletteData::colorID);
    return found == palettesData.end() ? "" : found->paletteID;
}

// Overwrites both palette and shade of the index, or appends a record when it has none yet.
void DressUpItemData::SetSliderValue(float value, int colorID, const std::string& paletteID) {
    const auto found = std::ranges::find(palettesData, colorID, &DressUpItemPaletteData::colorID);
    (found == palettesData.end() ? palettesData.emplace_back() : *found) = {paletteID, value, colorID};
}

bool DressUpItemData::HasChanges(const DressUpItemData& newData) const {
    // Records are compared pairwise in order, and a different number of them is a change too. The
    // item, the category and the colour indices are not compared, so this suits two states of the
    // same item. Shades have to match exactly: 0.5 against 0.51 is a change.
    return !std::ranges::equal(palettesData, newData.palettesData, [](const auto& mine, const auto& theirs) {
        return mine.paletteID == theirs.paletteID && mine.value == theirs.value;
    });
}

}  // namespace rozized
