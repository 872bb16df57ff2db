#pragma once

#include "platform/engine.h"

namespace rozized {

enum class LogType { Info = 1, Warning = 2, Error = 4, Format = 8, Exception = 16 };

/// Which kinds of line a developer wants to see.
class LogConfig : public engine::Asset {
public:
    static void Describe(engine::Type<LogConfig>& type) { type.Field("selectedlogType", &LogConfig::selectedlogType); }

    bool IsLogTypeEnabled(LogType type) const { return (~selectedlogType & static_cast<int>(type)) == 0; }

private:
    int selectedlogType = ~0;
};

/// The log of the service packages. Unlike the game's Log, it passes every line.
class ZentLogger {
public:
    using Context = const engine::Object*;

    static void Log(std::string_view message, std::string_view tag = "", Context context = nullptr);
    static void LogWarning(std::string_view message, std::string_view tag = "", Context context = nullptr);
    static void LogError(std::string_view message, std::string_view tag = "", Context context = nullptr);
    static void LogException(const std::exception& error, Context context = nullptr) {
        LogError(error.what(), "", context);
    }
    template <class... Args>
    static void LogFormat(engine::LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
        engine::WriteLog(level, fmt::format(format, std::forward<Args>(args)...));
    }

    static const LogConfig& GetLogConfig();
};

}  // namespace rozized
