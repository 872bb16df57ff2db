#include "dressup/catalogue/preset_avatar.h"

namespace rozized {

ENGINE_REGISTER(PresetAvatar);

void PresetAvatar::Describe(engine::Type<PresetAvatar>& type) { type.Field("wears", &PresetAvatar::wears).Required(); }

std::vector<DressUpItemData> PresetAvatar::Records() const {
    std::vector<DressUpItemData> records;
    for (const auto& [entry, palettes] : wears) {
        DressUpItemData& record = records.emplace_back(*entry->Copy());
        for (int index = 0; index < std::ssize(palettes); ++index) {
            record.SetSliderValue(0, index, palettes[index]->PaletteID());
        }
    }
    return records;
}

}  // namespace rozized
