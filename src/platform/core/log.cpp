/*
 * A line goes first to the plain hooks and to stderr, under the mutex and on the thread that wrote
 * it. If it was written on the main thread and main-thread hooks exist, it then passes through a
 * queue to them with the mutex released. The logging functions and LogCurrentException all end in
 * Write, which decides this path.
 */
#include "platform/core/log.h"

#include <fmt/format.h>

#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/core/object.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, std::function<void(const LogLine&)>> hooks;
    std::map<int, std::function<void(const LogLine&)>> mainThreadHooks;
    int lastHookId = 0;
    LogLevel printed = LogLevel::Warning;
};

LogState& State() {
    // Built on first use and never destroyed, so code that runs before main or during static
    // destruction can still log.
    [[clang::no_destroy]] static LogState state;
    return state;
}

// Made before main, so on the main thread.
const std::thread::id mainThread = std::this_thread::get_id();

/// Main thread only: lines that wait for the main-thread hooks, and whether they are being handed out.
struct MainThreadLines {
    std::deque<LogLine> waiting;
    bool handing = false;
};

void HandToMainThreadHooks(LogLine line) {
    [[clang::no_destroy]] static MainThreadLines lines;
    lines.waiting.push_back(std::move(line));
    // When a hook logs, this nested call only queues its line and returns, and the loop of the
    // outer call delivers it. Without the flag, the hooks would be re-entered in the middle of a
    // line.
    if (std::exchange(lines.handing, true)) return;
    while (!lines.waiting.empty()) {
        const LogLine next = std::move(lines.waiting.front());
        lines.waiting.pop_front();
        std::vector<std::function<void(const LogLine&)>> hooks;
        {
            const std::lock_guard lock(State().mutex);
            // The hooks are copied so that they run without the lock and may log, add or remove
            // hooks themselves. A hook removed by another during a line can therefore still
            // receive that line.
            for (const auto& [id, hook] : State().mainThreadHooks) hooks.push_back(hook);
        }
        for (const auto& hook : hooks) hook(next);
    }
    lines.handing = false;
}

void Write(LogLine line) {
    {
        const std::lock_guard lock(State().mutex);
        // These run with the mutex held: a hook that logged, or added or removed a hook, would
        // lock it a second time on the same thread.
        for (const auto& [id, hook] : State().hooks) hook(line);
        if (line.level >= State().printed) {
            // Indexed by the level's value, so the order must match LogLevel.
            constexpr const char* kLabels[] = {"info", "warning", "error"};
            const std::string where = line.context.empty() ? "" : fmt::format(" [{}]", line.context);
            std::fputs(fmt::format("{}: {}{}\n", kLabels[static_cast<int>(line.level)], line.text, where).c_str(),
                       stderr);
        }
        // The lock ends with this block, before the main-thread hooks are called, because
        // HandToMainThreadHooks takes it again.
        if (State().mainThreadHooks.empty() || std::this_thread::get_id() != mainThread) return;
    }
    HandToMainThreadHooks(std::move(line));
}

}  // namespace

void WriteLog(LogLevel level, std::string_view text, const Object* context) {
    Write({level, std::string(text), context ? context->DebugName() : ""});
}

void LogInfo(std::string_view text, const Object* context) { WriteLog(LogLevel::Info, text, context); }
void LogWarning(std::string_view text, const Object* context) { WriteLog(LogLevel::Warning, text, context); }
void LogError(std::string_view text, const Object* context) { WriteLog(LogLevel::Error, text, context); }

int AddLogHook(std::function<void(const LogLine&)> hook) {
    const std::lock_guard lock(State().mutex);
    // Both kinds of hook draw ids from one counter, so an id is in at most one map and
    // RemoveLogHook can erase it from both.
    State().hooks[++State().lastHookId] = std::move(hook);
    return State().lastHookId;
}

int AddMainThreadLogHook(std::function<void(const LogLine&)> hook) {
    const std::lock_guard lock(State().mutex);
    State().mainThreadHooks[++State().lastHookId] = std::move(hook);
    return State().lastHookId;
}

void RemoveLogHook(int id) {
    const std::lock_guard lock(State().mutex);
    State().hooks.erase(id);
    State().mainThreadHooks.erase(id);
}

void SetPrintedLogLevel(LogLevel level) {
    const std::lock_guard lock(State().mutex);
    State().printed = level;
}

void LogCurrentException(const Object* context) {
    try {
        // Rethrows the current exception to find its type. This must be called from within a catch
        // block, since with no exception in flight it ends the program.
        throw;
    } catch (const std::exception& exception) {
        Write({LogLevel::Error, exception.what(), context ? context->DebugName() : "", true});
    } catch (...) {
        Write({LogLevel::Error, "Unknown exception", context ? context->DebugName() : "", true});
    }
}

}  // namespace engine
