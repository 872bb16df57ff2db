#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    /// The path of the object that the line is about, or empty.
    std::string context;
    /// Written by the error boundary for something thrown.
    bool exception = false;
};

// Any thread may log. An error fails a test or a scripted run unless that expects it.
void LogInfo(std::string_view text, const Object* context = nullptr);
void LogWarning(std::string_view text, const Object* context = nullptr);
void LogError(std::string_view text, const Object* context = nullptr);
void WriteLog(LogLevel level, std::string_view text, const Object* context = nullptr);

/// The hook sees every line, on the thread that wrote it, and must not log. Returns an id for RemoveLogHook.
int AddLogHook(std::function<void(const LogLine&)> hook);
/// Sees only the lines written on the main thread, after they are printed and outside any lock, so it may log: such a
/// line reaches these hooks once the current one has been through them all. RemoveLogHook takes its id too.
int AddMainThreadLogHook(std::function<void(const LogLine&)> hook);
void RemoveLogHook(int id);
/// Lines below this level still reach the hooks but are not printed. Warning at first.
void SetPrintedLogLevel(LogLevel level);

/// Logs the exception that is being handled.
void LogCurrentException(const Object* context);

/// The error boundary: runs `function`, and logs what it throws with the object's path.
template <class F>
void Guard(const Object* context, F&& function) {
    try {
        function();
    } catch (...) {
        LogCurrentException(context);
    }
}

}  // namespace engine
