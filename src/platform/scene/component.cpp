/*
 * Connects a component's switches and routines to Lifecycle. The setters store a flag and call
 * Lifecycle only when the component has got far enough for it to matter. Routine handles live in a
 * table keyed by component, and life.hasRoutines tells whether there is an entry, so the two must
 * change together.
 */
#include "platform/scene/component.h"

#include <unordered_map>

#include "platform/core/log.h"
#include "platform/scene/lifecycle.h"

namespace engine {
namespace {

/// The routines that each component has started, for those that have.
std::unordered_map<const Component*, std::vector<RoutineHandle>>& RoutineLists() {
    [[clang::no_destroy]] static std::unordered_map<const Component*, std::vector<RoutineHandle>> lists;
    return lists;
}

}  // namespace

Component::Component() = default;

Component::~Component() {
    if (life.hasRoutines) RoutineLists().erase(this);
}

std::string Component::DebugName() const { return hostEntity ? hostEntity->Path() + ":" + hostType->name : ""; }

void Component::SetEnabled(bool enabled) {
    // Before creation the flag is just stored.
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
    std::vector<RoutineHandle>& routines = RoutineLists()[this];
    life.hasRoutines = true;
    // Finished handles are dropped at each start, so a component that starts many short routines
    // does not gather them.
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Noted first, since the routine may deactivate its own object before its first wait.
    routines.push_back(routine.Handle());
    return std::move(routine).Run(this);
}

// The caller's handle is emptied before the routine stops, so code that runs during the stop finds
// it empty.
void Component::Stop(RoutineHandle& handle) { std::exchange(handle, {}).Stop(); }

void Component::StopAllRoutines() {
    if (!life.hasRoutines) return;
    // Cleared before the stops, so that a routine started by one of them sets it again along with
    // a new entry.
    life.hasRoutines = false;
    // Taken out first, since a routine that stops may start another.
    const std::vector<RoutineHandle> routines = std::move(RoutineLists().extract(this).mapped());
    for (const RoutineHandle& handle : routines) handle.Stop();
}

// Reached when a class does not override the hook. The bit is set on the type, so one call speaks
// for all components of that type.
void Component::OnFixedUpdate() { hostType->unusedHooks |= Lifecycle::BitOf(Lifecycle::Hook::FixedUpdate); }
void Component::OnUpdate() { hostType->unusedHooks |= Lifecycle::BitOf(Lifecycle::Hook::Update); }
void Component::OnLateUpdate() { hostType->unusedHooks |= Lifecycle::BitOf(Lifecycle::Hook::LateUpdate); }
void Component::OnEndOfFrame() { hostType->unusedHooks |= Lifecycle::BitOf(Lifecycle::Hook::EndOfFrame); }

}  // namespace engine
