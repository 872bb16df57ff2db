#pragma once

#include <optional>

namespace engine {

class Network {
public:
    /// Whether an interface other than loopback is up. Nothing is sent to find out. Main thread only.
    static bool IsReachable();
    /// Fixes the answer, for tests and scripted runs; null asks the system again.
    static void SetReachable(std::optional<bool> reachable);
};

}  // namespace engine
