/*
 * Actions queued on other threads wait in one locked queue until the input phase's hook runs them,
 * oldest first.
 */
#include "services/system/main_thread_executor.h"

#include <deque>
#include <mutex>

#include "platform/engine.h"

namespace rozized {
namespace {

std::mutex mutex;
std::deque<std::function<void()>> actions;

void RunActions() {
    std::unique_lock lock(mutex);
    while (!actions.empty()) {
        const std::function<void()> action = std::move(actions.front());
        actions.pop_front();
        // The lock is released while the action runs, since Execute takes the same mutex and would
        // otherwise deadlock.
        lock.unlock();
        action();
        lock.lock();
    }
}

const engine::PhaseHook runEachFrame(engine::Phase::Input, RunActions, -100);

}  // namespace

void MainThreadExecutor::Execute(std::function<void()> action) {
    const std::lock_guard lock(mutex);
    actions.push_back(std::move(action));
}

}  // namespace rozized
