#pragma once

#include <cstdint>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Object;

/// Thrown when an empty or dead Ref is used.
class MissingReference : public std::runtime_error {
public:
    MissingReference() : std::runtime_error("Missing reference: the object is absent or has been destroyed") {}
};

/// The identity of an object. It is never given out twice, so it stays meaningful after the object has gone.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    /// Null when the object has gone.
    Object* Find() const;
    auto operator<=>(const ObjectId&) const = default;

private:
    friend class Object;
    static inline std::uint32_t* generations = nullptr;
};

/// Anything that a Ref can point to and that can own listeners, tweens and tasks. Main thread only.
class Object {
public:
    Object();
    /// A copy is a new object with an identity of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// Objects of one size share memory of their own, where those made together lie in order.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* memory, std::size_t size, std::align_val_t alignment);

    ObjectId GetObjectId() const { return objectId; }
    /// False from the moment of destruction, although the memory lasts to the end of the frame.
    bool IsAlive() const { return objectId.IsAlive(); }
    /// How log lines name this object.
    virtual std::string DebugName() const { return "object"; }

protected:
    /// Makes every Ref to this object false.
    void KillReferences();

private:
    ObjectId objectId;
};

/// The untyped part of a Ref.
class RefBase {
public:
    ObjectId GetObjectId() const { return id; }
    /// True when this was never set, as opposed to set to something that has since gone.
    bool IsEmpty() const { return id.generation == 0; }
    void Reset() { *this = {}; }

protected:
    friend class CopyMap;
    [[noreturn]] static void ThrowMissing();

    void* pointer = nullptr;
    ObjectId id;
};

/// How one object remembers another, or an interface of it. It reads as null once the target is destroyed, and can
/// still be compared and hashed. T may be incomplete wherever the Ref is not assigned from a pointer.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (!target) return;
        pointer = const_cast<std::remove_const_t<T>*>(target);
        if constexpr (std::is_base_of_v<Object, T>) {
            id = target->GetObjectId();
        } else {
            id = dynamic_cast<const Object&>(*target).GetObjectId();
        }
    }
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) {
        pointer = const_cast<std::remove_const_t<T>*>(static_cast<T*>(other.Get()));
        id = other.GetObjectId();
    }

    T* Get() const { return id.IsAlive() ? static_cast<T*>(pointer) : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!id.IsAlive()) ThrowMissing();
        return static_cast<T*>(pointer);
    }
    T& operator*() const { return *operator->(); }
    /// The target as another class or interface, or null.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(id.Find());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return id == other.GetObjectId();
    }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }
    bool operator==(std::nullptr_t) const { return !id.IsAlive(); }
};

/// The owner of a listener, tween or call: made from `this`, a reference, a pointer or a Ref, also to an interface of
/// an object.
struct Owner {
    Owner(const Object& object) : id(object.GetObjectId()) {}
    Owner(const Object* object) : id(object ? object->GetObjectId() : ObjectId()) {}
    template <class T>
        requires(!std::is_base_of_v<Object, T> && std::is_polymorphic_v<T>)
    Owner(const T* target) : Owner(dynamic_cast<const Object*>(target)) {}
    Owner(const RefBase& ref) : id(ref.GetObjectId()) {}

    /// An owner that lasts as long as the process, for static code.
    static Owner Process();

    ObjectId id;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
        return std::size_t{ref.GetObjectId().generation} << 32 | ref.GetObjectId().slot;
    }
};
