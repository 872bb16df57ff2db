#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

namespace engine {

/// Owns all entities and components, and calls their hooks. For the engine layer's own use.
class Lifecycle {
public:
    enum class Hook { FixedUpdate, Update, LateUpdate, EndOfFrame };
    static constexpr unsigned BitOf(Hook hook) { return 1u << static_cast<int>(hook); }

    /// Keeps the object until it has been destroyed and the frame is over.
    static void Adopt(std::unique_ptr<Object> object);
    /// Frees the object when the frame is over.
    static void Retire(std::unique_ptr<Object> object);

    /// Brings the entities and all below them in line with their switches and places, running the hooks that are due.
    static void RefreshActive(const std::vector<Entity*>& entities);
    /// The same for one entity, below which about `components` may change.
    static void RefreshActive(Entity& entity, std::size_t components = 0);
    /// Runs whichever of OnCreate, OnEnable and OnDisable is due.
    static void Refresh(Component& component);
    /// Enters the component in the lists of its per-frame hooks.
    static void Enlist(Component& component);

    static void RunStarts();
    /// Also starts whatever has not started yet.
    static void RunHook(Hook hook);
    static void TellPaused(bool paused);
    static void TellFocused(bool focused);
    static void TellQuitting();

    static void Schedule(Object& entityOrComponent);
    static void DestroyScheduled();
    /// Runs the hooks of the whole batch, and only then kills the references to it.
    static void DestroyBatch(std::vector<Entity*> entities, std::vector<Component*> components = {});
    static void FreeDestroyed();

private:
    static void GatherChanged(Entity& entity, std::vector<Component*>& changed);
    static void RefreshChanged(std::vector<Component*>& changed);
    static void GatherDoomed(Entity& entity, std::vector<Entity*>& doomed, std::vector<Component*>& components);
    static bool Wants(const Component& component, Hook hook);
    static void TellAll(const std::function<void(Component&)>& tell);
};

}  // namespace engine
