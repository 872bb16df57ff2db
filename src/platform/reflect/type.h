#pragma once

#include <tuple>

#include "platform/reflect/codec.h"

namespace engine {

class Component;

namespace detail {

FieldInfo& AddField(TypeInfo& info, std::string_view name, std::ptrdiff_t offset, const Codec& codec);
void AddBase(TypeInfo& info, const TypeInfo& base, std::ptrdiff_t offset);
/// Aligned memory in which no object lives, for measuring where members and bases lie.
char* LayoutProbe();

template <class Method>
struct Signature;
template <class R, class C, class... Args>
struct Signature<R (C::*)(Args...)> {
    using Arguments = std::tuple<std::remove_cvref_t<Args>...>;
};
template <class R, class C, class... Args>
struct Signature<R (C::*)(Args...) const> : Signature<R (C::*)(Args...)> {};

}  // namespace detail

/// What a class's `static void Describe(engine::Type<T>& type)` lists its data on. The one list serves loading,
/// copying, JSON, content checks and look-up by name. A class that adds nothing inherits its base's Describe.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Takes over the description of a base class; call it first.
    template <class B>
    [[clang::no_sanitize("undefined")]] void Base() {
        T* probe = reinterpret_cast<T*>(detail::LayoutProbe());
        detail::AddBase(info, TypeOf<B>(), reinterpret_cast<char*>(static_cast<B*>(probe)) - detail::LayoutProbe());
    }

    template <class V, class C>
    [[clang::no_sanitize("undefined")]] FieldInfo& Field(std::string_view name, V C::* member) {
        T* probe = reinterpret_cast<T*>(detail::LayoutProbe());
        const char* address = reinterpret_cast<const char*>(std::addressof(probe->*member));
        return detail::AddField(info, name, address - detail::LayoutProbe(), detail::kCodec<V>);
    }

    /// Lets content call the method by name: from a button, or as a condition.
    template <class M>
    void Method(std::string_view name, M method) {
        using Arguments = typename detail::Signature<M>::Arguments;
        auto call = [method](void* object, std::span<const Node> nodes) -> Node {
            const auto invoke = [&](auto&... values) -> Node {
                [[maybe_unused]] Reader reader = Reader::ForContent();
                [[maybe_unused]] std::size_t next = 0;
                ((next < nodes.size() ? ReadValue(values, nodes[next++], reader) : void()), ...);
                using Result = decltype((static_cast<T*>(object)->*method)(values...));
                if constexpr (std::is_void_v<Result>) {
                    (static_cast<T*>(object)->*method)(values...);
                    return {};
                } else {
                    return WriteValue((static_cast<T*>(object)->*method)(values...));
                }
            };
            Arguments arguments{};
            return std::apply(invoke, arguments);
        };
        info.methods.push_back({std::string(name), std::tuple_size_v<Arguments>, 0, call});
    }

    /// Lets content give just this field's value in place of a map of fields.
    void Shorthand(std::string_view fieldName) { info.shorthand = fieldName; }
    /// The hooks of components with a lower order run first; 0 by default.
    void ExecutionOrder(int order) { info.executionOrder = order; }

private:
    TypeInfo& info;
};

namespace detail {

/// Whether the component class T leaves OnStart as the base has it, doing nothing: defined beside Component.
template <class T>
struct KeepsEmptyStart;

template <class T, class Described>
void RunDescribe(Type<T>& type, void (*describe)(Type<Described>&)) {
    if constexpr (std::is_same_v<T, Described>) {
        describe(type);
    } else {
        type.template Base<Described>();
    }
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& described = []() -> TypeInfo& {
        static_assert(std::is_base_of_v<Object, T> || requires { &T::Describe; }, "This type needs a public Describe");
        TypeInfo& info = detail::NewTypeInfo(typeid(T));
        info.isComponent = std::is_base_of_v<Component, T>;
        if constexpr (std::is_base_of_v<Component, T>) info.startsEmpty = detail::KeepsEmptyStart<T>::value;
        if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>) {
            info.create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
        }
        if constexpr (requires { &T::Describe; }) {
            Type<T> type(info);
            detail::RunDescribe(type, &T::Describe);
        }
        return info;
    }();
    return described;
}

}  // namespace engine

/// Lets content name a component or asset class. One line in the class's .cpp, inside its namespace.
#define ENGINE_REGISTER(Class) ENGINE_REGISTER_AS(Class, #Class)
#define ENGINE_REGISTER_AS(Class, name)                    \
    [[maybe_unused]] static const bool registered##Class = \
        ::engine::detail::RegisterType(name, typeid(Class), &::engine::TypeOf<Class>)
