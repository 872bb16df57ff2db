#pragma once

#include <functional>

#include "devtools/console/package_versions.h"
#include "platform/engine.h"
#include "platform/scene/singleton_behaviour.h"

namespace engine {
class Batcher;
class UiInputField;
class UiLabel;
class UiRect;
}  // namespace engine

namespace rozized {

class Console;
class DebugErrorText;
struct DebugLog;

struct DebugConsoleCommand {
    std::string command;
    std::string description;
    /// Gets the whole text that was entered.
    std::function<void(const std::string&)> commandCallback;
};

/// The hidden developer console. Where the settings hold its password's digest, seven taps in a row on its strip show
/// a command field; the right password opens the window of tabs, which stays open across restarts until "close". It
/// keeps every log line from the start.
class DebugConsole : public engine::SingletonBehaviour<DebugConsole> {
public:
    static constexpr const char* KEY_SAVED_STATE = "debug_console_enabled";
    static constexpr int CLICK_THRESHOLD = 7;
    static constexpr double INPUT_ACTIVATION_LIMIT = 15;

    static void Describe(engine::Type<DebugConsole>& type);

    static bool Exists() { return Instance(); }
    static bool IsOpen() { return console_open; }
    /// Whether the settings hold the password's digest; without it the console never arms nor opens.
    static bool HasKey();
    /// Null when there is no console.
    static engine::Entity* AddTab(const std::string& name, const engine::Template<>& content);
    static void RemoveTab(const std::string& name);
    /// Replaces a command of the same name. A command for the locked console also runs in the field before the
    /// password.
    static void AddCommand(const std::string& name, const std::string& description,
                           std::function<void(const std::string&)> callback, bool enable_on_locked_console = false);
    /// One row of the versions tab.
    static void AddSDKVersion(const std::vector<PackageVersion>& versions);
    /// Starts the log capture; the engine runs it before the splash.
    static void RegisterLogs();

    void Show();
    /// Takes a text so that it can serve as a command.
    void Close(const std::string& text = "");
    void ListAllCommands(const std::string& text = "");
    void UpdateLastAdInfo(const std::string& ad_network, const std::string& ad_type, bool reward_given);
    Console& GetConsole() const { return *console; }
    /// Where the command field lies; what is put here stays when the window closes.
    engine::Entity* CommandFieldParent() const { return input ? input->Parent() : nullptr; }
    bool IsArmed() const { return input_active; }
    /// What the ads tab shows of the last ad that was completed.
    const std::string& LastAdInfo() const { return lastAdInfo; }

    static inline engine::Event<> OnShow;
    static inline engine::Event<> OnHide;

private:
    friend class DebugErrorText;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    /// A second console takes only itself away.
    void DropDuplicate() override { engine::DestroyComponent(*this); }
    void OnUpdate() override;
    void CreateDefaultTabs();
    static void SetOpen(bool open);
    void TryShow();
    void ShowUnlockField();
    void OnEndEdit(const std::string& text);
    void UpdateGameInfo();
    static void HandleLogs(const engine::LogLine& line);

    static inline bool console_open = false;

    engine::Ref<engine::Entity> input;
    engine::Ref<Console> console;
    engine::Ref<engine::UiInputField> input_field;
    engine::Ref<engine::Entity> consoleContainer;
    engine::Ref<engine::UiLabel> txtGameInfo;
    engine::Template<> content_ads_prefab;
    engine::Template<> content_versions_prefab;
    engine::Template<> content_logs_prefab;
    engine::Template<> content_stats_prefab;
    engine::Template<> content_sdk_debugging_prefab;
    engine::Template<> content_sdk_debugging_logs_prefab;
    engine::Template<> content_integration_tests_prefab;
    engine::Template<> content_saved_data_prefab;
    engine::Template<> content_general_prefab;
    engine::Template<> content_ab_prefab;

    engine::OrderedMap<std::string, DebugConsoleCommand> command_list;
    engine::OrderedMap<std::string, DebugConsoleCommand> locked_command_list;
    bool input_active = false;
    double input_timeout = 0;
    std::string application_text;
    std::string lastAdInfo;
    /// Made on the console's object the first time an error is shown.
    engine::Ref<DebugErrorText> errorBanner;
};

/// The hidden corner that counts the presses in a row that fall inside it.
class ActionButton : public engine::Component {
public:
    static void Describe(engine::Type<ActionButton>& type);
    static void Reset() { actions_couted = 0; }

    static inline int actions_couted = 0;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::UiRect> rect_transform;
};

/// The error banner over the game, at the bottom of the screen, while the console is open.
class DebugErrorText : public engine::Component {
public:
    static void Describe(engine::Type<DebugErrorText>&) {}

    /// Nothing while the console is closed; an empty text keeps the last one.
    static void Show(const std::string& text = "");
    static void Close();
    static bool IsShown();
    static const std::string& Text() { return labelError; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(engine::Batcher& batcher) const;

    static inline std::string labelError = "Check console for errors!";
    /// The text is that of one run of the engine.
    static const engine::PhaseHook forgetAtShutdown;
    engine::ListenerId drawing{};
};

}  // namespace rozized
