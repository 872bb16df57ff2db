/*
 * Runs the developer console: it opens by presses and a password, takes commands, and receives the
 * game's log lines. Lines reach HandleLogs, which passes them to the open console or queues them
 * until Show empties the queue. ActionButton counts presses in a shared counter; OnUpdate sees the
 * threshold reached and reveals the input field, and OnEndEdit then leads to Show, a command or
 * Close. The open state is static, changes through SetOpen and is also saved, so OnStart can
 * restore it. DebugErrorText draws an error line over the screen on the console's behalf.
 */
#include "devtools/console/debug_console.h"

#include <deque>

#include "ads/services/ad_service.h"
#include "ads/services/ad_services.h"
#include "ads/zentads/zent_ads_wrapper.h"
#include "analytics/client/zent_beacon_client.h"
#include "analytics/performance/scene_fps_tracker.h"
#include "devtools/console/console.h"
#include "devtools/console/content_ab.h"
#include "devtools/console/content_ads.h"
#include "devtools/console/content_general.h"
#include "devtools/console/content_integration_test.h"
#include "devtools/console/content_sdk_debugging.h"
#include "devtools/console/content_text.h"
#include "devtools/saved_data/content_saved_data.h"
#include "platform/assets/not_placed.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/net/crypto.h"
#include "platform/render/frame.h"
#include "platform/storage/settings.h"
#include "platform/ui/text/overlay_text.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/ui_input_field.h"
#include "services/storage/saved_data.h"

