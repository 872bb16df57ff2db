/*
 * Chooses at compile time, from a field's type, how the field is read, written and copied.
 * ReadValue, WriteValue and CopyValue each test the type in a chain, call themselves for what
 * containers hold, and hand a described record to its TypeInfo. MakeCodec puts the three behind
 * untyped pointers, so that a Codec can be used without knowing the type. Reading and writing of
 * basic types ends in functions that are compiled once, outside this header.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ordered_map.h"
#include "platform/reflect/enum.h"
#include "platform/reflect/type_info.h"

// A described field can be: bool, int, std::int64_t, float, double, std::string, an enum class, a vector type, Quat,
// Color, Rect, Node, Ref, a described record, std::vector, std::optional or OrderedMap of any of these, or any class
// with `void Read(const Node&, Reader&)` (and, if it needs them, `Node Write() const` and `void Redirect(const
// CopyMap&)`).
namespace engine {

template <class T>
const TypeInfo& TypeOf();

namespace detail {

// Whether T is made from the template Family: kIs<std::vector<int>, std::vector> is true, kIs<int,
// std::vector> is false.
template <class T, template <class...> class Family>
inline constexpr bool kIs = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIs<Family<Args...>, Family> = true;

template <class T, class... Choices>
concept OneOf = (std::is_same_v<T, Choices> || ...);
// Matches exact types only, so another integer type, such as short, is not basic and would fall
// through to TypeOf.
template <class T>
concept Basic =
    OneOf<T, bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Vec2i, Quat, Color, Rect, Node>;
template <class T>
concept SelfReading = requires(T value, const Node& node, Reader& reader) { value.Read(node, reader); };
// The class that a Ref points to, taken from what its Get returns; it keeps a const, which
// ReadValue strips.
template <class T>
using Target = std::remove_pointer_t<decltype(std::declval<T>().Get())>;
/// A class that content names by itself, as it names an asset, in place of a path to an object of the scene.
template <class T>
concept NamedInContent = requires(const Node& node, Reader& reader) {
    { T::template ReadReference<T>(node, reader) } -> std::same_as<T*>;
};

template <Basic T>
void ReadBasic(T& value, const Node& node, Reader& reader);
template <Basic T>
Node WriteBasic(const T& value);
std::optional<int> ReadEnum(const EnumTable& table, const Node& node, Reader& reader);
/// Calls `entry(key, value)` for a plain map and for the saved form, a list of keys and values.
void ReadEntries(const Node& node, Reader& reader, const std::function<void(const Node&, const Node&)>& entry);
void WriteEntry(Node& list, Node key, Node value);
Node WrapEntries(Node list);
Node WriteObject(const Object* object);

}  // namespace detail

/// A null node leaves the value as it is. Where a list is expected, content may give a single element.
template <class T>
void ReadValue(T& value, const Node& node, Reader& reader) {
    using namespace detail;
    // This comes before every branch, so a null neither clears a list or map nor empties an
    // optional.
    if (node.IsNull()) return;
    if constexpr (Basic<T>) {
        ReadBasic(value, node, reader);
    } else if constexpr (std::is_enum_v<T>) {
        // When the reader has been told of a failure, the field keeps its former value.
        if (const auto number = ReadEnum(TableOf<T>(), node, reader)) value = static_cast<T>(*number);
    } else if constexpr (SelfReading<T>) {
        value.Read(node, reader);
    } else if constexpr (kIs<T, Ref>) {
        using U = std::remove_const_t<Target<T>>;
        // Outside content a reference is left as it was, without a failure, whatever the node
        // holds.
        if (!reader.IsContent()) return;
        if constexpr (NamedInContent<U>) {
            value = U::template ReadReference<U>(node, reader);
        } else {
            // The result replaces the old reference even when it is null, as when the object found
            // is not a U.
            value = dynamic_cast<U*>(reader.FindObject(node, TypeFilter::Of<U>()));
        }
    } else if constexpr (kIs<T, std::vector>) {
        // In content, a plain 5 for a vector of int gives one element. In JSON it counts as a
        // failure, and the vector is not yet cleared.
        if (!node.IsList() && !reader.IsContent()) return reader.Fail(node, "a list is needed here");
        value.clear();
        for (const Node& item : node.IsList() ? std::span(node.Items()) : std::span(&node, 1)) {
            // A null item or one that fails still adds an element: [1, null] gives 1 and 0 for a
            // vector of int. Reading into a local also suits std::vector<bool>, whose elements
            // cannot be bound to a bool reference.
            typename T::value_type element{};
            ReadValue(element, item, reader);
            value.push_back(std::move(element));
        }
    } else if constexpr (kIs<T, std::optional>) {
        // The old content is dropped first, so the value is read over a fresh one, and the
        // optional stays filled even if that fails.
        ReadValue(value.emplace(), node, reader);
    } else if constexpr (kIs<T, OrderedMap>) {
        value.clear();
        ReadEntries(node, reader, [&](const Node& keyNode, const Node& valueNode) {
            typename T::Entry::first_type key{};
            ReadValue(key, keyNode, reader);
            ReadValue(value[key], valueNode, reader);
        });
    } else {
        TypeOf<T>().Read(&value, node, reader);
    }
}

template <class T>
Node WriteValue(const T& value) {
    using namespace detail;
    if constexpr (Basic<T>) {
        return WriteBasic(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<int>(value);
    } else if constexpr (SelfReading<T>) {
        // A class that can only read itself is written as a null node.
        if constexpr (requires { value.Write(); }) return value.Write();
        return {};
    } else if constexpr (kIs<T, Ref>) {
        return WriteObject(value.GetObjectId().Find());
    } else if constexpr (std::is_pointer_v<T>) {
        // Raw pointers have a branch only for writing; reading and copying have none.
        return WriteObject(dynamic_cast<const Object*>(value));
    } else if constexpr (kIs<T, std::vector>) {
        Node list = Node::List();
        // Naming the element type turns an element of std::vector<bool> into a plain bool, which
        // is a type WriteValue knows.
        for (const typename T::value_type& element : value) list.Add(WriteValue(element));
        return list;
    } else if constexpr (kIs<T, std::optional>) {
        return value ? WriteValue(*value) : Node();
    } else if constexpr (kIs<T, OrderedMap>) {
        Node list = Node::List();
        // Keys may be of any described type, so they are written as values in a list and not as
        // JSON keys. An int key 1 with the value 2 gives
        // {"_serializedList":[{"Key":1,"Value":2}]}.
        for (const auto& [key, element] : value) WriteEntry(list, WriteValue(key), WriteValue(element));
        return WrapEntries(std::move(list));
    } else {
        return TypeOf<T>().Write(&value);
    }
}

namespace detail {

// The two must be different objects: containers clear the target before they read the source.
// References are copied first and then redirected through the map, at any depth.
template <class T>
void CopyValue(T& to, const T& from, const CopyMap& map) {
    if constexpr (Basic<T> || std::is_enum_v<T> || SelfReading<T>) {
        to = from;
        if constexpr (requires { to.Redirect(map); }) to.Redirect(map);
    } else if constexpr (kIs<T, Ref>) {
        to = from;
        map.Redirect(to);
    } else if constexpr (std::is_same_v<T, std::vector<bool>>) {
        // This must come before the general vector branch, where emplace_back would give a proxy
        // that cannot bind to a bool reference.
        to = from;
    } else if constexpr (kIs<T, std::vector>) {
        to.clear();
        to.reserve(from.size());
        for (const auto& element : from) CopyValue(to.emplace_back(), element, map);
    } else if constexpr (kIs<T, std::optional>) {
        to.reset();
        if (from) CopyValue(to.emplace(), *from, map);
    } else if constexpr (kIs<T, OrderedMap>) {
        to.clear();
        for (const auto& [key, element] : from) {
            // The key is copied on its own before the lookup, so that a key holding references is
            // stored under its redirected form.
            typename T::Entry::first_type copiedKey{};
            CopyValue(copiedKey, key, map);
            CopyValue(to[copiedKey], element, map);
        }
    } else {
        TypeOf<T>().Copy(&to, &from, map);
    }
}

// The pointers handed to these functions must point to a T, as the casts check nothing.
template <class T>
constexpr Codec MakeCodec() {
    Codec codec{[](void* value, const Node& node, Reader& reader) { ReadValue(*static_cast<T*>(value), node, reader); },
                [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
                [](void* to, const void* from, const CopyMap& map) {
                    CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), map);
                }};
    if constexpr (kIs<T, Ref>) {
        codec.isUnset = [](const void* value) { return static_cast<const T*>(value)->IsEmpty(); };
        codec.offer = [](void* value, Object& candidate) {
            // The reference is assigned in either case: a candidate of another class casts to
            // null, which leaves it empty and gives false.
            return !(*static_cast<T*>(value) = dynamic_cast<Target<T>*>(&candidate)).IsEmpty();
        };
    } else if constexpr (kIs<T, std::vector>) {
        if constexpr (kIs<typename T::value_type, Ref>) {
            codec.isUnset = [](const void* value) { return static_cast<const T*>(value)->empty(); };
            codec.offer = [](void* value, Object& candidate) {
                auto* match = dynamic_cast<Target<typename T::value_type>*>(&candidate);
                // A match is added to those already there, where a single Ref would be replaced;
                // takesMany tells the two apart.
                if (match) static_cast<T*>(value)->emplace_back(match);
                return match != nullptr;
            };
            codec.takesMany = true;
        }
    }
    return codec;
}

template <class T>
inline constexpr Codec kCodec = MakeCodec<T>();

}  // namespace detail
}  // namespace engine
