#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/object.h"

// Coroutines outlive the call that starts them, so they take their parameters by value (a Ref for an object) and are
// never lambdas with captures. Across a co_await, keep Refs, not pointers.
namespace engine {

namespace detail {

/// The state of one coroutine, shared by its handles and by whatever it waits for.
struct Fiber : std::enable_shared_from_this<Fiber> {
    Fiber();
    virtual ~Fiber();

    bool IsRunning() const { return !finished && !stopped && owner.IsAlive(); }
    void Resume();
    void Stop();
    void Finish();
    /// Throws what the coroutine threw, if anything.
    void Rethrow();

    std::coroutine_handle<> frame;
    ObjectId owner;
    const std::uint64_t serial;
    std::uint64_t startOrder;
    bool finished = false;
    bool stopped = false;
    std::exception_ptr error;
    bool errorSeen = false;
    /// Those that need this one's result, and stop when it does.
    std::vector<std::shared_ptr<Fiber>> dependants;
    /// The routine that this one is running as a step of its own.
    std::weak_ptr<Fiber> inner;
};

template <class T>
struct ResultFiber : Fiber {
    std::optional<T> result;
};
template <>
struct ResultFiber<void> : Fiber {};

struct PromiseBase {
    std::suspend_always final_suspend() noexcept {
        fiber->finished = true;
        return {};
    }
    void unhandled_exception() { fiber->error = std::current_exception(); }

    Fiber* fiber = nullptr;
};

template <class T>
struct ReturningPromise : PromiseBase {
    void return_value(T value) { static_cast<ResultFiber<T>*>(fiber)->result.emplace(std::move(value)); }
};
template <>
struct ReturningPromise<void> : PromiseBase {
    void return_void() {}
};

/// What the scheduler resumes a coroutine for.
struct Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Condition };

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Schedule(*waiter.promise().fiber);
    }
    void await_resume() const {}
    void Schedule(Fiber& fiber);

    Kind kind;
    float seconds = 0;
    std::function<bool()> condition = {};
};

void ResumeWaitingRoutines();
void ResumeEndOfFrameRoutines();
void ReleaseStoppedRoutines();
void StopAllWaiting();

}  // namespace detail

inline detail::Wait NextFrame() { return {detail::Wait::Kind::Frame}; }
/// After this frame's drawing.
inline detail::Wait EndOfFrame() { return {detail::Wait::Kind::EndOfFrame}; }
/// Game time, and at least until the next frame.
inline detail::Wait Seconds(float seconds) { return {detail::Wait::Kind::Seconds, seconds}; }
inline detail::Wait RealSeconds(float seconds) { return {detail::Wait::Kind::RealSeconds, seconds}; }
/// Tested at once and then once a frame.
inline detail::Wait Until(std::function<bool()> condition) {
    return {detail::Wait::Kind::Condition, 0, std::move(condition)};
}

/// A started routine or a delayed call. It tests true while that is running; awaiting it waits until it no longer is.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::Fiber> fiber) : fiber(std::move(fiber)) {}

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Harmless when nothing runs. A routine that stops itself ends at its next wait.
    void Stop() const;
    detail::Wait operator co_await() const;

private:
    std::weak_ptr<detail::Fiber> fiber;
};

/// A sequence of steps over time. It does nothing until it is given to Component::Start or awaited by another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::ReturningPromise<void> {
        Routine get_return_object();
        std::suspend_always initial_suspend() { return {}; }
    };

    /// Runs up to the first wait, and from there on for as long as the owner lives.
    RoutineHandle Run(Owner owner) &&;
    RoutineHandle Handle() const { return RoutineHandle(fiber); }

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> outer) {
        return RunInside(*outer.promise().fiber);
    }
    void await_resume() { fiber->Rethrow(); }

private:
    explicit Routine(std::shared_ptr<detail::Fiber> fiber) : fiber(std::move(fiber)) {}
    bool RunInside(detail::Fiber& outer);

    std::shared_ptr<detail::Fiber> fiber;
};

/// Work with a result. It starts when it is called and need not be awaited. A member function of an Object is owned
/// by that object and ends with it, as do those that await it. What it throws goes to its awaiter, else to the log.
template <class T = void>
class Task {
public:
    struct promise_type : detail::ReturningPromise<T> {
        promise_type() = default;
        template <class... Rest>
        explicit promise_type(const Object& self, const Rest&...) : owner(self) {}

        Task get_return_object() {
            auto state = std::make_shared<detail::ResultFiber<T>>();
            state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            state->owner = owner.id;
            this->fiber = state.get();
            return Task(std::move(state));
        }
        std::suspend_never initial_suspend() { return {}; }

        Owner owner = Owner::Process();
    };

    /// No work: never done, and not to be awaited.
    Task() = default;

    bool IsDone() const { return fiber && fiber->finished; }
    /// Throws when the task is not done, or has failed.
    T Result() const {
        if (!IsDone()) throw std::logic_error("The task has not finished");
        fiber->Rethrow();
        if constexpr (!std::is_void_v<T>) return *fiber->result;
    }
    /// Abandons the work, and whatever awaits it.
    void Cancel() const {
        if (fiber) fiber->Stop();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        fiber->dependants.push_back(waiter.promise().fiber->shared_from_this());
    }
    T await_resume() const { return Result(); }

private:
    template <class>
    friend class Completion;
    explicit Task(std::shared_ptr<detail::ResultFiber<T>> fiber) : fiber(std::move(fiber)) {}

    std::shared_ptr<detail::ResultFiber<T>> fiber;
};

/// Turns a callback into something to await. Copies share one result.
template <class T = void>
class Completion {
public:
    Task<T> GetTask() const { return Task<T>(fiber); }
    /// Resumes the awaiters at once. Only the first call counts.
    template <class... Value>
    void Complete(Value&&... value) const {
        if (fiber->finished) return;
        if constexpr (!std::is_void_v<T>) fiber->result.emplace(std::forward<Value>(value)...);
        fiber->Finish();
    }

private:
    std::shared_ptr<detail::ResultFiber<T>> fiber = std::make_shared<detail::ResultFiber<T>>();
};

// Unlike a component's routines, these go on while their owner is inactive.
RoutineHandle CallLater(Owner owner, float seconds, std::function<void()> function);
RoutineHandle CallRepeating(Owner owner, float firstAfter, float interval, std::function<void()> function);

}  // namespace engine
