/*
 * Declares the window and the buttons of its tab bar, which talk through events: a button reports
 * clicks and warning changes, and the console that subscribed to them switches tabs or recomputes
 * its indicator. The content_ references are neither described to the engine nor assigned by this
 * class's own code; DebugConsole, as a friend, has access to them. They can be null, so users of
 * the accessors must check.
 */
#pragma once

#include "platform/engine.h"

namespace engine {
// Declarations are enough here because the classes appear just as Ref arguments; the source file
// includes the full types.
class UiButton;
class UiImage;
class UiLabel;
class UiRect;
}  // namespace engine

namespace rozized {

class ContentAB;
class ContentAds;
class ContentGeneral;
class ContentSavedData;
class ContentIntegrationTest;
class ContentSDKDebugging;
class ContentStats;
class ContentText;
struct DebugLog;

/// One button of the console's tab bar.
class ConsoleButton : public engine::Component {
public:
    static void Describe(engine::Type<ConsoleButton>& type);

    // Also the key by which GetButtonForTab and RemoveTab find the button.
    const std::string& ButtonText() const { return buttonName; }
    /// Names the tab and labels the button.
    void SetButtonText(const std::string& name);
    bool WarningEnabled() const;
    void SetWarningEnabled(bool enabled);
    engine::Color WarningColor() const;
    void SetWarningColor(engine::Color color);

    engine::Event<> OnClick;
    engine::Event<> OnWarningImageUpdate;
    // Gives this button's colour precedence in the console's indicator, but just while its warning
    // is enabled.
    bool HasError = false;

private:
    void OnCreate() override;

    engine::Ref<engine::UiButton> button;
    engine::Ref<engine::UiImage> warningImage;
    engine::Ref<engine::UiLabel> text;
    engine::Ref<engine::UiRect> rt;
    std::string buttonName;
};

/// The console's window: the tab bar and the tabs under it.
class Console : public engine::Component {
public:
    static void Describe(engine::Type<Console>& type);

    // The tab comes back inactive. Names should be unique, since lookups stop at the first match.
    engine::Entity& AddTab(const std::string& name, const engine::Template<>& content);
    void RemoveTab(const std::string& name);
    ConsoleButton* GetButtonForTab(const std::string& name) const;
    // Hides the tabs in the list first, so no two of them stay open together.
    void ShowCustomTab(engine::Entity& tab);
    /// The menu button: shows or hides the tab bar, and with it hidden, every tab.
    void ShowHideButtons();
    void HideAllTabs();
    void ClearIndicator();
    void UpdateWarningImage();
    void UpdateSizes();
    void HandleLog(const DebugLog& log);
    void LogVersion(const std::string& text);

    ContentText* Logs() const { return content_logs; }
    ContentAds* Ads() const { return content_ads; }
    ContentText* Versions() const { return content_versions; }
    ContentIntegrationTest* IntegrationTests() const { return content_integration_tests; }
    bool LogsActive() const { return logsActive; }
    void SetLogsActive(bool active) { logsActive = active; }
    bool HasErrors() const { return has_errors; }

private:
    friend class DebugConsole;

    void OnCreate() override;

    engine::Ref<engine::UiImage> warningImage;
    engine::Ref<engine::Entity> navigation_menu;
    engine::Ref<engine::Entity> tab_instantiate_gameobject;
    engine::Template<ConsoleButton> buttonPrefab;

    engine::Ref<ContentAds> content_ads;
    engine::Ref<ContentText> content_versions;
    engine::Ref<ContentText> content_logs;
    engine::Ref<ContentStats> content_stats;
    engine::Ref<ContentSDKDebugging> content_sdk_debugging;
    engine::Ref<ContentText> content_sdk_debugging_logs;
    engine::Ref<ContentIntegrationTest> content_integration_tests;
    engine::Ref<ContentSavedData> content_saved_data;
    engine::Ref<ContentGeneral> content_general;
    engine::Ref<ContentAB> content_ab;
    // AddTab appends to both lists, but RemoveTab erases from each by name, so pair the entries by
    // name and not by index. Entries can turn null, hence the check in each loop.
    std::vector<engine::Ref<ConsoleButton>> custom_tabs_buttons;
    std::vector<engine::Ref<engine::Entity>> custom_tabs;
    bool logsActive = true;
    bool buttons_enabled = false;
    // Stays set from the first error until ClearIndicator, and keeps warnings from turning the
    // Logs button yellow.
    bool has_errors = false;
    // Cached result of GetButtonForTab("Logs"), null until that tab exists.
    engine::Ref<ConsoleButton> logsConsoleButton;
};

}  // namespace rozized
