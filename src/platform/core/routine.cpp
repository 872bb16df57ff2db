/*
 * Runs coroutines as fibers that the scheduler resumes from its waiting lists. A wait puts its
 * fiber into a list, a later pass resumes it when due, and a fiber that finishes resumes its
 * dependants at once. Stopping only marks a fiber and those tied to it; ReleaseStoppedRoutines
 * destroys their frames afterwards, and also stops the fibers whose owner has died.
 */
#include "platform/core/routine.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {
namespace detail {
namespace {

/// Frame times are rounded, so sixty of them may fall just short of a second.
constexpr float kTimeTolerance = 1e-5f;

struct Waiter {
    std::shared_ptr<Fiber> fiber;
    Wait wait;
    int frame;
};

struct Scheduler {
    std::uint64_t lastSerial = 0;
    /// Every fiber that exists, in the order of their making.
    std::map<std::uint64_t, Fiber*> all;
    std::vector<Waiter> waiting;
    std::vector<std::shared_ptr<Fiber>> waitingForEndOfFrame;
    /// A stopped coroutine may still be on the call stack, so its frame is kept until the game's frame is over.
    std::vector<std::shared_ptr<Fiber>> stopped;
};

Scheduler& State() {
    [[clang::no_destroy]] static Scheduler scheduler;
    return scheduler;
}

bool IsDue(Waiter& waiter) {
    // A wait begun in this frame is never due in it, so even Seconds(0) lasts until another frame.
    if (waiter.frame == Time::Frame()) return false;
    switch (waiter.wait.kind) {
        // The remainder is kept in the waiter: 0.05 seconds at 0.02 a frame leaves 0.03, then
        // 0.01, and is due on the third pass.
        case Wait::Kind::Seconds: return (waiter.wait.seconds -= Time::Delta()) <= kTimeTolerance;
        case Wait::Kind::RealSeconds: return (waiter.wait.seconds -= Time::UnscaledDelta()) <= kTimeTolerance;
        case Wait::Kind::Condition: try { return waiter.wait.condition();
            } catch (...) {
                LogCurrentException(waiter.fiber->owner.Find());
                waiter.fiber->Stop();
                return false;
            }
        default: return true;
    }
}

void ReleaseFrame(Fiber& fiber) {
    // The handle is cleared before the frame is destroyed, so a destructor in it that leads back
    // here cannot destroy it twice.
    if (fiber.frame) std::exchange(fiber.frame, nullptr).destroy();
}

}  // namespace

Fiber::Fiber() : owner(Owner::Process().id), serial(++State().lastSerial), startOrder(serial) {
    State().all[serial] = this;
}

Fiber::~Fiber() {
    State().all.erase(serial);
    ReleaseFrame(*this);
    if (error && !errorSeen) Guard(owner.Find(), [&] { std::rethrow_exception(error); });
}

void Fiber::Resume() {
    if (!IsRunning()) return;
    // The coroutine may drop the last other reference to its own fiber while it runs.
    const auto self = shared_from_this();
    frame.resume();
    if (finished) Finish();
}

// Also called by Completion, whose fiber has no frame. Results live in the fiber, so dependants
// can still read them once the frame is gone.
void Fiber::Finish() {
    const auto self = shared_from_this();
    finished = true;
    ReleaseFrame(*this);
    for (const auto& dependant : std::exchange(dependants, {})) dependant->Resume();
}

void Fiber::Stop() {
    if (finished || stopped) return;
    // Set before the stop spreads, since the inner step usually lists this fiber as its dependant
    // and would call back without end.
    stopped = true;
    State().stopped.push_back(shared_from_this());
    if (const auto step = inner.lock()) step->Stop();
    for (const auto& dependant : std::exchange(dependants, {})) dependant->Stop();
}

void Fiber::Rethrow() {
    errorSeen = true;
    if (error) std::rethrow_exception(error);
}

void Wait::Schedule(Fiber& fiber) {
    if (kind == Kind::EndOfFrame) {
        State().waitingForEndOfFrame.push_back(fiber.shared_from_this());
    } else {
        State().waiting.push_back({fiber.shared_from_this(), std::move(*this), Time::Frame()});
    }
}

void ResumeWaitingRoutines() {
    // Waits begun during this pass go into the new list, so they neither disturb the loop nor run
    // in it.
    std::vector<Waiter> waiters = std::exchange(State().waiting, {});
    for (Waiter& waiter : waiters) {
        if (!waiter.fiber->IsRunning()) continue;
        if (IsDue(waiter)) {
            std::exchange(waiter.fiber, nullptr)->Resume();
        } else {
            State().waiting.push_back(std::move(waiter));
        }
    }
}

void ResumeEndOfFrameRoutines() {
    auto fibers = std::exchange(State().waitingForEndOfFrame, {});
    // A step shares the startOrder of its outer routine: step 5 inside routine 1 still runs before
    // routine 3.
    std::ranges::sort(fibers, {}, &Fiber::startOrder);
    for (auto& fiber : fibers) std::exchange(fiber, nullptr)->Resume();
}

void ReleaseStoppedRoutines() {
    // Stop leaves the map alone and keeps the fiber referenced, so the loop can go on; frames are
    // destroyed only after it.
    for (const auto& [serial, fiber] : State().all) {
        if (!fiber->owner.IsAlive()) fiber->Stop();
    }
    for (const auto& fiber : std::exchange(State().stopped, {})) {
        fiber->dependants.clear();
        ReleaseFrame(*fiber);
    }
}

void StopAllWaiting() {
    for (const auto& [serial, fiber] : State().all) fiber->Stop();
    ReleaseStoppedRoutines();
    State().waiting.clear();
    State().waitingForEndOfFrame.clear();
}

}  // namespace detail

