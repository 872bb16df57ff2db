/*
 * Keeps listeners in the order they were added, with a count per owner and method beside them.
 * Removal happens in two steps: a listener is first flagged, then Prune takes it out of the list
 * and lowers its count. Dispatch walks a copy of the list that shares the listener objects, so the
 * flag also reaches a raise that is under way.
 */
#include "platform/core/event.h"

#include <algorithm>
#include <utility>

namespace engine {

std::size_t EventBase::NamedHash::operator()(const Named& key) const noexcept {
    std::size_t hash = std::size_t{key.owner.generation} << 32 | key.owner.slot;
    for (const std::uintptr_t part : key.method) hash = (hash ^ part) * 0x9E3779B97F4A7C15ULL;
    return hash;
}

EventBase::EventBase() = default;
EventBase::EventBase(const EventBase&) {}
EventBase::~EventBase() = default;

ListenerId EventBase::Insert(std::unique_ptr<Listener> listener, ObjectId owner, MethodKey method) {
    static std::uint64_t lastId = 0;
    listener->owner = owner;
    listener->method = method;
    listener->id = ListenerId{++lastId};
    // Listeners of dead owners are swept out only when the vector is full, just before it would
    // grow. Most insertions thus skip the scan, and the dead do not pile up without limit.
    if (listeners.size() == listeners.capacity()) Prune();
    // An empty key marks a listener added as a function object, which cannot be looked up by
    // method; Forget skips the same ones.
    if (method != MethodKey{}) ++named[{owner, method}];
    return listeners.emplace_back(std::move(listener))->id;
}

void EventBase::Remove(ListenerId id) {
    for (const auto& listener : listeners) listener->removed |= listener->id == id;
    Prune();
}

void EventBase::RemoveMethod(ObjectId owner, MethodKey method) {
    // Searches from the back, so of two equal additions the later one goes and the earlier keeps
    // its place.
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& listener) {
        return listener->owner == owner && listener->method == method;
    });
    if (last != listeners.rend()) Remove((*last)->id);
}

bool EventBase::ContainsMethod(ObjectId owner, MethodKey method) const { return named.contains({owner, method}); }

void EventBase::RemoveAll(Owner owner) {
    for (const auto& listener : listeners) listener->removed |= listener->owner == owner.id;
    Prune();
}

void EventBase::Clear() {
    // Emptying the list is not enough: a Dispatch in progress holds its own copy and would go on
    // calling these without the flag.
    for (const auto& listener : std::exchange(listeners, {})) listener->removed = true;
    named.clear();
}

bool EventBase::HasListeners() const { return std::ranges::any_of(listeners, &Listener::IsLive); }

void EventBase::Prune() {
    std::erase_if(listeners, [this](const auto& listener) {
        if (listener->IsLive()) return false;
        // Lowering the count along with each erased listener keeps ContainsMethod in step with the
        // list.
        Forget(*listener);
        return true;
    });
}

void EventBase::Forget(const Listener& listener) {
    if (listener.method == MethodKey{}) return;
    const auto counted = named.find({listener.owner, listener.method});
    if (counted != named.end() && --counted->second == 0) named.erase(counted);
}

void EventBase::Dispatch(void (*call)(Listener&, void*), void* context) const {
    // The copy lets a listener change the list, or even destroy the event.
    for (const auto& listener : std::vector(listeners)) {
        // Checked just before each call: if the first listener removes the second, the second is
        // not called in this raise. One added meanwhile is not in the copy and waits for the next
        // raise.
        if (listener->IsLive()) call(*listener, context);
    }
}

}  // namespace engine
