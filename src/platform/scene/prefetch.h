#pragma once

#include <algorithm>
#include <cstddef>

#include "platform/core/object.h"

namespace engine {

/// How far ahead of its use a pass asks for an object; its entity is asked for half as far ahead, once the object that
/// points to it has come.
constexpr std::size_t kFetchedAhead = 8;

/// Asks for the first `lines` lines of an object, at most those it has. A fetch never faults.
template <typename T>
void Prefetch(const T& object, std::size_t lines = 4) {
    constexpr std::size_t kCacheLine = 64;
    const auto* bytes = reinterpret_cast<const char*>(&object);
    for (std::size_t offset = 0; offset < std::min(sizeof(T), lines * kCacheLine); offset += kCacheLine) {
        __builtin_prefetch(bytes + offset);
    }
}

/// Asks for every line of the `size` bytes at `object`, the last included wherever they start.
inline void PrefetchBytes(const void* object, std::size_t size) {
    constexpr std::size_t kCacheLine = 64;
    const auto* bytes = static_cast<const char*>(object);
    for (std::size_t offset = 0; offset < size; offset += kCacheLine) __builtin_prefetch(bytes + offset);
    __builtin_prefetch(bytes + size - 1);
}

/// The same for all of an object: for one whose last fields are read too.
template <typename T>
void PrefetchWhole(const T& object) {
    PrefetchBytes(&object, sizeof(T));
}

/// Components and their entities lie all over memory, and in a crowd larger than the caches each one costs a wait for
/// memory: asking for those a little ahead of `at` in a pass over `components` (pointers or Refs) lets their fetches
/// overlap. `next` fetches what else of a component the pass reads, once the component has come.
template <typename List, typename Next>
void PrefetchAhead(const List& components, std::size_t at, Next next) {
    const auto pointer = [](const auto& entry) {
        if constexpr (std::is_base_of_v<RefBase, std::decay_t<decltype(entry)>>) {
            return entry.Get();
        } else {
            return entry;
        }
    };
    if (at + 2 * kFetchedAhead < components.size()) {
        if (const auto* component = pointer(components[at + 2 * kFetchedAhead])) Prefetch(*component);
    }
    if (at + kFetchedAhead < components.size()) {
        if (const auto* component = pointer(components[at + kFetchedAhead])) next(*component);
    }
}

/// The same, for a pass that reads the first lines of each component's entity as well.
template <typename List>
void PrefetchAhead(const List& components, std::size_t at) {
    PrefetchAhead(components, at, [](const auto& component) { Prefetch(component.GetEntity()); });
}

}  // namespace engine
