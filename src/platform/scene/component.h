#pragma once

#include "platform/core/routine.h"
#include "platform/reflect/type.h"
#include "platform/scene/entity.h"

namespace engine {

class Problems;

/// A piece of behaviour or data on an Entity. All hooks run inside the error boundary.
class Component : public Object {
public:
    Component();
    Component(const Component&) = delete;
    ~Component() override;

    Entity& GetEntity() const { return *hostEntity; }
    const TypeInfo& GetType() const { return *hostType; }
    std::string DebugName() const override;

    // Short forms for the entity's.
    const std::string& Name() const { return hostEntity->Name(); }
    Vec3 Position() const { return hostEntity->Position(); }
    template <class T>
    T* GetComponent() const {
        return hostEntity->GetComponent<T>();
    }

    /// The component's own switch; `enabled` in content.
    bool IsEnabled() const { return life.enabled; }
    void SetEnabled(bool enabled);
    /// Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return life.running; }

    /// Runs the routine up to its first wait. It ends when the entity is deactivated, and does not start on an
    /// inactive one.
    RoutineHandle Start(Routine routine);
    /// Stops the routine or call, if any, and empties the handle.
    static void Stop(RoutineHandle& handle);
    void StopAllRoutines();

protected:
    /// Content has been read into a template or a scene: fill references that follow from the hierarchy. This runs on
    /// the template, not on its copies, so whatever it sets must be a described field.
    virtual void OnWire() {}
    /// After all wiring: report mistakes in the content.
    virtual void OnValidate(Problems&) {}

    /// When the entity first becomes active, even if this component is not enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if OnCreate has run. Refs to everything that is destroyed along with this still hold.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// The entity's world transform is about to read differently. Told once until that is next read, so only take note.
    virtual void OnTransformChanged() {}
    /// The entity, or one above it, has a new parent, place among its siblings or layer.
    virtual void OnHierarchyChanged() {}

    /// Switches the four per-frame hooks off and on, so that a component at rest costs nothing. On at first.
    void SetUpdating(bool updating);

private:
    friend class Entity;
    friend class Lifecycle;
    friend class SceneBuilder;
    template <class T>
    friend struct detail::KeepsEmptyStart;

    // A class that does not override one of these is never called for it again, so an override has no base to call.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnEndOfFrame();

    struct Life {
        bool enabled = true;
        bool updating = true;
        bool created = false;
        bool running = false;
        bool started = false;
        bool destroying = false;
        /// Whether Start has noted routines of this component, which few components ever run: the handles are kept
        /// aside, so that every other component is a list's worth smaller.
        std::uint8_t hasRoutines : 1 = 0;
        /// One bit for each per-frame list that holds this component.
        std::uint8_t listed : 4 = 0;
    };

    Entity* hostEntity = nullptr;
    const TypeInfo* hostType = nullptr;
    Life life;
};

/// A class that overrides OnStart, in whatever section, finds no accessible member of Component by that name.
template <class T>
    struct detail::KeepsEmptyStart : std::bool_constant < requires {
    requires std::is_same_v<decltype(&T::OnStart), void (Component::*)()>;
}>{};

}  // namespace engine
