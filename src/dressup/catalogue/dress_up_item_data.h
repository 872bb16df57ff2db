#pragma once

#include "items/avatars/category.h"
#include "platform/reflect/type.h"

namespace rozized {

class ItemBaseSO;

struct DressUpItemPaletteData {
    static void Describe(engine::Type<DressUpItemPaletteData>& type);
    bool operator==(const DressUpItemPaletteData&) const = default;

    std::string paletteID;
    /// The shade.
    float value = 0;
    /// The colour index.
    int colorID = 0;
};

/// The saved form of one worn item.
class DressUpItemData {
public:
    static void Describe(engine::Type<DressUpItemData>& type);

    DressUpItemData() = default;
    DressUpItemData(std::string itemID, Category category, std::vector<DressUpItemPaletteData> palettesData)
        : itemID(std::move(itemID)), category(category), palettesData(std::move(palettesData)) {}
    /// With the item's present palettes.
    explicit DressUpItemData(ItemBaseSO& item);

    const std::string& ItemID() const { return itemID; }
    Category GetCategory() const { return category; }
    const std::vector<DressUpItemPaletteData>& PalettesData() const { return palettesData; }

    // 0 and empty for a colour index that the record lacks.
    float GetSliderValue(int colorID) const;
    std::string GetPaletteID(int colorID) const;
    void SetSliderValue(float value, int colorID, const std::string& paletteID);
    /// Compares the colours only.
    bool HasChanges(const DressUpItemData& newData) const;

    bool operator==(const DressUpItemData&) const = default;

private:
    std::string itemID;
    Category category = Category::NPC;
    std::vector<DressUpItemPaletteData> palettesData;
};

}  // namespace rozized
