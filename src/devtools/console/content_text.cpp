/*
 * Turns log lines into rows of a scrolling list and collects those rows again as text for the
 * clipboard or a file. A ContentText makes LogEntry rows from captured DebugLog lines or, when
 * isSDKLogs is set, from the services' waiting queue, which it empties on enabling and on each
 * update. The rows of all lists share one static list, which GetLogsText reads and divides by
 * is_debug_log. Each update also fits the row widths, removes the rows over the limit and finishes
 * a pending scroll to the bottom.
 */
#include "devtools/console/content_text.h"

#include <ctime>

#include "ads/services/ad_services.h"
#include "devtools/console/console.h"
#include "devtools/console/content_sdk_debugging.h"
#include "devtools/console/debug_console.h"
#include "platform/device/device.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/ui_button.h"
#include "services/config/app_config.h"
#include "services/logging/zent_logger.h"
#include "services/storage/file_wrapper.h"

namespace rozized {
namespace {

// Counted in UTF-16 units, not bytes, so accented or Asian text is not cut short earlier than its
// length suggests.
constexpr std::size_t kShortTextLength = 100;
constexpr float kRowPadding = 10;
/// Within this of the bottom, a new row keeps the view at the bottom.
constexpr float kStickToBottom = 40;
// One scroll is not enough, as OnUpdate repeats it for this many frames after KeepAtBottom.
constexpr int kScrollDownFrames = 3;

// Rows are appended at the end by Init and erased by OnDestroy, so the order is that of their
// first Init.
std::vector<engine::Ref<LogEntry>>& Rows() {
    [[clang::no_destroy]] static std::vector<engine::Ref<LogEntry>> rows;
    return rows;
}

}  // namespace

ENGINE_REGISTER(LogEntry);
ENGINE_REGISTER(ContentText);

// Scene and time are read when the object is made, so build it when the line is logged and not
// when it is shown.
DebugLog::DebugLog(std::string logString, std::string stackTrace, int type)
    : sceneName(engine::Scenes::Active().Name()),
      time(engine::Time::Wall()),
      logString(std::move(logString)),
      stackTrace(std::move(stackTrace)),
      type(type) {}

DebugLog DebugLog::From(const engine::LogLine& line) {
    // An exception wins over the line's level: a warning that carries one becomes type 4, not 2.
    // Assert is not produced here.
    const int type = line.exception                            ? Exception
                     : line.level == engine::LogLevel::Error   ? Error
                     : line.level == engine::LogLevel::Warning ? Warning
                                                               : Log;
    // The context ends with its own line break because AddLog puts the scene name straight after
    // it; an empty context adds no blank line.
    return {line.text, line.context.empty() ? "" : "at " + line.context + "\n", type};
}

std::string FormatLocalTime(std::chrono::system_clock::time_point time, const char* format) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    // strftime returns the number of characters written, which becomes the string's length. A
    // result that does not fit in 64 characters with its terminator gives 0, and so an empty
    // string.
    return {text, std::strftime(text, sizeof text, format, &local)};
}

std::string FormatLogTime(std::chrono::system_clock::time_point time) {
    // The remainder keeps the part below a second: 1700000000007 ms leaves 7, which the format
    // pads to "007".
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000;
    return fmt::format("{}.{:03}", FormatLocalTime(time, "%Y-%m-%d %H:%M:%S"), milliseconds);
}

void LogEntry::Describe(engine::Type<LogEntry>& type) {
    type.Field("button", &LogEntry::button);
    type.Field("copy_button_text", &LogEntry::copy_button_text);
    type.Field("counter_text", &LogEntry::counter_text);
    type.Field("rt", &LogEntry::rt).Wire(engine::Wiring::Self);
    type.Field("text", &LogEntry::text).Required();
    type.Method("CopyToClipboard", &LogEntry::CopyToClipboard);
    type.Method("ToggleFullText", &LogEntry::ToggleFullText);
}