namespace rozized {
namespace {

/// Lines logged while the console is closed wait here, the oldest dropped beyond this many.
constexpr std::size_t kQueuedLinesLimit = 2000;

// The queue is never destroyed, so a line logged late during exit still has a place to go.
std::deque<DebugLog>& LogsQueue() {
    [[clang::no_destroy]] static std::deque<DebugLog> queue;
    return queue;
}

/// The password is never kept, only its digest, and that only in the settings: with none set, nothing opens it.
const engine::SettingKey kKey("console.key");

bool IsPassword(const std::string& text) {
    const std::string key = kKey.Get();
    // The stored digest is lowered before the comparison, so it may be written in capitals. An
    // empty setting returns false before a digest is made.
    return !key.empty() && engine::ToLower(key) == engine::crypto::ToHex(engine::crypto::Sha512(text));
}

// Hooks the log before the splash, so lines logged before a console exists are queued and can be
// read later.
const engine::PhaseHook registerLogs(engine::Phase::BeforeSplash, DebugConsole::RegisterLogs);

}  // namespace

ENGINE_REGISTER(DebugConsole);
ENGINE_REGISTER(ActionButton);

void DebugConsole::Describe(engine::Type<DebugConsole>& type) {
    type.Field("input", &DebugConsole::input).Required();
    type.Field("console", &DebugConsole::console).Required();
    type.Field("input_field", &DebugConsole::input_field).Required();
    type.Field("consoleContainer", &DebugConsole::consoleContainer).Required();
    type.Field("txtGameInfo", &DebugConsole::txtGameInfo);
    type.Field("content_ads_prefab", &DebugConsole::content_ads_prefab).Required();
    type.Field("content_versions_prefab", &DebugConsole::content_versions_prefab).Required();
    type.Field("content_logs_prefab", &DebugConsole::content_logs_prefab).Required();
    type.Field("content_stats_prefab", &DebugConsole::content_stats_prefab).Required();
    type.Field("content_sdk_debugging_prefab", &DebugConsole::content_sdk_debugging_prefab).Required();
    type.Field("content_sdk_debugging_logs_prefab", &DebugConsole::content_sdk_debugging_logs_prefab).Required();
    type.Field("content_integration_tests_prefab", &DebugConsole::content_integration_tests_prefab).Required();
    type.Field("content_saved_data_prefab", &DebugConsole::content_saved_data_prefab).Required();
    type.Field("content_general_prefab", &DebugConsole::content_general_prefab).Required();
    type.Field("content_ab_prefab", &DebugConsole::content_ab_prefab).Required();
    type.Method("Show", &DebugConsole::Show);
    type.Method("Close", &DebugConsole::Close);
}

bool DebugConsole::HasKey() { return !kKey.Get().empty(); }

// Returns null while there is no live console, so callers must check the result.
engine::Entity* DebugConsole::AddTab(const std::string& name, const engine::Template<>& content) {
    DebugConsole* live = Instance();
    return live ? &live->console->AddTab(name, content) : nullptr;
}

void DebugConsole::RemoveTab(const std::string& name) {
    if (DebugConsole* live = Instance()) live->console->RemoveTab(name);
}

void DebugConsole::AddCommand(const std::string& name, const std::string& description,
                              std::function<void(const std::string&)> callback, bool enable_on_locked_console) {
    DebugConsole* live = Instance();
    if (!live) return;
    // The callback is moved once into the command, which is then copied into one or both lists. A
    // name added again replaces its earlier entry, and without a live console the command is
    // dropped.
    const DebugConsoleCommand command{name, description, std::move(callback)};
    live->command_list[name] = command;
    // Commands in this second list can also be typed before the password.
    if (enable_on_locked_console) live->locked_command_list[name] = command;
}

void DebugConsole::AddSDKVersion(const std::vector<PackageVersion>& versions) {
    DebugConsole* live = Instance();
    if (!live) return;
    std::string text;
    for (const PackageVersion& version : versions) text += version.ToString() + "\n";
    live->console->LogVersion(text);
}

void DebugConsole::RegisterLogs() {
    static bool registered = false;
    // The first call gets false and goes on; later ones get true and return. A second hook would
    // record each line twice.
    if (std::exchange(registered, true)) return;
    engine::AddMainThreadLogHook(&DebugConsole::HandleLogs);
}

void DebugConsole::HandleLogs(const engine::LogLine& line) {
    // Built before the choice below, so a queued line keeps the scene and time at which it was
    // logged, not those at which the console opens.
    DebugLog log = DebugLog::From(line);
    DebugConsole* live = Instance();
    if (console_open && live) return live->console->HandleLog(log);
    LogsQueue().push_back(std::move(log));
    // One line is added per call, so dropping one is enough: the 2001st pushes out the first.
    if (LogsQueue().size() > kQueuedLinesLimit) LogsQueue().pop_front();
}

void DebugConsole::OnCreate() {
    SingletonBehaviour::OnCreate();
    // A console that is not the instance stops here and adds neither tabs nor listeners.
    if (!IsInstance()) return;
    // The tabs come first because the next step uses the content pointers that this call fills.
    CreateDefaultTabs();
    if (console->content_sdk_debugging) console->content_sdk_debugging->Init();
    PackageVersions::Init();
    AdService::OnAdCompleted.Add(this, &DebugConsole::UpdateLastAdInfo);
    // The banner appears only if the console is open at that moment; otherwise Show ignores the
    // call.
    AdServices::OnLocationMisconfigured.Add(this, [] { DebugErrorText::Show("Ad Services Error. Check Console!"); });
}

// Show, Close, OnStart and OnDestroy change the state through here, so that console_open and the
// frame rate display stay in step.
void DebugConsole::SetOpen(bool open) {
    console_open = open;
    // A frame rate measured while a developer looks on is shown to them, and not reported.
    SceneFPSTracker::showOnScreen = open;
}

void DebugConsole::CreateDefaultTabs() {
    console->content_ads = console->AddTab("Ads", content_ads_prefab).GetComponent<ContentAds>();
    console->content_versions = console->AddTab("Versions", content_versions_prefab).GetComponent<ContentText>();
    // ContentText looks this tab up as "Logs" to clear its warning mark, so the two names must
    // change together.
    console->content_logs = console->AddTab("Logs", content_logs_prefab).GetComponent<ContentText>();
    console->content_stats = console->AddTab("Stats", content_stats_prefab).GetComponent<ContentStats>();
    console->content_sdk_debugging =
        console->AddTab("SDK Debugging", content_sdk_debugging_prefab).GetComponent<ContentSDKDebugging>();
    console->content_sdk_debugging_logs =
        console->AddTab("SDK Debugging Logs", content_sdk_debugging_logs_prefab).GetComponent<ContentText>();
    console->content_integration_tests =
        console->AddTab("Integration tests", content_integration_tests_prefab).GetComponent<ContentIntegrationTest>();
    // This component sits somewhere below the tab's root and may be on an inactive object, hence
    // the wider search.
    console->content_saved_data = console->AddTab("Saved Data", content_saved_data_prefab)
                                      .GetComponentInChildren<ContentSavedData>(engine::Inactive::Include);
    console->content_general = console->AddTab("General", content_general_prefab).GetComponent<ContentGeneral>();
    console->content_ab = console->AddTab("A/B", content_ab_prefab).GetComponent<ContentAB>();
    if (console->content_general) console->content_general->Init();

    // A package's own tab comes when the package has started.
    const auto addPackageTab = [](const std::string& name, const char* tabTemplate) {
        // A template that cannot be found tests false, and the package then gets no tab.
        if (const engine::Template<> tab(tabTemplate); tab) {
            // The old tab is removed first, so a package that starts again still has one tab.
            RemoveTab(name);
            AddTab(name, tab);
        }
    };
    const auto zentAdsTab = [addPackageTab] { addPackageTab("ZentAds", "DebugConsole_ContentZentAds"); };
    // The package may have started before this console existed, so its state is checked once and
    // its event is followed as well.
    if (ZentAdsWrapper::IsInitialized()) zentAdsTab();
    ZentAdsWrapper::OnInitialized.Add(this, zentAdsTab);
    ZentBeaconPackage::ZentBeaconClient::OnStarted.Add(
        this, [addPackageTab] { addPackageTab("ZentBeacon", "DebugConsole_ContentZentBeacon"); });
}

void DebugConsole::OnStart() {
    // Only the live instance registers the basic commands and resets the state.
    if (Instance() != this) return;
    AddCommand("close", "Closes console", [this](const std::string& text) { Close(text); });
    AddCommand("help", "List of all commands", [this](const std::string& text) { ListAllCommands(text); });
    input_field->OnEndEdit.Add(this, &DebugConsole::OnEndEdit);
    // The parts are reset one by one rather than through Close, because Close would write 0 to the
    // saved state that is read just below.
    SetOpen(false);
    input_active = false;
    input_timeout = 0;
    console->GetEntity().SetActive(false);
    input->SetActive(false);
    // A console left open comes back open only where it can still be opened.
    if (SavedData::GetInt(KEY_SAVED_STATE) > 0 && HasKey()) {
        Show();
        // Show does not reveal the input field, so a restored console has to do it here.
        input->SetActive(true);
    }
}

void DebugConsole::OnDestroy() {
    // A duplicate that is destroyed must not mark the live console as closed. The saved state is
    // left alone, so a console open at exit can come back at the next start.
    if (!IsInstance()) return;
    SingletonBehaviour::OnDestroy();
    SetOpen(false);
}

void DebugConsole::OnUpdate() {
    if (console_open) UpdateGameInfo();
    TryShow();
    if (input_active && !console_open) {
        // The time limit runs only while the field waits for a password, and in unscaled time, so
        // a slowed or paused game does not stretch it.
        input_timeout -= engine::Time::UnscaledDelta();
        if (input_timeout <= 0) Close();
    }
}

void DebugConsole::TryShow() {
    // The counter is compared with the threshold here, once per update, and not in ActionButton.
    // While the field is already armed, presses do not arm it again.
    if (input_active || ActionButton::actions_couted < CLICK_THRESHOLD) return;
    ActionButton::actions_couted = 0;
    // This must come before input_active is set, because ShowUnlockField returns at once when the
    // flag is true.
    ShowUnlockField();
    input_active = true;
    input_timeout = INPUT_ACTIVATION_LIMIT;
}

void DebugConsole::ShowUnlockField() {
    if (input_active) return;
    input->SetActive(true);
    input_field->Focus();
}

void DebugConsole::OnEndEdit(const std::string& entered) {
    // The text is copied before the field is cleared, because the reference may point at the
    // field's own string.
    const std::string text = entered;
    input_field->SetTextWithoutNotify("");
    // The word ends at the first space: "help me" gives "help". Without a space the search finds
    // nothing and the whole text is the word.
    const std::string word = text.substr(0, text.find(' '));
    if (console_open) {
        if (word.empty()) return;
        // The callback gets the whole entry, not just the word, so it can read its own arguments.
        if (const DebugConsoleCommand* command = command_list.Find(word)) return command->commandCallback(text);
        if (ContentText* logs = console->Logs()) {
            logs->AddLog(fmt::format("Command '{}' not found, use 'help' to get all commands", word), 3);
        }
        return;
    }
    // Leaving the armed field empty, as a press elsewhere does, is no entry: the tester may still be working the
    // pop-up.
    if (text.empty()) return;
    // The whole entry is tested, not only its first word, so a password may contain spaces.
    if (IsPassword(text)) return Show();
    if (const DebugConsoleCommand* command = locked_command_list.Find(word)) {
        command->commandCallback(text);
        // The field keeps the focus for a further entry, but the time limit is not renewed.
        input_field->Focus();
        return;
    }
    // An entry that is neither password nor known command disarms the field, and the presses have
    // to be made again.
    Close();
}

void DebugConsole::Show() {
    if (console_open) return;
    consoleContainer->SetActive(true);
    // Set before the queue is emptied: lines logged from now on go straight to the console, so the
    // loop below is not fed by its own work.
    SetOpen(true);
    console->GetEntity().SetActive(true);
    SavedData::SetInt(KEY_SAVED_STATE, 1);
    // Listeners run before the queued lines arrive, so they do not find those in the list yet.
    OnShow.Raise();
    while (!LogsQueue().empty()) {
        // The line is taken out of the queue before it is handled, oldest first.
        const DebugLog log = std::move(LogsQueue().front());
        LogsQueue().pop_front();
        console->HandleLog(log);
    }
}

// Also serves as the "close" command, whose text it ignores. It clears the press counter too, so
// presses made earlier do not open the field again.
void DebugConsole::Close(const std::string&) {
    ActionButton::actions_couted = 0;
    input_active = false;
    SetOpen(false);
    consoleContainer->SetActive(false);
    console->GetEntity().SetActive(false);
    input->SetActive(false);
    // From here on the next start leaves the console closed.
    SavedData::SetInt(KEY_SAVED_STATE, 0);
    OnHide.Raise();
}

void DebugConsole::ListAllCommands(const std::string&) {
    std::string text = "List of all available commands:";
    for (const auto& [word, command] : command_list) text += fmt::format("\n'{}' - {}", word, command.description);
    // The answer is added to the list directly and not through HandleLog, so it does not depend on
    // whether logs are paused. The 3 is the colour index of a plain log.
    if (ContentText* logs = console->Logs()) logs->AddLog(text, 3);
}

void DebugConsole::UpdateGameInfo() {
    if (!txtGameInfo) return;
    // The id and version do not change while the game runs, so this part is built once and reused
    // each frame.
    if (application_text.empty()) {
        application_text =
            fmt::format("Game ID: {}, v:{}\n", engine::Device::BundleId(), engine::Application::Version());
    }
    const float frame = engine::Time::UnscaledDelta();
    // A frame of no time would divide by zero.
    const int fps = frame > 0 ? static_cast<int>(1 / frame) : 0;
    txtGameInfo->SetText(fmt::format("{}Scene ID: {}\nCurrent time: {}   FPS: {}", application_text,
                                     engine::Scenes::Active().Name(), FormatLogTime(engine::Time::Wall()), fps));
}

void DebugConsole::UpdateLastAdInfo(const std::string& ad_network, const std::string& ad_type, bool reward_given) {
    // The text is kept in a member as well, so it exists even when the Ads tab has no ContentAds.
    lastAdInfo = fmt::format("Last completed ad info:\nAd network: {}\nAd type: {}\nReward given: {}\n", ad_network,
                             ad_type, reward_given ? "True" : "False");
    if (console->content_ads) console->content_ads->UpdateLastAdInfo(lastAdInfo);
}

void ActionButton::Describe(engine::Type<ActionButton>& type) {
    type.Field("rect_transform", &ActionButton::rect_transform).Wire(engine::Wiring::Self);
}

// The counter is static and outlives the button, so a new button starts it from zero.
void ActionButton::OnStart() { actions_couted = 0; }

void ActionButton::OnUpdate() {
    // Without a password to type, arming the field would only take the keyboard from the game.
    if (!engine::Input::WasPrimaryPressed() || !rect_transform || !DebugConsole::HasKey()) return;
    const bool inside = rect_transform->WorldRect().Contains(engine::Input::PrimaryPosition());
    // Only presses in a row count: after three inside, one outside brings the counter back to 0.
    // TryShow reads it and resets it when it arms the field.
    actions_couted = inside ? actions_couted + 1 : 0;
}

}  // namespace rozized

