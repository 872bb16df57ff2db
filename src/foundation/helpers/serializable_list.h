#pragma once

#include "platform/engine.h"

namespace rozized {

/// A list inside a saved list: written as an object whose only key is "list".
template <class T>
struct SerializableList {
    static void Describe(engine::Type<SerializableList>& type) {
        type.Field("list", &SerializableList::list);
        type.Shorthand("list");
    }
    bool operator==(const SerializableList&) const = default;

    std::vector<T> list;
};

}  // namespace rozized
