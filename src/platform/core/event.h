#pragma once

#include <array>
#include <bit>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/object.h"

namespace engine {

/// Names one added listener, so that a lambda can be removed again.
enum class ListenerId : std::uint64_t { None = 0 };

class EventBase {
public:
    void Remove(ListenerId id);
    /// Removes the listener last added with this owner and method.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(Owner owner, Method method) {
        RemoveMethod(owner.id, KeyOf(method));
    }
    template <class Method>
    bool Contains(Owner owner, Method method) const {
        return ContainsMethod(owner.id, KeyOf(method));
    }
    void RemoveAll(Owner owner);
    void Clear();
    bool HasListeners() const;

protected:
    using MethodKey = std::array<std::uintptr_t, 2>;
    struct Listener {
        virtual ~Listener() = default;
        bool IsLive() const { return !removed && owner.IsAlive(); }

        ObjectId owner;
        MethodKey method{};
        ListenerId id{};
        bool removed = false;
    };

    EventBase();
    /// Listeners belong to the event they were added to: a copy starts without any.
    EventBase(const EventBase&);
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase();

    template <class Method>
    static MethodKey KeyOf(Method method) {
        return std::bit_cast<MethodKey>(method);
    }
    ListenerId Insert(std::unique_ptr<Listener> listener, ObjectId owner, MethodKey method);
    /// Calls `call(listener, context)` for each listener that was present at the start and still is.
    void Dispatch(void (*call)(Listener&, void*), void* context) const;

private:
    /// An owner and a method, as the listeners that were added with a method are counted by.
    struct Named {
        bool operator==(const Named&) const = default;
        ObjectId owner;
        MethodKey method;
    };
    struct NamedHash {
        std::size_t operator()(const Named& named) const noexcept;
    };

    void RemoveMethod(ObjectId owner, MethodKey method);
    bool ContainsMethod(ObjectId owner, MethodKey method) const;
    void Prune();
    void Forget(const Listener& listener);

    std::vector<std::shared_ptr<Listener>> listeners;
    /// How many of `listeners` each owner and method has, so that asking costs the same however many listen.
    std::unordered_map<Named, int, NamedHash> named;
};

/// The owner of a listener that is heard only while the component is enabled in an active object. Added once, say in
/// `OnCreate`, it takes the place of adding in `OnEnable` and removing in `OnDisable`; it keeps its place in the list.
template <class T>
struct WhileEnabledOwner {
    T* component;
};
template <class T>
WhileEnabledOwner<T> WhileEnabled(T* component) {
    return {component};
}

/// A list of listeners, each of which goes when its owner does, so nobody has to unsubscribe on destruction.
/// A listener takes all of the arguments or none. Adding and removing are safe while the event is being raised.
template <class... Args>
class Event : public EventBase {
public:
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    ListenerId Add(T* owner, Method method) {
        return AddCall(Owner(owner).id, KeyOf(method), [owner, method](Args... args) {
            if constexpr (std::is_invocable_v<Method, T*, Args...>) {
                (owner->*method)(args...);
            } else {
                (owner->*method)();
            }
        });
    }
    template <class F>
        requires(!std::is_member_function_pointer_v<F>)
    ListenerId Add(Owner owner, F function) {
        return AddCall(owner.id, {}, std::move(function));
    }
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    ListenerId Add(WhileEnabledOwner<T> owner, Method method) {
        return AddCall(Owner(owner.component).id, KeyOf(method), [self = owner.component, method](Args... args) {
            if (!self->IsActiveAndEnabled()) return;
            if constexpr (std::is_invocable_v<Method, T*, Args...>) {
                (self->*method)(args...);
            } else {
                (self->*method)();
            }
        });
    }
    template <class T, class F>
        requires(!std::is_member_function_pointer_v<F>)
    ListenerId Add(WhileEnabledOwner<T> owner, F function) {
        return AddCall(Owner(owner.component).id, {}, [self = owner.component, function](Args... args) mutable {
            if (!self->IsActiveAndEnabled()) return;
            if constexpr (std::is_invocable_v<F&, Args...>) {
                function(args...);
            } else {
                function();
            }
        });
    }
    /// Adds the method unless it is listening already.
    template <class T, class Method>
    void AddOnce(T* owner, Method method) {
        if (!Contains(owner, method)) Add(owner, method);
    }

    void Raise(Args... args) const {
        auto call = [&](Listener& listener) { static_cast<Callable&>(listener).Call(args...); };
        Dispatch([](Listener& listener, void* context) { (*static_cast<decltype(call)*>(context))(listener); }, &call);
    }

private:
    struct Callable : Listener {
        virtual void Call(Args... args) = 0;
    };
    template <class F>
    struct Holder final : Callable {
        explicit Holder(F function) : function(std::move(function)) {}
        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<F&, Args...>) {
                function(args...);
            } else {
                function();
            }
        }
        F function;
    };

    template <class F>
    ListenerId AddCall(ObjectId owner, MethodKey method, F function) {
        return Insert(std::make_unique<Holder<F>>(std::move(function)), owner, method);
    }
};

}  // namespace engine
