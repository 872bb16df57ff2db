#pragma once

#include <functional>

namespace rozized {

class MainThreadExecutor {
public:
    /// Safe on any thread. The action runs before the next update; one that an action queues runs in the same frame.
    static void Execute(std::function<void()> action);
};

}  // namespace rozized
