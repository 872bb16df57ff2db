#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/lifecycle.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

std::string Component::DebugName() const { return hostEntity ? hostEntity->Path() + ":" + hostType->name : ""; }

void Component::SetEnabled(bool enabled) {
    life.enabled = enabled;
    if (life.created) Lifecycle::Refresh(*this);
}

void Component::SetUpdating(bool updating) {
    life.updating = updating;
    if (life.running) Lifecycle::Enlist(*this);
}

RoutineHandle Component::Start(Routine routine) {
    if (!hostEntity->IsActive()) {
        LogInfo("A routine was not started because its object is inactive", this);
        return {};
    }
    std::erase_if(life.routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Noted first, since the routine may deactivate its own object before its first wait.
    life.routines.push_back(routine.Handle());
    return std::move(routine).Run(this);
}

void Component::Stop(RoutineHandle& handle) { std::exchange(handle, {}).Stop(); }

void Component::StopAllRoutines() {
    for (const RoutineHandle& handle : std::exchange(life.routines, {})) handle.Stop();
}

void Component::OnFixedUpdate() { hostType->unusedHooks |= Lifecycle::BitOf(Lifecycle::Hook::FixedUpdate); }
void Component::OnUpdate() { hostType->unusedHooks |= Lifecycle::BitOf(Lifecycle::Hook::Update); }
void Component::OnLateUpdate() { hostType->unusedHooks |= Lifecycle::BitOf(Lifecycle::Hook::LateUpdate); }
void Component::OnEndOfFrame() { hostType->unusedHooks |= Lifecycle::BitOf(Lifecycle::Hook::EndOfFrame); }

}  // namespace engine
