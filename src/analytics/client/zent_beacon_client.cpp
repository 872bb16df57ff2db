#include "analytics/client/zent_beacon_client.h"

#include <cstring>

#include "analytics/client/default_events.h"
#include "platform/device/device.h"
#include "platform/net/crypto.h"
#include "platform/net/http.h"
#include "platform/storage/settings.h"
#include "services/config/ab_testing.h"
#include "services/config/app_config.h"
#include "services/storage/saved_data.h"
#include "services/system/system_utils.h"
#include "services/tools/sdk_debug.h"
#include "services/tools/zent_tools.h"

namespace rozized::ZentBeaconPackage {
namespace {

const engine::SettingKey kAddress("analytics.address");

const engine::PhaseHook forgetAtShutdown(engine::Phase::Shutdown, ZentBeaconClient::Forget);

using engine::Node;

constexpr const char* PSEUDO_ID_LONG_SAVE_KEY = "zent_beacon_pseudo_id_long";
constexpr const char* PERCENTAGE_KEY = "zent_beacon_percentage";

void Note(const char* color, const std::string& message) {
    SDKDebug::Log(SDKDebug::ServiceName::ZentBeacon,
                  fmt::format("<color=#{}>ZentBeaconWrapper::{}</color>", color, message));
}
void LogInfo(const std::string& message) { Note("808080FF", message); }
void LogRequest(const std::string& message) { Note("00FF00FF", message); }
void LogError(const std::string& message) { Note("FF0000FF", message); }

std::string Explain(SendResult refusal, EventType type) {
    switch (refusal) {
        case SendResult::FailedSessionTooLong: return "Session is too long!";
        case SendResult::FailedEventTypeDisabled:
            return type == EventType::defaultEvent ? "Default events disabled!" : "Custom events disabled!";
        case SendResult::FailedEventConfigDoesNotExist: return "Cannot send event!\nEvent config is null";
        case SendResult::FailedParameterCountExceeded:
            return "Cannot send event! Optional parameters count is higher than allowed!";
        default: return "Cannot send event!\n" + engine::EnumName(refusal);
    }
}

}  // namespace

ENGINE_REGISTER(ZentBeaconClient);

void ZentBeaconClient::OnCreate() {
    SingletonBehaviour::OnCreate();
    if (!IsInstance()) return;
    engine::Scenes::MakePersistent(GetEntity());
    std::string server = kAddress.Get();
    if (server.ends_with('/')) server.pop_back();
    if (server.empty()) return;

    const std::string link = fmt::format("{}/api/v1/config?app_id={}&platform={}", server, AppConfig::app_id,
                                         PlatformUtils::GetCurrentPlatformName());
    LogInfo("LoadConfig(string) - Config Link\n" + engine::ForLog(link));
    engine::Http::Send({.url = link, .largestBody = 64 << 10}, this,
                       [this, link](const auto& response) { OnConfigResponse(link, response); });
}

void ZentBeaconClient::OnStart() {
    if (!IsInstance()) return;
    SDKDebug::InitDebugService(SDKDebug::ServiceName::ZentBeacon);
    ZentTools::onReceivedInstallReferer.Add(this, [this](const InstallRefererData& data) {
        ZentTools::onReceivedInstallReferer.RemoveAll(this);
        installSource = data.source.empty() ? InstallRefererData() : data;
    });
    ZentTools::onReceivedDeviceAppSetId.Add(this, [](const std::string& id) { deviceId = id; });
    ZentTools::Instance()->RequestInstallReferer();
    ZentTools::Instance()->RequestDeviceId();
    OnStarted.Raise();
}

void ZentBeaconClient::OnConfigResponse(const std::string& link, const engine::HttpResponse& response) {
    if (!response.Succeeded()) return LogError("LoadConfig(string) - Could not download config\n" + response.body);
    std::string error;
    std::optional<ZentBeaconConfig> received = engine::FromJson<ZentBeaconConfig>(response.body, &error);
    if (!received) return LogError("LoadConfig(string) - " + error);

    if (received->IsValid()) {
        config = std::move(received);
        config->UpdateEventThrottling();
        realtimeOffset = engine::Time::Real();
        if (!SavedData::HasKey(PERCENTAGE_KEY)) SetUserEventsPercentage(engine::Random::Value());
        userEventsPercentage = SavedData::GetDouble(PERCENTAGE_KEY);
        Start(FinishInitializing());
    } else {
        LogError("OnConfigLoaded(ZentBeaconConfig) - Config is null");
    }
    DefaultEvents::TrackZentbeaconConfigLoaded(link, static_cast<int>(realtimeOffset * 1000));
}

engine::Routine ZentBeaconClient::FinishInitializing() {
    co_await engine::Until([] { return ABTesting::GetState() != ABTesting::State::Initializing; });
    if (ABTesting::GetState() == ABTesting::State::Enabled && ABTesting::test_id != 0) {
        abTestAndVariant = {ABTesting::test_id, ABTesting::variant_id};
    }
    co_await engine::Until([] { return installSource && deviceId; });

    LogInfo("OnConfigLoaded(ZentBeaconConfig) - Package initialized");
    initialized = true;
    try {
        onInitialized.Raise();
    } catch (const std::exception& error) {
        LogError(fmt::format("OnConfigLoaded(ZentBeaconConfig) - OnLoad Exception\n{}", error.what()));
    }
    TrySendCachedEvents();
}

void ZentBeaconClient::Forget() {
    config.reset();
    initialized = false;
    realtimeOffset = userEventsPercentage = 0;
    installSource.reset();
    deviceId.reset();
    abTestAndVariant.reset();
    cachedEvents.clear();
}

void ZentBeaconClient::TryTrackEvent(ZentBeaconEvent event) {
    event.realtimeSinceStartup = RealtimeSinceStartup();
    const std::string lead = "TryTrackEvent(ZentBeaconEvent) - " + event.eventName;
    if (!initialized) {
        if (cachedEvents.size() >= kLargestCache) return;
        LogInfo(lead + ", Adding to cache and will be sent later.");
        cachedEvents.push_back(std::move(event));
        return;
    }
    LogInfo(lead + ", Sending instantly");
    if (!CanSendEvent(event)) return;
    if (event.sendResultAction)
        event.sendResultAction(event.isTrimmed ? SendResult::SuccessTrimmed : SendResult::Success);
    LogInfo("SendEvent(ZentBeaconEvent) - " + event.eventName + ", event sent.");
    RequestAsync({&event, 1});
}

SendResult ZentBeaconClient::Judge(const ZentBeaconEvent& event) {
    if (config->maxSessionLength < RealtimeSinceStartup()) return SendResult::FailedSessionTooLong;
    if (!(event.eventType == EventType::defaultEvent ? config->defaultEventsEnabled : config->customEventsEnabled)) {
        return SendResult::FailedEventTypeDisabled;
    }
    const EventConfig* rules = GetConfigForEvent(event.eventName);
    return rules ? rules->CanSend(userEventsPercentage, event.eventParameters.size())
                 : SendResult::FailedEventConfigDoesNotExist;
}

bool ZentBeaconClient::CanSendEvent(const ZentBeaconEvent& event) {
    const SendResult result = Judge(event);
    if (result == SendResult::Success) {
        GetConfigForEvent(event.eventName)->UpdateStats(event.realtimeSinceStartup, RealtimeSinceStartup());
        return true;
    }
    if (event.sendResultAction) event.sendResultAction(result);
    LogError("CanSendEvent(ZentBeaconEvent) - " + event.eventName + ", " + Explain(result, event.eventType));
    return false;
}

void ZentBeaconClient::TrySendCachedEvents() {
    // Where a limit does not cover them all, the newest events use it up.
    std::vector<ZentBeaconEvent> events = std::exchange(cachedEvents, {});
    for (std::size_t i = events.size(); i-- > 0;) {
        if (!CanSendEvent(events[i])) events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
    }
    LogInfo(fmt::format("TrySendCachedEvents() - sending {} events", events.size()));
    if (!events.empty()) RequestAsync(events);
}

Node ZentBeaconClient::ToRecord(const ZentBeaconEvent& event) {
    Node fields = Node::Map();
    const auto add = [&](const char* key, const auto& value) {
        if (std::string text = fmt::to_string(value); !text.empty()) fields.Append(key, std::move(text));
    };
    add("t", config->timestamp + static_cast<std::int64_t>(event.realtimeSinceStartup * 1000));
    add("it", static_cast<std::int64_t>(SavedData::first_launch_timestamp) * 1000);
    add("uid", UserID());
    add("sn", SavedData::session_num);
    add("aid", AppConfig::app_id);
    add("av", GetVersionCode(engine::Application::Version()));
    add("ev", event.eventName);
    add("c", config->country);
    add("p", config->platformId);
    add("did", *deviceId);
    add("zbmaj", MAJOR_VERSION);
    add("zbmin", MINOR_VERSION);
    add("istn", installSource->name);
    add("istm", installSource->medium);
    add("ists", installSource->source);
    if (abTestAndVariant) {
        add("abid", abTestAndVariant->first);
        add("abv", abTestAndVariant->second);
    }
    if (!event.eventParameters.empty()) {
        Node& parameters = fields.Append("ep", Node::Map());
        for (const auto& [key, value] : event.eventParameters) {
            if (value) parameters.Append(key, *value);
        }
    }
    fields.Append("up", Node::Map());
    add("dt", engine::EnumName(GetDeviceType()));

    Node record = Node::Map();
    record.Append("value", std::move(fields));
    return record;
}

void ZentBeaconClient::RequestAsync(std::span<const ZentBeaconEvent> events) {
    Node records = Node::List();
    for (const ZentBeaconEvent& event : events) records.Add(ToRecord(event));
    std::string body = "{";
    if (!config->value_schema.empty()) body += "\"value_schema\": " + Node(config->value_schema).ToJson() + ",";
    body += "\"records\": " + records.ToJson() + "}";

    LogRequest("RequestAsync(String)\n" + body);
    // Only the start of the answer is ever logged.
    engine::Http::Send({.url = config->trackingEndpoint,
                        .body = std::move(body),
                        .headers = {{"Content-Type", "application/json"}},
                        .largestBody = 4096},
                       engine::Owner::Process(), [](const engine::HttpResponse& response) {
                           LogInfo("RequestAsync(String) Response:\n" + response.body.substr(0, 4096));
                       });
}

EventConfig* ZentBeaconClient::GetConfigForEvent(std::string_view eventName) {
    if (!config) return nullptr;
    const std::vector<EventConfig*> events = config->AllEvents();
    const auto match = std::ranges::find(events, eventName, &EventConfig::ev);
    return match == events.end() ? nullptr : *match;
}

std::int64_t ZentBeaconClient::UserID() {
    if (const auto saved = engine::ParseInt64(SavedData::GetString(PSEUDO_ID_LONG_SAVE_KEY))) return *saved;
    std::int64_t id = 0;
    std::memcpy(&id, engine::crypto::RandomBytes(sizeof id).data(), sizeof id);
    SavedData::SetString(PSEUDO_ID_LONG_SAVE_KEY, std::to_string(id));
    return id;
}

void ZentBeaconClient::SetUserEventsPercentage(double percentage) {
    userEventsPercentage = engine::Clamp01(static_cast<float>(percentage));
    SavedData::SetDouble(PERCENTAGE_KEY, userEventsPercentage);
}

int ZentBeaconClient::GetVersionCode(std::string_view version) {
    const std::vector<std::string> pieces = engine::Split(version, '.');
    if (const int first = engine::ParseInt(pieces[0]).value_or(0); first > 1000000) return first;
    if (pieces.size() != 3) return 0;
    return engine::ParseInt(fmt::format("{}{:0>3}{:0>3}", pieces[0], pieces[1], pieces[2])).value_or(0);
}

DeviceType ZentBeaconClient::GetDeviceType() {
    static const DeviceType type = [] {
        const std::string model = engine::ToLower(engine::Device::Model());
        for (const char* sign : {"sdk", "emulator", "genymotion"}) {
            if (engine::Contains(model, sign)) return DeviceType::desktop;
        }
        const float inches = glm::length(engine::Vec2(engine::Application::ScreenSize())) / engine::Device::Dpi();
        return inches > 6.5f && engine::Device::IsHandheld() ? DeviceType::tablet : DeviceType::phone;
    }();
    return type;
}

std::string ZentBeaconClient::FormatNumber(double number) {
    std::string text = fmt::format("{:.10f}", number);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

}  // namespace rozized::ZentBeaconPackage
