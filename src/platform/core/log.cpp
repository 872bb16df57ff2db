#include "platform/core/log.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

#include "platform/core/object.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, std::function<void(const LogLine&)>> hooks;
    int lastHookId = 0;
    LogLevel printed = LogLevel::Warning;
};

LogState& State() {
    [[clang::no_destroy]] static LogState state;
    return state;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view text, const Object* context) {
    const LogLine line{level, std::string(text), context ? context->DebugName() : ""};
    const std::lock_guard lock(State().mutex);
    for (const auto& [id, hook] : State().hooks) hook(line);
    if (level < State().printed) return;
    constexpr const char* kLabels[] = {"info", "warning", "error"};
    const std::string where = line.context.empty() ? "" : fmt::format(" [{}]", line.context);
    std::fputs(fmt::format("{}: {}{}\n", kLabels[static_cast<int>(level)], text, where).c_str(), stderr);
}

void LogInfo(std::string_view text, const Object* context) { WriteLog(LogLevel::Info, text, context); }
void LogWarning(std::string_view text, const Object* context) { WriteLog(LogLevel::Warning, text, context); }
void LogError(std::string_view text, const Object* context) { WriteLog(LogLevel::Error, text, context); }

int AddLogHook(std::function<void(const LogLine&)> hook) {
    const std::lock_guard lock(State().mutex);
    State().hooks[++State().lastHookId] = std::move(hook);
    return State().lastHookId;
}

void RemoveLogHook(int id) {
    const std::lock_guard lock(State().mutex);
    State().hooks.erase(id);
}

void SetPrintedLogLevel(LogLevel level) {
    const std::lock_guard lock(State().mutex);
    State().printed = level;
}

void LogCurrentException(const Object* context) {
    try {
        throw;
    } catch (const std::exception& exception) {
        LogError(exception.what(), context);
    } catch (...) {
        LogError("Unknown exception", context);
    }
}

}  // namespace engine
