/*
 * Finds a configuration for the game and publishes it through the static members of AppConfig.
 * Init builds one URL per configured server and starts the first request; from then on
 * OnDownloaded and Update drive the attempts, with FailedToLoad moving to the next URL and finally
 * to LoadFallback. Whatever the source, the text goes through InitData, which either accepts it
 * whole or leaves the published sections alone. Init has to come before Update, which without a
 * URL list goes straight to the fallback copies.
 */
#include "services/config/app_config.h"

#include "platform/assets/content.h"
#include "platform/net/http.h"
#include "platform/net/network.h"
#include "platform/net/uri.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "services/beacon/zent_beacon.h"
#include "services/config/ab_testing.h"
#include "services/logging/zent_logger.h"
#include "services/storage/file_wrapper.h"
#include "services/system/system_utils.h"

namespace rozized {
namespace {

// Update counts this down after all the sources have failed, then starts again with the first
// server.
constexpr double kRetrySeconds = 30;

// The one request in flight: LoadConfig replaces it, FailedToLoad and Forget cancel it.
engine::HttpCall download;
// The order here is the order in which the servers are tried.
const engine::SettingKey kServers[] = {engine::SettingKey("config.primary"), engine::SettingKey("config.secondary")};

std::string CachePath(const char* extension) {
    return engine::Application::PersistentDataPath() + "/app_config" + extension;
}

// The prefixes have no closing dot, so games.briskoplus.run gives Brisko as well; an unknown
// prefix gives Zentoria.
AppConfig::Account AccountOf(const std::string& bundleId) {
    if (bundleId.starts_with("com.vexolind")) return AppConfig::Account::Vexolind;
    if (bundleId.starts_with("com.corvane")) return AppConfig::Account::Corvane;
    if (bundleId.starts_with("games.brisko")) return AppConfig::Account::Brisko;
    return AppConfig::Account::Zentoria;
}

void WriteConfigToFile(const std::string& text) {
    // Ampersands are replaced first; done second, that step would also escape the ampersand that
    // the replacement for < brings in. InitData has already taken the id from the same text.
    const std::string id =
        engine::ReplaceAll(engine::ReplaceAll(AppConfig::production_app_id, "&", "&amp;"), "<", "&lt;");
    FileWrapper::WriteFileAsync(CachePath(".json"), text);
    FileWrapper::WriteFileAsync(CachePath(".xml"),
                                R"(<?xml version="1.0" encoding="utf-8"?><data><settings><production_app_id>)" + id +
                                    "</production_app_id></settings></data>");
}

const engine::PhaseHook forgetAtShutdown(engine::Phase::Shutdown, AppConfig::Forget);

}  // namespace

// Writes state directly instead of through SetState, so OnStateChanged is not raised. The platform
// name, account and postfix stay, as Init works them out again.
void AppConfig::Forget() {
    download.Cancel();
    info = {};
    ads.clear();
    settings = {};
    ad_networks.clear();
    production_app_id = GeneratorConstants::PRODUCTION_APP_ID;
    using_embeded_config = false;
    state = State::Loading;
    config_urls.clear();
    url_index = 0;
    load_time = retry_timeout = load_config_start_time = 0;
}

void AppConfig::Init() {
    platform_name = PlatformUtils::GetCurrentPlatformName();
    const std::string bundleId = SystemUtils::GetBundleID();
    account = AccountOf(bundleId);
    // The postfix keeps its dot: com.studio.game.free gives ".free". An id without a dot leaves
    // the earlier value in place.
    if (const std::size_t dot = bundleId.rfind('.'); dot != bundleId.npos) {
        bundle_id_postfix = bundleId.substr(dot);
        ZentLogger::Log("Bundle ID postfix: " + bundle_id_postfix);
    }

    std::string file =
        fmt::format("{}.{}.json?lang={}", bundleId, platform_name, SystemUtils::GetSystemLanguageISOCode());
    // The id "0" is left out of the query; another id is escaped because it becomes part of a URL.
    if (production_app_id != "0") file += "&production_app_id=" + engine::Uri::Escape(production_app_id);
    config_urls.clear();
    for (const engine::SettingKey& key : kServers) {
        const std::string server = key.Get();
        // A server with an empty setting is skipped, so the list may hold two, one or no URLs.
        if (!server.empty()) config_urls.push_back(server + (server.ends_with('/') ? "" : "/") + file);
    }
    url_index = 0;
    LoadConfig();
    // Later attempts do not touch this stamp, so the time reported by InitData covers failed
    // servers and retry waits too.
    load_config_start_time = engine::Time::Real();
}

void AppConfig::Update() {
    const double delta = TimeUtils::capped_unscaled_delta_time();
    if (state == State::Failed) {
        retry_timeout -= delta;
        // LoadFallback has set url_index back to 0, so this begins a full new round.
        if (retry_timeout <= 0) LoadConfig();
    } else if (state == State::Loading) {
        load_time += delta;
        // Tested before the timeout because FailedToLoad is meant for a URL that was tried. The
        // timeout counts per URL: two silent servers take about 60 seconds before the fallback.
        if (config_urls.empty()) {
            LoadFallback();
        } else if (load_time >= CONFIG_LOAD_TIMEOUT || !engine::Network::IsReachable()) {
            FailedToLoad();
        }
    }
}

void AppConfig::SetState(State newState) {
    // The new state is stored before listeners run, and setting the same state again raises
    // nothing, as when the second server follows the first.
    if (std::exchange(state, newState) != newState) OnStateChanged.Raise(newState);
}

void AppConfig::LoadConfig() {
    SetState(State::Loading);
    load_time = 0;
    // Stays in Loading; the next Update sees the empty list and calls LoadFallback.
    if (config_urls.empty()) return;
    ZentLogger::Log("Loading config: " + engine::ForLog(config_urls[url_index]));
    // A configuration is a few kilobytes; the shipped one is under one.
    download = engine::Http::Send({.url = config_urls[url_index], .largestBody = 64 << 10}, engine::Owner::Process(),
                                  OnDownloaded);
}

void AppConfig::OnDownloaded(const engine::HttpResponse& response) {
    // Only text that InitData has accepted is cached, so a bad answer never replaces the last good
    // copy.
    if (response.Succeeded() && InitData(response.body, config_urls[url_index])) {
        WriteConfigToFile(response.body);
    } else {
        FailedToLoad();
    }
}

void AppConfig::FailedToLoad() {
    // Update also comes here while a request is still running, so that one is dropped before
    // url_index moves on.
    download.Cancel();
    ZentLogger::Log("Config failed to load");
    // With two URLs the index goes from 0 to 1 and loads again, then from 1 to 2, which ends the
    // list.
    if (++url_index < config_urls.size()) {
        LoadConfig();
    } else {
        LoadFallback();
    }
}

void AppConfig::LoadFallback() {
    // A file that cannot be read becomes an empty text, which InitData rejects at its first test.
    if (InitData(engine::files::Read(CachePath(".json")).value_or(""), "cached")) return;
    if (InitData(engine::Content::ReadText("config/app_config." + platform_name + ".json").value_or(""), "embedded")) {
        // Set after InitData, which replaces the whole of info.
        info.country = "XX";
        using_embeded_config = true;
        return;
    }
    // The index may stand one past the end here, and LoadConfig would use it as it is.
    url_index = 0;
    retry_timeout = kRetrySeconds;
    SetState(State::Failed);
}

bool AppConfig::InitData(const std::string& text, const std::string& source) {
    // The brace must be the very first character; even leading white space makes the text count as
    // no configuration.
    if (!text.starts_with('{')) return false;
    // This message remains for text that parses but has no info section.
    std::string error = "The section info is missing";
    std::optional<AppConfigData> data = engine::FromJson<AppConfigData>(text, &error);
    if (data && data->info) {
        // A section of another kind (a list, a text) would be read as one of defaults: that is no configuration.
        const std::optional<engine::Node> root = engine::Node::ParseJson(text);
        const engine::Node* section = root ? root->Find("info") : nullptr;
        if (!section || !section->IsMap()) {
            error = "The section info is not an object";
            data.reset();
        }
    }
    if (!data || !data->info) {
        ZentLogger::Log("AppConfig: Failed to initialize AppConfig with error: " + error);
        return false;
    }
    // Nothing published has changed up to this point, so a rejected text leaves the earlier values
    // intact.
    info = std::move(*data->info);
    ads = std::move(data->ads);
    settings = std::move(data->settings);
    ad_networks = std::move(data->ad_networks);
    production_app_id = info.production_app_id;

    // Runs after the sections are in place and before the listeners, as does applySavedSettings.
    ABTesting::AssignTest();
    if (applySavedSettings) applySavedSettings();
    // The state is still Loading while these listeners run; OnStateChanged follows with Loaded.
    engine::Guard(nullptr, [] { OnConfigInitialized.Raise(); });
    ZentLogger::Log("Config loaded: " + info.bundle_id);
    ZentLogger::Log(
        fmt::format("App config rewarded_ads_enabled: {}", settings.rewarded_ads_enabled ? "True" : "False"));
    ZentLogger::Log(
        fmt::format("App config interstitial_ads_enabled: {}", settings.interstitial_ads_enabled ? "True" : "False"));
    SetState(State::Loaded);

    ZentLogger::Log("Config loaded from: " + source);
    // Seconds become whole milliseconds: 2.5 gives 2500. The source is a URL, "cached" or
    // "embedded".
    ZentBeaconListener::Get().TrackConfigLoaded(
        source, static_cast<int>((engine::Time::Real() - load_config_start_time) * 1000));
    return true;
}

}  // namespace rozized
