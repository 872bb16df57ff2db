#include "platform/core/event.h"

#include <algorithm>
#include <utility>

namespace engine {

EventBase::EventBase() = default;
EventBase::EventBase(const EventBase&) {}
EventBase::~EventBase() = default;

ListenerId EventBase::Insert(std::unique_ptr<Listener> listener, ObjectId owner, MethodKey method) {
    static std::uint64_t lastId = 0;
    listener->owner = owner;
    listener->method = method;
    listener->id = ListenerId{++lastId};
    if (listeners.size() == listeners.capacity()) Prune();
    return listeners.emplace_back(std::move(listener))->id;
}

void EventBase::Remove(ListenerId id) {
    for (const auto& listener : listeners) listener->removed |= listener->id == id;
    Prune();
}

void EventBase::RemoveMethod(ObjectId owner, MethodKey method) {
    const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const auto& listener) {
        return listener->owner == owner && listener->method == method;
    });
    if (last != listeners.rend()) Remove((*last)->id);
}

bool EventBase::ContainsMethod(ObjectId owner, MethodKey method) const {
    return std::ranges::any_of(
        listeners, [&](const auto& listener) { return listener->owner == owner && listener->method == method; });
}

void EventBase::RemoveAll(Owner owner) {
    for (const auto& listener : listeners) listener->removed |= listener->owner == owner.id;
    Prune();
}

void EventBase::Clear() {
    for (const auto& listener : std::exchange(listeners, {})) listener->removed = true;
}

bool EventBase::HasListeners() const { return std::ranges::any_of(listeners, &Listener::IsLive); }

void EventBase::Prune() {
    std::erase_if(listeners, [](const auto& listener) { return !listener->IsLive(); });
}

void EventBase::Dispatch(void (*call)(Listener&, void*), void* context) const {
    // The copy lets a listener change the list, or even destroy the event.
    for (const auto& listener : std::vector(listeners)) {
        if (listener->IsLive()) call(*listener, context);
    }
}

}  // namespace engine
