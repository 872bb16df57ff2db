/*
 * Builds a table of numbers and names from the compiler's spelling of consecutive enumeration
 * values, and searches it from either side.
 */
#include "platform/reflect/enum.h"

#include <algorithm>

#include "platform/core/text.h"

namespace engine::detail {

EnumTable::EnumTable(std::string_view signature) {
    const std::size_t start = signature.find("= <") + 3;
    int value = -1;
    for (const std::string& spelled : Split(signature.substr(start, signature.rfind('>') - start), ',')) {
        // E::Red leaves Red. (E)-1 leaves -1, which parses as a number and gets no entry, but is
        // still counted, so later names keep their numbers.
        const std::string_view last = Trim(std::string_view(spelled).substr(spelled.find_last_of(":)") + 1));
        if (!ParseInt64(last)) entries.emplace_back(value, last);
        ++value;
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto entry = std::ranges::find(entries, value, &std::pair<int, std::string>::first);
    return entry == entries.end() ? std::to_string(value) : entry->second;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto entry = std::ranges::find(entries, name, &std::pair<int, std::string>::second);
    return entry == entries.end() ? std::nullopt : std::optional(entry->first);
}

}  // namespace engine::detail
