#pragma once

#include <functional>
#include <string>

#include "platform/core/routine.h"

namespace engine {

/// Slow work off the main thread. Jobs of one queue run one at a time, in order; different queues run side by side.
/// The program does not end before all of them have.
class Background {
public:
    /// `then` runs on the main thread in a later frame. What `job` throws is logged.
    static void Run(const std::string& queue, std::function<void()> job, std::function<void()> then = {});
    /// The same, to be awaited. T must have a default, which is the result of a job that throws.
    template <class T>
    static Task<T> Compute(const std::string& queue, std::function<T()> job) {
        const Completion<T> completion;
        const auto result = std::make_shared<T>();
        Run(
            queue, [result, job = std::move(job)] { *result = job(); },
            [result, completion] { completion.Complete(std::move(*result)); });
        return completion.GetTask();
    }

    /// Blocks until the queue is empty.
    static void Wait(const std::string& queue);
    static void WaitForAll();
};

}  // namespace engine
