/*
 * Holds adopted objects in a table by slot and takes components through creation, enabling, start,
 * per-frame hooks and destruction. RefreshActive recomputes `active` down the tree and hands the
 * components of changed entities to Refresh, which runs the due hooks and queues those yet to
 * start. RunHook first drains that queue through RunStarts, which enters started components in the
 * hook lists, and then walks the list of its own hook. Destruction runs the hooks of a batch,
 * kills references, and moves ownership from the slot to `retired`, where the memory stays valid
 * until FreeDestroyed. Raw pointers held during a pass rely on that delay.
 */
#include "platform/scene/lifecycle.h"

#include <array>
#include <map>

#include "platform/core/log.h"
#include "platform/scene/prefetch.h"
#include "platform/scene/scenes.h"

namespace engine {
namespace {

// In the order of the Hook enum and of kMethods in RunHook: a hook's number indexes `lists` and
// kMethods, and its bit in `listed` and `unusedHooks` is 1 shifted by that number, so Update is 1
// and has bit 2.
constexpr std::array kHooks{Lifecycle::Hook::FixedUpdate, Lifecycle::Hook::Update, Lifecycle::Hook::LateUpdate,
                            Lifecycle::Hook::EndOfFrame};

struct LifecycleState {
    /// By slot.
    std::vector<std::unique_ptr<Object>> owned;
    // Already destroyed but still in memory, so that a pass whose hook destroyed a component can
    // go on reading its flags.
    std::vector<std::unique_ptr<Object>> retired;
    /// With the execution order of each, read while the component was at hand.
    std::vector<std::pair<Ref<Component>, int>> unstarted;
    std::vector<Ref<Object>> scheduled;
    /// For each hook, by execution order. Entries that no longer want the hook are dropped as it runs.
    std::array<std::map<int, std::vector<Ref<Component>>>, kHooks.size()> lists;
};

LifecycleState& State() {
    // Without destruction at exit, objects still owned then do not run their destructors while
    // other statics are going away.
    [[clang::no_destroy]] static LifecycleState state;
    return state;
}

/// Keeps the order among components of the same execution order, `orders` holding that of each. Few orders are in use,
/// so the components are dealt out to them rather than compared.
void SortByExecutionOrder(std::vector<Component*>& components, const std::vector<int>& orders) {
    if (std::ranges::is_sorted(orders)) return;
    std::map<int, std::size_t> firstPlace;
    for (const int order : orders) ++firstPlace[order];
    std::size_t place = 0;
    // Turns counts into first places. Orders 5, 0, 5 give the counts 0:1 and 5:2, which become the
    // places 0:0 and 5:1; the components then land at 1, 0 and 2, so the two of order 5 keep their
    // sequence.
    for (auto& [order, count] : firstPlace) place += std::exchange(count, place);
    std::vector<Component*> sorted(components.size());
    for (std::size_t at = 0; at < components.size(); ++at) sorted[firstPlace[orders[at]]++] = components[at];
    components = std::move(sorted);
}

/// Nearly always the components are in order already, which one look at each tells. Otherwise, since they lie all over
/// memory, each one's order is read once more into a list of their own.
void SortByExecutionOrder(std::vector<Component*>& components) {
    const auto orderOf = [](const Component* component) { return component->GetType().executionOrder; };
    if (std::ranges::is_sorted(components, {}, orderOf)) return;
    std::vector<int> orders(components.size());
    std::ranges::transform(components, orders.begin(), orderOf);
    SortByExecutionOrder(components, orders);
}

/// Whether starting a component of the type can make any difference: it runs OnStart, or lists the component for a
/// per-frame hook that it may use. For a type that does neither, starting only sets the switch.
bool StartMatters(const TypeInfo& type) {
    // Four hooks make the mask 15. A type must have all four bits in `unusedHooks`, and an empty
    // start, to be passed over.
    constexpr unsigned kEveryHook = (1u << kHooks.size()) - 1;
    return !type.startsEmpty || (type.unusedHooks & kEveryHook) != kEveryHook;
}

void RetireOwned(Object& object) { Lifecycle::Retire(std::move(State().owned[object.GetObjectId().slot])); }

}  // namespace

// The slot must be empty by now, since assigning over an object would delete it at once instead of
// by way of `retired`. Growing to 2 * slot + 1 keeps resizes rare: slot 10 in a table of 10 makes
// it 21.
void Lifecycle::Adopt(std::unique_ptr<Object> object) {
    const std::size_t slot = object->GetObjectId().slot;
    if (slot >= State().owned.size()) State().owned.resize(2 * slot + 1);
    State().owned[slot] = std::move(object);
}

void Lifecycle::Retire(std::unique_ptr<Object> object) { State().retired.push_back(std::move(object)); }

// The list is swapped out before its objects are deleted, so a destructor that retires something
// adds to a fresh list and not to the one being cleared.
void Lifecycle::FreeDestroyed() { std::exchange(State().retired, {}); }

void Lifecycle::GatherChanged(Entity& entity, std::vector<Component*>& changed) {
    // A root is active only within a scene, which keeps detached trees, such as those just built,
    // from running hooks.
    const bool placeIsActive = entity.parent ? entity.parent->active : entity.scene != nullptr;
    const bool active = entity.activeSelf && placeIsActive && !entity.destroying;
    // Children depend on this entity only through `active`, so an unchanged value ends the
    // descent. A child whose own switch changed must therefore be passed in itself.
    if (std::exchange(entity.active, active) == active) return;
    for (Component* component : entity.components) {
        if (!active) component->StopAllRoutines();
        // Collected rather than refreshed here: a hook may alter the tree being walked, and should
        // find the flags of the whole subtree already up to date.
        changed.push_back(component);
    }
    for (Entity* child : entity.children) GatherChanged(*child, changed);
}

// One list for all the entities, so that execution order holds across them and not just within
// each.
void Lifecycle::RefreshActive(const std::vector<Entity*>& entities) {
    std::vector<Component*> changed;
    for (Entity* entity : entities) GatherChanged(*entity, changed);
    RefreshChanged(changed);
}

void Lifecycle::RefreshActive(Entity& entity, std::size_t components) {
    std::vector<Component*> changed;
    changed.reserve(components);
    GatherChanged(entity, changed);
    RefreshChanged(changed);
}

void Lifecycle::RefreshChanged(std::vector<Component*>& changed) {
    SortByExecutionOrder(changed);
    for (std::size_t at = 0; at < changed.size(); ++at) {
        PrefetchAhead(changed, at, [](const Component& ahead) { Prefetch(ahead.GetEntity(), 1); });
        Refresh(*changed[at]);
    }
}

// Flags are set before the hook they stand for, so a nested Refresh from inside a hook does not
// run it twice. OnCreate needs just an active entity, while OnEnable also needs the component's
// own switch.
void Lifecycle::Refresh(Component& component) {
    Component::Life& life = component.life;
    const auto isPresent = [&] { return component.hostEntity->active && !life.destroying; };
    if (isPresent() && !std::exchange(life.created, true)) Guard(&component, [&] { component.OnCreate(); });

    // Asked again, because OnCreate may have deactivated the entity or destroyed the component.
    const bool running = isPresent() && life.enabled;
    if (std::exchange(life.running, running) == running) return;
    if (!running) return Guard(&component, [&] { component.OnDisable(); });
    if (!life.started && !StartMatters(*component.hostType)) life.started = true;
    // Switching off and on before the start queues the component twice; RunStarts skips the second
    // entry by `started`.
    if (!life.started) State().unstarted.emplace_back(&component, component.hostType->executionOrder);
    // Takes effect for a component that started earlier and is running again. One still waiting to
    // start is refused by Wants and is listed by RunStarts.
    Enlist(component);
    Guard(&component, [&] { component.OnEnable(); });
}

bool Lifecycle::Wants(const Component& component, Hook hook) {
    const Component::Life& life = component.life;
    return life.running && life.started && life.updating && !(component.hostType->unusedHooks & BitOf(hook));
}

void Lifecycle::Enlist(Component& component) {
    for (const Hook hook : kHooks) {
        // The `listed` bit prevents a second entry when a component is switched off and on before
        // RunHook has dropped the old one.
        if (!Wants(component, hook) || (component.life.listed & BitOf(hook))) continue;
        component.life.listed |= BitOf(hook);
        State().lists[static_cast<int>(hook)][component.hostType->executionOrder].emplace_back(&component);
    }
}

void Lifecycle::RunStarts() {
    // An OnStart may create or enable further components; they are queued anew and start in
    // another round of the same call.
    while (!State().unstarted.empty()) {
        std::vector<std::pair<Ref<Component>, int>> taken = std::exchange(State().unstarted, {});
        std::vector<Component*> batch;
        std::vector<int> orders;
        batch.reserve(taken.size());
        orders.reserve(taken.size());
        for (const auto& [component, order] : taken) {
            if (!component) continue;
            batch.push_back(component);
            orders.push_back(order);
        }
        // The list keeps its memory for the next crowd.
        taken.clear();
        std::swap(State().unstarted, taken);
        SortByExecutionOrder(batch, orders);
        for (std::size_t at = 0; at < batch.size(); ++at) {
            PrefetchAhead(batch, at, [](const Component&) {});
            Component* component = batch[at];
            // A component switched off since it was queued keeps `started` false, so Refresh
            // queues it again when it next runs.
            if (!component->life.running || std::exchange(component->life.started, true)) continue;
            Guard(component, [&] { component->OnStart(); });
            // Has to follow the start, since Wants refuses a component that has not started.
            Enlist(*component);
        }
    }
}

void Lifecycle::RunHook(Hook hook) {
    constexpr std::array kMethods{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate,
                                  &Component::OnEndOfFrame};
    RunStarts();
    for (auto& [order, list] : State().lists[static_cast<int>(hook)]) {
        // The count is fixed up front, so components enlisted in this list by a hook wait for the
        // next run. Access is by index because such an addition may move the vector's memory.
        for (std::size_t i = 0, count = list.size(); i < count; ++i) {
            Component* component = list[i];
            if (!component || !Wants(*component, hook)) continue;
            Guard(component, [&] { (component->*kMethods[static_cast<int>(hook)])(); });
        }
        // Dropped after the calls, so that indices hold during them. Clearing the `listed` bit
        // lets Enlist enter the component again later.
        std::erase_if(list, [&](Component* component) {
            if (component && Wants(*component, hook)) return false;
            if (component) component->life.listed &= ~BitOf(hook);
            return true;
        });
    }
}

void Lifecycle::TellAll(const std::function<void(Component&)>& tell) {
    std::vector<Component*> components = Scenes::FindAll<Component>();
    SortByExecutionOrder(components);
    for (Component* component : components) {
        // Checked at each turn, since an earlier component's hook may have destroyed this one.
        // Components that have not had OnCreate are not told.
        if (component->IsAlive() && component->life.created) Guard(component, [&] { tell(*component); });
    }
}

void Lifecycle::TellPaused(bool paused) {
    TellAll([&](Component& component) { component.OnPause(paused); });
}

void Lifecycle::TellFocused(bool focused) {
    TellAll([&](Component& component) { component.OnFocus(focused); });
}

void Lifecycle::TellQuitting() {
    TellAll([](Component& component) { component.OnQuit(); });
}

void Lifecycle::Schedule(Object& entityOrComponent) { State().scheduled.emplace_back(&entityOrComponent); }

void Lifecycle::DestroyScheduled() {
    // Hooks run by a batch may schedule more, which is destroyed in further rounds before this
    // returns.
    while (!State().scheduled.empty()) {
        std::vector<Entity*> entities;
        std::vector<Component*> components;
        for (const Ref<Object>& object : std::exchange(State().scheduled, {})) {
            if (auto* entity = object.As<Entity>()) entities.push_back(entity);
            if (auto* component = object.As<Component>()) components.push_back(component);
        }
        DestroyBatch(std::move(entities), std::move(components));
    }
}

void Lifecycle::GatherDoomed(Entity& entity, std::vector<Entity*>& doomed, std::vector<Component*>& components) {
    // Claims the entity, so one given twice, or both by itself and through its parent, is gathered
    // once.
    if (std::exchange(entity.destroying, true)) return;
    entity.active = false;
    doomed.push_back(&entity);
    components.insert(components.end(), entity.components.begin(), entity.components.end());
    for (Entity* child : entity.children) GatherDoomed(*child, doomed, components);
}

void Lifecycle::DestroyBatch(std::vector<Entity*> entities, std::vector<Component*> components) {
    std::vector<Entity*> doomed;
    for (Entity* entity : entities) GatherDoomed(*entity, doomed, components);
    // Marks and filters in one step: a component listed both by itself and through its entity
    // stays once, and one claimed by a batch under way is left to that batch.
    std::erase_if(components, [](Component* component) { return std::exchange(component->life.destroying, true); });
    // With `destroying` set, Refresh can do no more than run OnDisable, on those that were
    // running. All of these come before the first OnDestroy.
    for (Component* component : components) Refresh(*component);
    for (Component* component : components) {
        if (component->life.created) Guard(component, [&] { component->OnDestroy(); });
    }

    // The hooks may have given the doomed new children or components, which go with them.
    std::vector<Entity*> lateEntities;
    std::vector<Component*> lateComponents;
    for (const Entity* entity : doomed) {
        for (Entity* child : entity->children) {
            if (!child->destroying) lateEntities.push_back(child);
        }
        for (Component* component : entity->components) {
            if (!component->life.destroying) lateComponents.push_back(component);
        }
    }
    // The recursion finishes the latecomers while the objects of this batch still have their
    // references and owners.
    if (!lateEntities.empty() || !lateComponents.empty()) DestroyBatch(lateEntities, lateComponents);

    for (Component* component : components) {
        // Only a surviving entity needs its list corrected; a doomed one goes with its list.
        if (!component->hostEntity->destroying) std::erase(component->hostEntity->components, component);
        component->KillReferences();
        RetireOwned(*component);
    }
    // Gathering puts an entity before the children it reaches, so going backwards retires those
    // children first. Just the tops of doomed trees are unlinked, from a surviving parent or from
    // their scene.
    for (auto entity = doomed.rbegin(); entity != doomed.rend(); ++entity) {
        if (!(*entity)->parent || !(*entity)->parent->destroying) (*entity)->Unlink();
        (*entity)->KillReferences();
        RetireOwned(**entity);
    }
}

}  // namespace engine
