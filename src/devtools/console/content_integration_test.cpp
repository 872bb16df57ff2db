/*
 * Runs a list of integration tests on a growing interval and shows each report as a collapsible
 * row in a console tab. The controller builds the list once from a JSON resource and a registry of
 * factories, then counts down in OnUpdate and calls Run when the timer falls below zero. Run hands
 * each report to the tab, which finds or creates the matching row and colours the tab's button.
 * The first line of a report is its header: it identifies the row and decides whether the test
 * counts as failed. The cycle ends for good after a run in which no test fails or throws.
 */
#include "devtools/console/content_integration_test.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "devtools/console/base_package_tests.h"
#include "devtools/console/console.h"
#include "devtools/console/debug_console.h"
#include "platform/reflect/node.h"
#include "platform/scene/resources.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/ui_button.h"

namespace rozized {
namespace {

using Result = IntegrationTestResult::Result;
constexpr float kRowPadding = 8;
constexpr std::size_t kMostNameLength = 100;
/// A list scrolled to within this many units of its end follows new entries.
constexpr float kStickToBottom = 40;
constexpr int kScrollDownFrames = 3;

std::map<std::string, std::function<std::unique_ptr<IntegrationTest>()>>& Registry() {
    // A local static is built on first use, so registrations made during static initialisation
    // find it ready whatever order the source files are initialised in. It is not destroyed at
    // exit either.
    [[clang::no_destroy]] static std::map<std::string, std::function<std::unique_ptr<IntegrationTest>()>> registry;
    return registry;
}

IntegrationTestDataRoot ReadData(const std::string& text) {
    IntegrationTestDataRoot root;
    const std::optional<engine::Node> node = engine::Node::ParseJson(text);
    // Text that is not a JSON map, or has no "data" list, yields an empty root instead of an
    // error.
    if (!node || !node->IsMap()) return root;
    if (const engine::Node* list = node->Find("data"); list && list->IsList()) {
        for (const engine::Node& entry : list->Items()) {
            if (!entry.IsMap()) continue;
            // An entry without a readable "enabled" counts as disabled, and GetTests then leaves
            // it out.
            root.data.push_back(
                {entry["argument"].Text(), entry["test_class"].Text(), entry["enabled"].AsBool().value_or(false)});
        }
    }
    return root;
}

/// The platform level that the build targets.
class ApiLevelTest : public IntegrationTest {
public:
    ApiLevelTest() { name = "Android API Level Test"; }
    std::vector<IntegrationTestResult> TestIntegration() override {
        return {{"Android API Level 34", Result::Succeeded}};
    }
};

/// Whether the asset packs' delivery is built in; all of its checks pass where every pack is installed.
class AssetDeliveryTest : public IntegrationTest {
public:
    AssetDeliveryTest() { name = "AssetDelivery"; }
};

/// Shows each kind of outcome in turn: a throw at first, then a failure, then a pass.
class DummyTest : public IntegrationTest {
public:
    DummyTest() {
        name = "Dummy Test";
        scripting_define_symbols = {"GEN_DEBUG"};
        needed_scripting_symbols = {"GEN_DEBUG"};
    }
    Result CheckIfPackagesWereAdded() override {
        if (engine::Time::Now() < 10) throw std::runtime_error("Test exception");
        return Result::Succeeded;
    }
    Result CheckIfConfigsWereLoaded() override {
        network_ids = {"DEBUG KEY!"};
        return Result::Succeeded;
    }
    Result CheckIfPackagesInitialised() override {
        // Together with the throw above, the check's clock gives three spans: a throw below 10, a
        // failure from 10 up to and including 25, a pass after that.
        return engine::Time::Now() > 25 ? Result::Succeeded : Result::Failed;
    }
};

// The initialiser exists for its side effect: it fills the registry before OnStart looks tests up.
// The names must equal the data's "test_class" strings exactly.
const bool registered = [] {
    IntegrationTestController::Register("Zentoria.AssetDeliveryIntegrationTest",
                                        [] { return std::make_unique<AssetDeliveryTest>(); });
    IntegrationTestController::Register("Zentoria.DummyIntegrationTest", [] { return std::make_unique<DummyTest>(); });
    return true;
}();

}  // namespace

ENGINE_REGISTER(IntegrationTestEntry);
ENGINE_REGISTER(ContentIntegrationTest);
ENGINE_REGISTER(IntegrationTestController);

// An entry.

void IntegrationTestEntry::Describe(engine::Type<IntegrationTestEntry>& type) {
    type.Field("button", &IntegrationTestEntry::button).Required();
    type.Field("text", &IntegrationTestEntry::text).Required();
    type.Field("rt", &IntegrationTestEntry::rt).Wire(engine::Wiring::Self);
}

void IntegrationTestEntry::OnCreate() { button->OnClick.Add(this, &IntegrationTestEntry::Toggle); }

// Also called when a later run refreshes the row; showFull is not reset, so an opened row stays
// open.
void IntegrationTestEntry::Init(const std::string& full) {
    fullText = full;
    const std::size_t end = full.find('\n');
    // The title is the first line, "A" for "A\nB". Text that starts with a line break would give
    // an empty title, so the whole text is used instead.
    testName = (end == 0 || end == std::string::npos) ? full : full.substr(0, end);
    // The colour tags count towards the limit: 17 characters before the header and 8 after it
    // leave 75 for the header itself.
    if (testName.size() > kMostNameLength) testName.resize(kMostNameLength);
    Show();
}

void IntegrationTestEntry::Toggle() {
    showFull = !showFull;
    Show();
}

void IntegrationTestEntry::Show() {
    text->SetText(showFull ? fullText : testName);
    FitHeight();
}

void IntegrationTestEntry::FitHeight() {
    // Measured from the text just set, so Show must call this after SetText. The width is kept;
    // text 40 units high gives a row of 48.
    if (rt) rt->SetSize({rt->Size().x, text->Layout().bounds.Size().y + kRowPadding});
}

// The tab.

void ContentIntegrationTest::Describe(engine::Type<ContentIntegrationTest>& type) {
    type.Field("transform_content_list", &ContentIntegrationTest::transform_content_list).Required();
    type.Field("prefab_log_entry", &ContentIntegrationTest::prefab_log_entry).Required();
    type.Field("scrollRect", &ContentIntegrationTest::scrollRect).Required();
    type.Field("status", &ContentIntegrationTest::status).Required();
    type.Method("TogglePause", &ContentIntegrationTest::TogglePause);
    type.Method("ClearWarningIndicator", &ContentIntegrationTest::ClearWarningIndicator);
}

std::string ContentIntegrationTest::HtmlColor(Result result) {
    const engine::Color c = result == Result::Failed    ? COLOR_FAILED
                            : result == Result::Warning ? COLOR_WARNING
                                                        : COLOR_SUCCESS;
    // Maps a channel from 0..1 to 0..255, rounding to nearest: 0.5 becomes 127.5, then 128,
    // written as "80". Alpha comes last.
    const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

ConsoleButton* ContentIntegrationTest::TabButton() {
    // Looked up again on each call until found, then kept. The result is null while there is no
    // console, so callers test it.
    if (!tabButton && DebugConsole::Instance()) {
        tabButton = DebugConsole::Instance()->GetConsole().GetButtonForTab("Integration tests");
    }
    return tabButton.Get();
}

void ContentIntegrationTest::ClearWarningIndicator() {
    // HasError is left set, so after a failure a later warning does not light the indicator again,
    // but another failure does.
    if (ConsoleButton* button = TabButton()) button->SetWarningEnabled(false);
}

void ContentIntegrationTest::UpdateTimer(float seconds) {
    if (!UpdateTestResult_State) return;
    // Run passes -1 to announce that everything passed. The small negative value of the frame in
    // which the countdown ends, such as -0.02, still prints as a time.
    if (seconds <= -1) {
        status->SetText("All integration tests passed");
        if (ConsoleButton* button = TabButton()) {
            button->SetWarningEnabled(false);
            button->HasError = false;
        }
        return;
    }
    // Halves go to the even hundredth, as the device's number format rounds.
    const double hundredths = std::nearbyint(static_cast<double>(seconds) * 100);
    // For example, 2.125 gives 212.5 hundredths, rounded to 212 and shown as 2.12, while 2.375
    // gives 238 and shows 2.38.
    status->SetText(fmt::format("Time till next attempt: {:.2f}", hundredths / 100));
}

void ContentIntegrationTest::UpdateTestResult(const std::vector<IntegrationTestResult>& report) {
    if (!UpdateTestResult_State || report.empty()) return;
    const IntegrationTestResult& header = report[0];
    if (ConsoleButton* button = TabButton()) {
        // A failure outranks a warning: once HasError is set, warnings no longer recolour the
        // button until UpdateTimer reports that all passed.
        if (!button->HasError && header.result == Result::Warning) {
            button->SetWarningEnabled(true);
            button->SetWarningColor(COLOR_WARNING);
        }
        if (header.result == Result::Failed) {
            button->SetWarningEnabled(true);
            button->SetWarningColor(COLOR_FAILED);
            button->HasError = true;
        }
    }
    std::string full;
    full.reserve(256);
    for (const IntegrationTestResult& line : report) {
        full += "<color=#" + HtmlColor(line.result) + ">" + line.text + "</color>\n";
    }
    // Searches for the header inside the title because the title also holds colour tags, which
    // change with the result. The first match wins, so one report's header must not be contained
    // in another's: "Dummy" would land in the row of "Dummy Test".
    auto found = std::ranges::find_if(integration_test_entries, [&](const auto& entry) {
        return entry && entry->TestName().find(header.text) != std::string::npos;
    });
    IntegrationTestEntry* entry = found != integration_test_entries.end() ? found->Get() : nullptr;
    if (!entry) {
        entry = &prefab_log_entry.Instantiate({.parent = transform_content_list.Get()});
        integration_test_entries.emplace_back(entry);
    }
    entry->Init(full);
    const float height = scrollRect->Content().Size().y;
    // The position is a fraction of the content, with 0 at the bottom, so the margin is converted:
    // 40 units of 800 are 0.05. The height test avoids dividing by zero. A reader who has scrolled
    // further up is left in place.
    if (height > 0 && scrollRect->NormalizedPosition().y <= kStickToBottom / height) KeepAtBottom();
}

void ContentIntegrationTest::OnEnable() {
    KeepAtBottom();
    scrollRect->SetNormalizedPosition({0, 0});
}

void ContentIntegrationTest::OnUpdate() {
    if (shouldScrollDown <= 0) return;
    --shouldScrollDown;
    // Repeated for a few updates, so that the view still ends at the last row if the content's
    // height settles a frame or more later.
    scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 0});
}