const std::vector<engine::Ref<LogEntry>>& LogEntry::Instances() { return Rows(); }

void LogEntry::OnCreate() {
    if (button) button->OnClick.Add(this, &LogEntry::ToggleFullText);
}

void LogEntry::OnDestroy() { std::erase(Rows(), engine::Ref<LogEntry>(this)); }

void LogEntry::Init(const std::string& value, engine::Color color) {
    // A second Init on the same row changes its text but does not list it twice, which would
    // repeat it in the collected logs.
    if (std::ranges::find(Rows(), engine::Ref<LogEntry>(this)) == Rows().end()) Rows().emplace_back(this);
    full_text = value;
    // A text that starts with a line break has an empty first line, so the whole text is taken
    // instead and then cut by length. "Failed\nat x" gives "Failed".
    const std::size_t lineEnd = value.find('\n');
    const std::string_view firstLine = lineEnd == std::string::npos || lineEnd == 0
                                           ? std::string_view(value)
                                           : std::string_view(value).substr(0, lineEnd);
    short_text = std::string(engine::Utf16Prefix(firstLine, kShortTextLength));
    // A first line of 250 units shows its first 100 and the dots; one of 99 is shown as it is.
    if (engine::Utf16Length(firstLine) >= kShortTextLength) short_text += "...";
    // On a screen taller than wide the row gets a smaller font and 0.7 of its present width, so
    // 400 becomes 280. This comes before Show, because font and width affect the height measured
    // there.
    if (engine::Application::ScreenSize().x < engine::Application::ScreenSize().y) {
        text->SetFontSize(12);
        if (rt) rt->SetSize({rt->Size().x * 0.7f, rt->Size().y});
    }
    text->SetColor(color);
    Show();
}

// The counter starts at 1 for the row's own line, so the first repeat shows 2.
void LogEntry::IncreaseCounter() {
    ++counter;
    if (counter_text) counter_text->SetText(std::to_string(counter));
}

// Copies the full text even while the row shows the short one. The label is optional; without it
// there is nothing to change back later.
void LogEntry::CopyToClipboard() {
    engine::Device::SetClipboard(full_text);
    if (!copy_button_text) return;
    copy_button_text->SetText("Coppied!");
    engine::Tween::Delay(this, 3, [this] { copy_button_text->SetText("Copy"); }).SetRealTime();
}

void LogEntry::ToggleFullText() {
    show_full = !show_full;
    Show();
}

void LogEntry::Show() {
    // The text must be set before FitHeight, which measures the label's layout.
    text->SetText(show_full ? full_text : short_text);
    FitHeight();
}

void LogEntry::FitHeight() {
    // A text 38 high gives a row of 48; the width stays.
    if (rt) rt->SetSize({rt->Size().x, text->Layout().bounds.Size().y + kRowPadding});
}

void ContentText::Describe(engine::Type<ContentText>& type) {
    type.Field("transform_content_list", &ContentText::transform_content_list).Required();
    type.Field("prefab_log_entry", &ContentText::prefab_log_entry).Required();
    type.Field("scrollRect", &ContentText::scrollRect).Required();
    type.Field("rt", &ContentText::rt).Wire(engine::Wiring::Self);
    type.Field("stop_button_text", &ContentText::stop_button_text);
    type.Field("log_colors", &ContentText::log_colors);
    type.Field("rows_limit", &ContentText::rows_limit);
    type.Field("isSDKLogs", &ContentText::isSDKLogs);
    type.Method("CopyLogs", &ContentText::CopyLogs);
    type.Method("SaveLogs", &ContentText::SaveLogs);
    type.Method("ChangePauseState", &ContentText::ChangePauseState);
    type.Method("ClearWarningIndicator", &ContentText::ClearWarningIndicator);
}

