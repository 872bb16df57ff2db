#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The names of an `enum class` are taken from its declaration, so they are listed nowhere else.
namespace engine {

/// Names are found for the values from -1 up to this; specialise it beside an enumeration with larger ones.
template <class E>
inline constexpr int kLargestEnumValue = 510;

namespace detail {

class EnumTable {
public:
    /// `signature` spells out the values from -1 upwards, the unnamed ones as casts.
    explicit EnumTable(std::string_view signature);

    /// The number, when the value has no name.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

    std::vector<std::pair<int, std::string>> entries;
};

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SpellEnum(std::integer_sequence<int, Offsets...>) {
    return SpellValues<static_cast<E>(Offsets - 1)...>();
}

template <class E>
const EnumTable& TableOf() {
    static const EnumTable table(SpellEnum<E>(std::make_integer_sequence<int, kLargestEnumValue<E> + 2>()));
    return table;
}

}  // namespace detail

template <class E>
std::string EnumName(E value) {
    return detail::TableOf<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = detail::TableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In the order of their numbers.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : detail::TableOf<E>().entries) values.push_back(static_cast<E>(entry.first));
    return values;
}

}  // namespace engine