void ContentIntegrationTest::KeepAtBottom() {
    scrollRect->SetNormalizedPosition({scrollRect->NormalizedPosition().x, 0});
    shouldScrollDown = kScrollDownFrames;
}

// The schedule.

void IntegrationTestController::Register(const std::string& fullName,
                                         std::function<std::unique_ptr<IntegrationTest>()> make) {
    // Registering a name again replaces the earlier factory.
    Registry()[fullName] = std::move(make);
}

std::vector<std::unique_ptr<IntegrationTest>> IntegrationTestController::GetTests(
    const std::optional<std::string>& text) {
    std::vector<std::unique_ptr<IntegrationTest>> tests;
    // A missing file gives no tests at all, not even the fixed ones below. A file that can't be
    // parsed still gives those, as ReadData returns an empty root.
    if (!text) {
        engine::LogWarning("No test integration data file found!");
        return tests;
    }
    const IntegrationTestDataRoot data = ReadData(*text);
    tests.push_back(std::make_unique<CompliantTest>());
    tests.push_back(std::make_unique<DefaultPackagesTest>());
    if (const auto adServices = Registry().find(AD_SERVICES_TEST); adServices != Registry().end()) {
        tests.push_back(adServices->second());
    }
    tests.push_back(std::make_unique<AdvertisingIdTest>());
    tests.push_back(std::make_unique<ApiLevelTest>());
    for (const IntegrationTestData& entry : data.data) {
        if (!entry.enabled || entry.test_class.empty()) continue;
        const auto found = Registry().find(entry.test_class);
        std::unique_ptr<IntegrationTest> test;
        if (found != Registry().end()) {
            test = found->second();
        } else {
            // A name without a factory still takes its place in the list, as a plain test flagged
            // class_not_found.
            test = std::make_unique<IntegrationTest>();
            test->name = entry.test_class;
            test->class_not_found = true;
        }
        tests.push_back(std::move(test));
    }
    // Done once the list is complete, so the fixed tests receive the data as well.
    for (const auto& test : tests) test->integration_data = data;
    return tests;
}

