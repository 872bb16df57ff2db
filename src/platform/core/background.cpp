/*
 * Each queue that has work gets one detached thread, which takes jobs until none is left, then
 * unlists the queue and ends. Run starts that thread only when it had to list the queue, and
 * follow-up functions go through Application::Post. One mutex guards the map, and the waiting
 * functions watch it for queues to disappear.
 */
#include "platform/core/background.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/core/application.h"
#include "platform/core/log.h"

namespace engine {
namespace {

struct Job {
    std::function<void()> work;
    std::function<void()> then;
};

struct Queues {
    std::mutex mutex;
    std::condition_variable drained;
    /// A queue is listed for exactly as long as a thread serves it.
    std::map<std::string, std::deque<Job>> waiting;
};

Queues& State() {
    // Never destroyed, so a detached thread that is just leaving TakeNext at exit still has a
    // mutex to unlock.
    [[clang::no_destroy]] static Queues queues;
    return queues;
}

std::optional<Job> TakeNext(const std::string& queue) {
    const std::lock_guard lock(State().mutex);
    std::deque<Job>& jobs = State().waiting.at(queue);
    // Testing and unlisting under one lock means that Run either adds to a queue whose thread will
    // look again, or starts a new thread; no job is left behind.
    if (jobs.empty()) {
        State().waiting.erase(queue);
        State().drained.notify_all();
        return std::nullopt;
    }
    Job job = std::move(jobs.front());
    jobs.pop_front();
    return job;
}

void Serve(const std::string& queue) {
    while (std::optional<Job> job = TakeNext(queue)) {
        Guard(nullptr, job->work);
        // Guard swallows what the job throws, so `then` is posted after a failure too; Compute
        // relies on this to complete its task.
        if (job->then) Application::Post(std::exchange(job->then, {}));
    }
}

const PhaseHook finishAtShutdown(Phase::Shutdown, Background::WaitForAll, 100);

}  // namespace

void Background::Run(const std::string& queue, std::function<void()> job, std::function<void()> then) {
    const std::lock_guard lock(State().mutex);
    const auto [entry, isNew] = State().waiting.try_emplace(queue);
    entry->second.push_back({std::move(job), std::move(then)});
    if (isNew) std::thread(Serve, queue).detach();
}

void Background::Wait(const std::string& queue) {
    std::unique_lock lock(State().mutex);
    // The queue stays listed while its last job runs, so this waits for that job as well. A job
    // that waits for its own queue would never return.
    State().drained.wait(lock, [&] { return !State().waiting.contains(queue); });
}

void Background::WaitForAll() {
    std::unique_lock lock(State().mutex);
    State().drained.wait(lock, [] { return State().waiting.empty(); });
}

}  // namespace engine