namespace rozized {

ENGINE_REGISTER(DebugErrorText);
ENGINE_NOT_PLACED(DebugErrorText, "made by code: the console adds it to its own object");

// The text is static and outlives the banner, so without this the last message would still be
// there after a shutdown phase.
const engine::PhaseHook DebugErrorText::forgetAtShutdown(engine::Phase::Shutdown,
                                                         [] { labelError = "Check console for errors!"; });

void DebugErrorText::Show(const std::string& text) {
    DebugConsole* console = DebugConsole::Instance();
    if (!DebugConsole::IsOpen() || !console) return;
    // An empty text keeps the message shown last, or the default if there was none.
    if (!text.empty()) labelError = text;
    // The banner is made on first use and kept by the console; later calls only enable it again.
    if (!console->errorBanner) console->errorBanner = &console->GetEntity().AddComponent<DebugErrorText>();
    console->errorBanner->SetEnabled(true);
}

void DebugErrorText::Close() {
    if (const DebugConsole* console = DebugConsole::Instance(); console && console->errorBanner) {
        // The component is only disabled, so the next Show can reuse it.
        console->errorBanner->SetEnabled(false);
    }
}

bool DebugErrorText::IsShown() {
    const DebugConsole* console = DebugConsole::Instance();
    return console && console->errorBanner && console->errorBanner->IsActiveAndEnabled();
}

// The handle is kept because OnDisable needs it to remove this same listener; a disabled banner is
// not drawn.
void DebugErrorText::OnEnable() { drawing = engine::Frame::OnDrawOverlay.Add(this, &DebugErrorText::Draw); }

void DebugErrorText::OnDisable() { engine::Frame::OnDrawOverlay.Remove(drawing); }

void DebugErrorText::Draw(engine::Batcher& batcher) const {
    // At the bottom of the safe area, in red with a black outline.
    engine::DrawOverlayText(batcher, labelError, engine::Device::SafeArea(), 48, true, {1, 0, 0, 1}, {0.5f, 0},
                            engine::Color::Black());
}

}  // namespace rozized
