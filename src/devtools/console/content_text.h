#pragma once

#include <chrono>

#include "platform/engine.h"

namespace engine {
class ScrollView;
class UiButton;
class UiLabel;
class UiRect;
}  // namespace engine

namespace rozized {

class ConsoleButton;

/// One captured log line. The types are the console's: error 0, assert 1, warning 2, log 3, exception 4.
struct DebugLog {
    enum Type { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

    /// Takes the scene and the time of now.
    DebugLog(std::string logString, std::string stackTrace, int type);
    static DebugLog From(const engine::LogLine& line);

    std::string sceneName;
    std::chrono::system_clock::time_point time;
    std::string logString;
    std::string stackTrace;
    int type = Log;
};

/// With strftime's marks, in local time.
std::string FormatLocalTime(std::chrono::system_clock::time_point time, const char* format);
/// "yyyy-MM-dd HH:mm:ss.fff" in local time.
std::string FormatLogTime(std::chrono::system_clock::time_point time);

/// One row of a console list: its first line until a tap shows the whole text.
class LogEntry : public engine::Component {
public:
    static void Describe(engine::Type<LogEntry>& type);

    /// Every live row of every list, oldest first.
    static const std::vector<engine::Ref<LogEntry>>& Instances();

    void Init(const std::string& text) { Init(text, engine::Color::White()); }
    void Init(const std::string& text, engine::Color color);
    void IncreaseCounter();
    /// Takes a new full text; the row keeps what it shows.
    void UpdateText(const std::string& text) { full_text = text; }
    void CopyToClipboard();
    void ToggleFullText();

    const std::string& FullText() const { return full_text; }
    const std::string& ShortText() const { return short_text; }
    int Counter() const { return counter; }
    bool is_debug_log = false;

private:
    void OnCreate() override;
    void OnStart() override { FitHeight(); }
    void OnDestroy() override;
    void Show();
    void FitHeight();

    engine::Ref<engine::UiButton> button;
    engine::Ref<engine::UiLabel> copy_button_text;
    engine::Ref<engine::UiLabel> counter_text;
    engine::Ref<engine::UiRect> rt;
    engine::Ref<engine::UiLabel> text;
    std::string full_text;
    std::string short_text;
    bool show_full = false;
    int counter = 1;
};

/// A scrolling list of log rows: the console's Logs and Versions tabs.
class ContentText : public engine::Component {
public:
    static void Describe(engine::Type<ContentText>& type);

    /// A filter of 0 or more marks a row of the services' own logs.
    LogEntry& AddLog(const std::string& text, int colorIndex, int filter = -1);
    /// A line directly repeated only counts up on the row before.
    void AddLog(const DebugLog& log);
    /// As if it had been logged, so it is dropped while the logs are paused.
    static void PrintLog(const std::string& text);
    /// The full text of every row that is not a service's; with `debug_logs`, of those that are.
    static std::string GetLogsText(bool debug_logs);
    void CopyLogs(bool debug_logs);
    void SaveLogs(bool debug_logs);
    void ChangePauseState();
    void ClearWarningIndicator();

    int rows_limit = 50;
    bool isSDKLogs = false;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void KeepAtBottom();
    /// Moves the services' waiting log lines in, oldest first; only a list of those does.
    void TakeServiceLogs();
    float ListWidth() const;

    engine::Ref<engine::Entity> transform_content_list;
    engine::Template<LogEntry> prefab_log_entry;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::UiRect> rt;
    engine::Ref<engine::UiLabel> stop_button_text;
    std::vector<engine::Color> log_colors;

    int shouldScrollDown = 0;
    float rowsWidth = 0;
    std::optional<DebugLog> lastDebugLog;
    engine::Ref<LogEntry> lastLogEntry;
};

}  // namespace rozized
