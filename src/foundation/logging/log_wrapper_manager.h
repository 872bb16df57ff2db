#pragma once

#include "foundation/logging/log.h"

namespace rozized {

/// A developer's switch for Log. The chosen areas are remembered, but every run starts silenced.
class LogWrapperManager {
public:
    static void InitializeLogDLL();
    /// Those that are stored.
    static std::vector<LogArea> GetLogAreas();
    static std::vector<LogArea> GetAllLogAreas();
    static std::vector<std::string> ConvertAreaListToString(const std::vector<LogArea>& areas);
    static bool GetIgnoreLogs() { return ignoreLogs; }
    static void UpdateLoggerState(bool ignore, const std::vector<LogArea>& areas);
    /// What the stored switch says.
    static bool IsLoggingEnabled();
    static void EnableLogging();
    static void DisableLogging();

private:
    static inline bool ignoreLogs = true;
    /// A start of the engine after a shutdown in the same process reads the stored switch again.
    static const engine::PhaseHook forgetAtShutdown;
};

}  // namespace rozized
