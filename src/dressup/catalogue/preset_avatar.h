#pragma once

#include "dressup/catalogue/dress_up_item_data.h"
#include "dressup/catalogue/item_base_so.h"

namespace rozized {

/// The outfit of an avatar that comes with the game. The asset's name is the avatar's id.
class PresetAvatar : public engine::Asset {
public:
    static void Describe(engine::Type<PresetAvatar>& type);

    std::vector<DressUpItemData> Records() const;

private:
    /// Each entry with the palettes that replace its default ones.
    engine::OrderedMap<engine::Ref<ItemBaseSO>, std::vector<engine::Ref<ColorPalette>>> wears;
};

}  // namespace rozized
