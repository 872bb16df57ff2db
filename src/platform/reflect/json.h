#pragma once

#include <fmt/format.h>

#include "platform/reflect/type.h"

// JSON of described records: compact, in declared order with base fields first, enumerations as numbers, vectors as
// {"x","y","z"}, colours as {"r","g","b","a"}, maps as {"_serializedList":[{"Key","Value"}]}.
namespace engine {

template <class T>
std::string ToJson(const T& record, bool pretty = false) {
    return WriteValue(record).ToJson(pretty);
}

/// Reads over `record`: missing keys keep their values and unknown keys are ignored. False, with the record
/// untouched, when the text is not a JSON object.
template <class T>
bool ReadJson(std::string_view text, T& record, std::string* error = nullptr) {
    const std::optional<Node> node = Node::ParseJson(text, error);
    if (!node || !node->IsMap()) {
        if (node && error) *error = "The JSON text is not an object";
        return false;
    }
    Reader reader = Reader::ForJson();
    ReadValue(record, *node, reader);
    return true;
}

template <class T>
std::optional<T> FromJson(std::string_view text, std::string* error = nullptr) {
    T record{};
    if (!ReadJson(text, record, error)) return std::nullopt;
    return record;
}

/// Also null when a value does not fit its field, as a text where a list belongs, or a map holds a key twice: for
/// files that only this program writes, where that means damage.
template <class T>
std::optional<T> FromNodeStrictly(const Node& node, std::string* error = nullptr) {
    if (!node.IsMap()) {
        if (error) *error = "The JSON text is not an object";
        return std::nullopt;
    }
    if (const std::string* repeated = node.RepeatedKey()) {
        if (error) *error = fmt::format("The key '{:.100}' is given twice in one object", *repeated);
        return std::nullopt;
    }
    T record{};
    Reader reader = Reader::ForJson();
    ReadValue(record, node, reader);
    if (reader.Mismatches() == 0) return record;
    if (error) *error = fmt::format("{} values do not fit their fields", reader.Mismatches());
    return std::nullopt;
}

template <class T>
std::optional<T> FromJsonStrictly(std::string_view text, std::string* error = nullptr) {
    const std::optional<Node> node = Node::ParseJson(text, error);
    return node ? FromNodeStrictly<T>(*node, error) : std::nullopt;
}

}  // namespace engine
