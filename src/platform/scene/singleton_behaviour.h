#pragma once

#include "platform/scene/component.h"

namespace engine {

/// The base of a manager of which one lives at a time: `class Foo : public SingletonBehaviour<Foo>`. One that is no
/// component is a SingleObject, reached the same way. A subclass that overrides OnCreate or OnDestroy calls this
/// class's too.
template <class T>
class SingletonBehaviour : public Component {
public:
    /// Tests false when there is none; `->` then throws.
    static Ref<T> Instance() { return instance; }

protected:
    void OnCreate() override {
        if (instance) {
            DropDuplicate();
        } else {
            instance = static_cast<T*>(this);
        }
    }
    void OnDestroy() override {
        if (IsInstance()) instance.Reset();
    }

    /// False for a duplicate, which as a rule is destroyed at the end of its first frame.
    bool IsInstance() const { return instance.GetObjectId() == GetObjectId(); }
    /// What a second instance does at its creation, while the first stays registered: by default its whole object
    /// goes. A manager that shares its object with others may take only itself away, or stay unregistered.
    virtual void DropDuplicate() { Destroy(GetEntity()); }

private:
    static inline Ref<T> instance;
};

}  // namespace engine