bool RoutineHandle::IsRunning() const {
    const auto state = fiber.lock();
    return state && state->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto state = fiber.lock()) state->Stop();
}

detail::Wait RoutineHandle::operator co_await() const {
    // The handle is weak, so waiting does not keep the routine alive. Being stopped also ends the
    // wait, whereas a dependant would be stopped too.
    return Until([handle = *this] { return !handle.IsRunning(); });
}

Routine Routine::promise_type::get_return_object() {
    auto state = std::make_shared<detail::Fiber>();
    state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
    fiber = state.get();
    return Routine(std::move(state));
}

RoutineHandle Routine::Run(Owner owner) && {
    const auto state = std::move(fiber);
    state->owner = owner.id;
    state->Resume();
    return RoutineHandle(state);
}

// True leaves the outer routine suspended; false lets it go on at once, as when the step finished
// without waiting.
bool Routine::RunInside(detail::Fiber& outer) {
    if (!outer.IsRunning()) return true;
    fiber->owner = outer.owner;
    fiber->startOrder = outer.startOrder;
    outer.inner = fiber;
    fiber->Resume();
    if (!outer.IsRunning()) return true;
    if (fiber->finished) return false;
    // Added only after the first run, or a step that finished at once would resume the outer
    // routine from Finish as well.
    fiber->dependants.push_back(outer.shared_from_this());
    return true;
}

namespace {

Routine CallAfter(float seconds, std::function<void()> function) {
    co_await Seconds(seconds);
    function();
}

Routine CallEvery(Owner owner, float firstAfter, float interval, std::function<void()> function) {
    // With 2 and 0.5 the calls come after about 2, 2.5 and 3 seconds; an interval of 0 calls once
    // a frame.
    for (float wait = firstAfter;; wait = interval) {
        co_await Seconds(wait);
        Guard(owner.id.Find(), function);
    }
}

}  // namespace

RoutineHandle CallLater(Owner owner, float seconds, std::function<void()> function) {
    return CallAfter(seconds, std::move(function)).Run(owner);
}

RoutineHandle CallRepeating(Owner owner, float firstAfter, float interval, std::function<void()> function) {
    return CallEvery(owner, firstAfter, interval, std::move(function)).Run(owner);
}

}  // namespace engine