LogEntry& ContentText::AddLog(const std::string& value, int colorIndex, int filter) {
    LogEntry& row = prefab_log_entry.Instantiate({.parent = transform_content_list});
    // The width is set before Init, which may scale it and measures the text's height.
    if (auto* rect = row.GetComponent<engine::UiRect>()) rect->SetSize({ListWidth(), rect->Size().y});
    // A filter of 0 or more is a service number. It marks the row for GetLogsText and adds the
    // component that ties it to a switch; the caller still has to call Refresh.
    if (filter >= 0) {
        row.is_debug_log = true;
        row.GetEntity().AddComponent<SDKDebuggingLogEntry>().filter = filter;
    }
    // The index is a position in log_colors; one outside the list gives white, so a short or empty
    // colour list does no harm.
    const bool known = colorIndex >= 0 && colorIndex < static_cast<int>(log_colors.size());
    row.Init(value, known ? log_colors[static_cast<std::size_t>(colorIndex)] : engine::Color::White());
    const float view = rt ? rt->Size().y : 0;
    // Position 0 is the bottom. With a view 400 high the limit is 40 / 400 = 0.1, so a reader who
    // has scrolled further up is not pulled down. A view of no height skips the division.
    if (view > 0 && scrollRect->NormalizedPosition().y <= kStickToBottom / view) KeepAtBottom();
    return row;
}

void ContentText::AddLog(const DebugLog& log) {
    const std::string value =
        fmt::format("{}\n{}{}\n{}\n", log.logString, log.stackTrace, log.sceneName, FormatLogTime(log.time));
    // Only the text and the stack are compared of the line's content, so a repeat from another
    // scene or at a later time still counts. If the row has been removed in the meantime, its
    // reference is empty and a new row is made.
    if (lastDebugLog && lastLogEntry && lastDebugLog->logString == log.logString &&
        lastDebugLog->stackTrace == log.stackTrace) {
        lastLogEntry->IncreaseCounter();
        // The full text takes the newest scene and time, while the short text stays the same.
        lastLogEntry->UpdateText(value);
        lastDebugLog = log;
        return;
    }
    // The type doubles as the colour index, so log_colors has to follow the order of
    // DebugLog::Type.
    lastLogEntry = &AddLog(value, log.type);
    lastDebugLog = log;
}

void ContentText::PrintLog(const std::string& value) {
    if (DebugConsole* console = DebugConsole::Instance()) {
        console->GetConsole().HandleLog(DebugLog(value, "", DebugLog::Log));
    }
}

std::string ContentText::GetLogsText(bool debug_logs) {
    if (!debug_logs) {
        // The collected logs carry the switches of advertising with them, as rows of their own.
        if (AppConfig::GetState() == AppConfig::State::Loaded) {
            const auto flag = [](bool on) { return on ? "True" : "False"; };
            PrintLog(std::string("AppConfig.settings.ads_enabled: ") + flag(AppConfig::settings.ads_enabled));
            PrintLog(std::string("AppConfig.settings.rewarded_ads_enabled: ") +
                     flag(AppConfig::settings.rewarded_ads_enabled));
            PrintLog(std::string("AppConfig.settings.interstitial_ads_enabled: ") +
                     flag(AppConfig::settings.interstitial_ads_enabled));
        }
        // These lines have to be printed before the loop below, which reads the rows that exist by
        // then.
        PrintLog("AdServices.state: " + std::to_string(AdServices::state));
    }
    std::string all;
    // Walks the rows of every list, not just this one, and skips the other kind.
    for (const engine::Ref<LogEntry>& row : Rows()) {
        if (row && row->is_debug_log == debug_logs) all += row->FullText() + "\n";
    }
    return all;
}

void ContentText::CopyLogs(bool debug_logs) {
    engine::Device::SetClipboard(GetLogsText(debug_logs));
    // Logged after the text has been taken, so this message is not part of the copy.
    ZentLogger::Log("Logs were coppied");
}

