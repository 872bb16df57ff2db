#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/object.h"

namespace engine {

/// The base of an object that is no component and of which one serves the whole run: a service, or a bridge to the
/// device or to a library outside: `class Foo : public SingleObject<Foo>`. It is reached as a scene's manager is, by
/// `Foo::Instance()`. A class that can be made without arguments is made by the first call; `Replace` puts another
/// form in its place (a platform's own, a test's stand-in), and the one it replaces goes at once.
template <class T>
class SingleObject : public Object {
public:
    /// Tests false when there is none; `->` then throws.
    static Ref<T> Instance() {
        if constexpr (std::is_default_constructible_v<T>) {
            if (!current) current = std::make_unique<T>();
        }
        return current.get();
    }
    static void Replace(std::unique_ptr<T> replacement) { current = std::move(replacement); }

protected:
    SingleObject() = default;

private:
    [[clang::no_destroy]] static inline std::unique_ptr<T> current;
};

}  // namespace engine
