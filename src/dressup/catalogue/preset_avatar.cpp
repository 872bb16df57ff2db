/*
 * Builds the saved records of a preset avatar's outfit, and answers whether an avatar id exists
 * through an object made at start-up.
 */
#include "dressup/catalogue/preset_avatar.h"

#include "items/saving/default_records.h"

namespace rozized {

ENGINE_REGISTER(PresetAvatar);

namespace {

/// The avatars that the default lists may name.
class Presets final : public DefaultRecords::IPresetAvatars {
public:
    Presets() { Answer(*this); }
    bool Has(std::string_view avatarID) const override {
        return engine::Assets::Find<PresetAvatar>(avatarID) != nullptr;
    }
};
const Presets presets;

}  // namespace

void PresetAvatar::Describe(engine::Type<PresetAvatar>& type) { type.Field("wears", &PresetAvatar::wears).Required(); }

std::vector<DressUpItemData> PresetAvatar::Records() const {
    std::vector<DressUpItemData> records;
    for (const auto& [entry, palettes] : wears) {
        // Made from a copy, which starts with the default colours, so nothing tried on the
        // dress-up screen gets into the record.
        DressUpItemData& record = records.emplace_back(*entry->Copy());
        for (int index = 0; index < std::ssize(palettes); ++index) {
            // The position in the list is the colour index, and the shade starts at 0.
            record.SetSliderValue(0, index, palettes[index]->PaletteID());
        }
    }
    return records;
}

}  // namespace rozized