void ContentText::SaveLogs(bool debug_logs) {
    // The name holds only hour and minute, as in "_14:05_logs.txt" at its end, so two saves of one
    // kind within a minute share a path.
    const std::string name =
        fmt::format("_{}_{}{}.txt", engine::Device::BundleId(), FormatLocalTime(engine::Time::Wall(), "%H:%M"),
                    debug_logs ? "_sdk_logs" : "_logs");
    const std::string path = engine::Application::PersistentDataPath() + "/" + name;
    // Unlike a report of success whatever happened, a failed write names the path as an error.
    FileWrapper::WriteFileAsync(path, GetLogsText(debug_logs), [path](FileTaskCode result) {
        if (result == FileTaskCode::Success) {
            ZentLogger::Log("Logs were saved in: " + path);
        } else {
            ZentLogger::LogError("Logs could not be saved in: " + path);
        }
    });
}

void ContentText::ChangePauseState() {
    DebugConsole* console = DebugConsole::Instance();
    if (!console) return;
    Console& host = console->GetConsole();
    host.SetLogsActive(!host.LogsActive());
    // The label names what the next press will do, so it is read from the state after the change.
    if (stop_button_text) stop_button_text->SetText(host.LogsActive() ? "Pause Logs" : "Continue Logs");
}

void ContentText::ClearWarningIndicator() {
    DebugConsole* console = DebugConsole::Instance();
    if (!console) return;
    // The name must equal the one under which the console adds the tab. It is that tab's mark that
    // is cleared, whichever list calls this.
    if (ConsoleButton* logs = console->GetConsole().GetButtonForTab("Logs")) logs->SetWarningEnabled(false);
}

void ContentText::TakeServiceLogs() {
    if (!isSDKLogs) return;
    std::deque<SDKLog>& waiting = SDKDebug::LogQueue();
    while (!waiting.empty()) {
        // The line is moved out and popped before a row is made, so the queue no longer holds it
        // while AddLog runs.
        const SDKLog line = std::move(waiting.back());
        waiting.pop_back();
        // The row is refreshed at once, so a service that is switched off adds a hidden row.
        // Colour index 0 is the first of log_colors.
        AddLog(fmt::format("{}\n{}\n", line.message, FormatLogTime(line.date)), 0, static_cast<int>(line.service_name))
            .GetComponent<SDKDebuggingLogEntry>()
            ->Refresh();
    }
}

void ContentText::OnEnable() {
    // Waiting lines come in first, so the scroll below already counts their rows.
    TakeServiceLogs();
    KeepAtBottom();
    scrollRect->SetNormalizedPosition({0, scrollRect->NormalizedPosition().y});
}

float ContentText::ListWidth() const { return engine::UiRect::AreaOf(*transform_content_list).Size().x; }

void ContentText::OnUpdate() {
    // A list's rows are as wide as it is, also after the screen has changed.
    if (const float width = ListWidth(); width != rowsWidth) {
        rowsWidth = width;
        for (engine::Entity* each : transform_content_list->Children()) {
            if (auto* rect = each->GetComponent<engine::UiRect>()) rect->SetSize({width, rect->Size().y});
        }
    }
    // A local list is kept because DestroyNow changes the children while the loop runs.
    const std::vector<engine::Entity*> rows = transform_content_list->Children();
    // With 53 rows and a limit of 50, the first three children go, which are the oldest. Service
    // lines taken after this may exceed the limit until the next update.
    const int excess = static_cast<int>(rows.size()) - rows_limit;
    for (int i = 0; i < excess; ++i) engine::DestroyNow(*rows[static_cast<std::size_t>(i)]);
    TakeServiceLogs();
    if (shouldScrollDown > 0) {
        --shouldScrollDown;
        scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 0});
    }
}

// Scrolls now and arms the repeats in OnUpdate; a further call starts the count anew.
void ContentText::KeepAtBottom() {
    scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 0});
    shouldScrollDown = kScrollDownFrames;
}

}  // namespace rozized