void IntegrationTestController::OnStart() {
    integration_tests = GetTests(engine::Resources::LoadText("Zentoria/integration_tests"));
}

void IntegrationTestController::OnUpdate() {
    // The countdown stands still until the console and its tab exist and the tab accepts results;
    // no time is lost meanwhile.
    if (all_tests_passed || !DebugConsole::Instance()) return;
    ContentIntegrationTest* tab = DebugConsole::Instance()->GetConsole().IntegrationTests();
    if (!tab || !tab->UpdateTestResult_State) return;
    // Unscaled time keeps the interval independent of the game speed set in the General tab.
    timer -= engine::Time::UnscaledDelta();
    tab->UpdateTimer(timer);
    if (timer >= 0) return;
    Run(*tab);
}

void IntegrationTestController::Run(ContentIntegrationTest& tab) {
    // Assumed true until a failed header or an exception clears it; warnings and empty reports do
    // not.
    all_tests_passed = true;
    timer = next_timer;
    // The wait doubles with each run: a next_timer of 10 gives waits of 10, 20 and 40.
    next_timer *= 2;
    std::vector<IntegrationTestResult> symbols{{"Scripting Define Symbols", Result::Succeeded}};
    for (const auto& test : integration_tests) {
        if (test->test_passed) continue;
        try {
            const std::vector<IntegrationTestResult> report = test->TestIntegration();
            if (!report.empty() && report[0].result == Result::Failed) all_tests_passed = false;
            tab.UpdateTestResult(report);
            std::ranges::copy(test->GetScriptingSymbolsResults(), std::back_inserter(symbols));
        } catch (const std::exception& exception) {
            // One throwing test does not stop the others; it is tried again in the next run, and
            // its symbol results are left out of this one.
            all_tests_passed = false;
            // What is thrown carries no stack: the second line names it by its message.
            tab.UpdateTestResult({{test->name.empty() ? "Failed test" : test->name, Result::Failed},
                                  {std::string("exception: ") + exception.what(), Result::Failed}});
        }
    }
    // Starts after the header, which is always present, so begin() + 1 is valid. A failed symbol
    // marks this report alone and leaves all_tests_passed unchanged.
    if (std::any_of(symbols.begin() + 1, symbols.end(), [](const auto& l) { return l.result == Result::Failed; })) {
        symbols[0].result = Result::Failed;
    }
    tab.UpdateTestResult(symbols);
    if (all_tests_passed) {
        timer = -1;
        // Called here because OnUpdate returns early from now on and would never show the final
        // status.
        tab.UpdateTimer(-1);
    }
}

}  // namespace rozized
