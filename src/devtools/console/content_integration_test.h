#pragma once

#include "devtools/console/integration_test.h"
#include "platform/engine.h"

namespace engine {
class ScrollView;
class UiButton;
class UiLabel;
class UiRect;
}  // namespace engine

namespace rozized {

class ConsoleButton;

/// One test's report in the Integration tests tab: its coloured header, and all its lines after a tap.
class IntegrationTestEntry : public engine::Component {
public:
    static void Describe(engine::Type<IntegrationTestEntry>& type);

    void Init(const std::string& text);
    void Toggle();
    const std::string& TestName() const { return testName; }
    const std::string& FullText() const { return fullText; }

private:
    void OnCreate() override;
    void OnStart() override { FitHeight(); }
    void Show();
    void FitHeight();

    engine::Ref<engine::UiButton> button;
    engine::Ref<engine::UiLabel> text;
    engine::Ref<engine::UiRect> rt;
    std::string fullText;
    bool showFull = false;
    std::string testName;
};

/// The console's Integration tests tab: the countdown to the next run and one entry per test.
class ContentIntegrationTest : public engine::Component {
public:
    static void Describe(engine::Type<ContentIntegrationTest>& type);

    static constexpr engine::Color COLOR_FAILED{1, 0, 0, 1};
    static constexpr engine::Color COLOR_SUCCESS{0, 1, 0, 1};
    static constexpr engine::Color COLOR_WARNING{1, 0.92f, 0.016f, 1};
    /// The colour tag's text for a result: FF0000FF, 00FF00FF or FFEB04FF.
    static std::string HtmlColor(IntegrationTestResult::Result result);

    void UpdateTimer(float seconds);
    void UpdateTestResult(const std::vector<IntegrationTestResult>& report);
    void TogglePause() { UpdateTestResult_State = !UpdateTestResult_State; }
    void ClearWarningIndicator();

    bool UpdateTestResult_State = true;
    const std::vector<engine::Ref<IntegrationTestEntry>>& Entries() const { return integration_test_entries; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    ConsoleButton* TabButton();
    /// To the end of the list, now and for the next few frames, while the rows' layout settles.
    void KeepAtBottom();

    engine::Ref<engine::Entity> transform_content_list;
    engine::Ref<engine::ScrollView> scrollRect;
    int shouldScrollDown = 0;
    engine::Template<IntegrationTestEntry> prefab_log_entry;
    engine::Ref<engine::UiLabel> status;
    engine::Ref<ConsoleButton> tabButton;
    std::vector<engine::Ref<IntegrationTestEntry>> integration_test_entries;
};

/// Runs the integration tests with growing pauses, 5 s, then 10, 20, 40 and so on, until one run has no failed test,
/// and shows their reports on the console's tab.
class IntegrationTestController : public engine::Component {
public:
    static void Describe(engine::Type<IntegrationTestController>&) {}
    /// The ads layer registers its test of the ad locations under this name; it runs among the fixed tests.
    static constexpr const char* AD_SERVICES_TEST = "Zentoria.AdServicesTest";

    /// Makes a test by its full class name, for the classes that the build's test list names.
    static void Register(const std::string& fullName, std::function<std::unique_ptr<IntegrationTest>()> make);
    /// The fixed tests, then those that the data names; the data is the build's list, or null when it has none.
    static std::vector<std::unique_ptr<IntegrationTest>> GetTests(const std::optional<std::string>& data);

    float timer = 5;
    float next_timer = 10;
    bool all_tests_passed = false;
    std::vector<std::unique_ptr<IntegrationTest>> integration_tests;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Run(ContentIntegrationTest& tab);
};

}  // namespace rozized
