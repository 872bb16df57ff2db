/*
 * Builds the AudioClipName table once, on first use, from the values 0 to 4099.
 */
#include "foundation/sound/audio_clip_name.h"

template <>
const engine::detail::EnumTable& engine::detail::TableOf<rozized::AudioClipName>() {
    constexpr int kValuesSpelt = 4100;
    static const EnumTable table(SpellEnum<rozized::AudioClipName>(std::make_integer_sequence<int, kValuesSpelt>()));
    return table;
}
