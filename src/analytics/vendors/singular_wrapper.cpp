/*
 * Starts the attribution service when the app configuration arrives and forwards events and ad
 * revenue to it. The hook that runs before the splash phase sets up both the start and the ad
 * listener. Init raises the `initialized` flag, and TrackEvent drops whatever comes while it is
 * down. On a first run the component also waits for that flag to report the first opening.
 */
#include "analytics/vendors/singular_wrapper.h"

#include "ads/impressions/analytics_helper.h"
#include "platform/device/device.h"
#include "platform/device/kits.h"
#include "services/config/app_config.h"
#include "services/storage/saved_data.h"

namespace rozized {
namespace {

using engine::AttributionKit;

// In seconds, which makes 12 hours.
constexpr int SESSION_TIMEOUT = 43200;
constexpr float kFirstOpenDelay = 5;

engine::Node ToRevenueReport(const ImpressionData& data) {
    engine::Node ad = engine::Node::Map();
    ad.Set("ad_platform", data.ad_platform);
    ad.Set("currency", data.currency);
    ad.Set("revenue", data.value);
    const std::pair<const char*, std::string> details[] = {
        {"ad_unit_id", data.ad_unit_id},  {"ad_unit_name", data.ad_unit_name},   {"impression_id", data.impression_id},
        {"network_name", data.ad_source}, {"placement_name", data.ad_placement}, {"ad_type", data.ad_format},
    };
    for (const auto& [key, text] : details) {
        // Details without text are left out of the report, while platform, currency and revenue
        // are always in it.
        if (!text.empty()) ad.Set(key, text);
    }
    return ad;
}

class SingularAdTracking : public IOnTrackAdImpressionEvent {
    Trackers GetTracker() const override { return Trackers::singular; }

    void TrackAdImpressionEvent(const AdImpression& ad) override {
        SingularWrapper::TrackEvent("ad_finished", ad.Summary());
        if (const std::string name = ad.Milestone(); !name.empty()) SingularWrapper::TrackEvent(name);
        // Revenue goes straight to the kit and not through TrackEvent, so it needs its own test
        // that the service has started.
        if (ad.data && SingularWrapper::is_initialized())
            AttributionKit::Instance()->ReportAdRevenue(ToRevenueReport(*ad.data));
    }

    void TrackAdDayImpressionEvents(int days, const AdImpression& ad) override {
        if (const std::string name = ad.FirstDayMilestone(days); !name.empty()) SingularWrapper::TrackEvent(name);
    }
};

const engine::PhaseHook listenAtStartUp(engine::Phase::BeforeSplash, [] {
    AppConfig::OnConfigInitialized.Add(engine::Owner::Process(), [] {
        SingularWrapper::Init(AppConfig::settings.singular_api_key, AppConfig::settings.singular_api_secret);
    });
    AnalyticsHelper::onTrackAdImpressionEvents.push_back(std::make_shared<SingularAdTracking>());
});

}  // namespace

ENGINE_REGISTER(SingularWrapper);

const engine::PhaseHook SingularWrapper::forgetAtShutdown(engine::Phase::Shutdown, [] { initialized = false; });

void SingularWrapper::Init(const std::string& key, const std::string& secret) {
    if (initialized) return;
    AttributionKit& kit = *AttributionKit::Instance();
    const bool lacksCredentials = key.empty() || secret.empty();
    // Called in both cases, so a later Init with credentials lifts a stop set by an earlier one
    // without them. That later call gets this far because the early return leaves `initialized`
    // false.
    kit.SetTrackingStopped(lacksCredentials);
    if (lacksCredentials) return;

    // 3500 MB give 3.42 and are reported as 3; 400 MB round to 0 and are raised to 1 below.
    const int gigabytes = engine::RoundToInt(static_cast<float>(engine::Device::TotalMemoryMegabytes()) / 1024);
    kit.SetGlobalProperty("ram", std::to_string(std::max(gigabytes, 1)));
    kit.Start({.key = key,
               .secret = secret,
               .sessionTimeoutSeconds = SESSION_TIMEOUT,
               .limitDataSharing = true,
               .under13 = true});
    // Has to precede the "app_open" event, which TrackEvent would otherwise drop.
    initialized = true;
    engine::LogInfo("Singular initialized");
    TrackEvent("app_open");
}

void SingularWrapper::TrackEvent(const std::string& name, const engine::Node& arguments) {
    if (initialized) AttributionKit::Instance()->SendEvent(name, arguments);
}

void SingularWrapper::OnStart() {
    if (SavedData::first_run) Start(ReportFirstOpen());
}

engine::Routine SingularWrapper::ReportFirstOpen() {
    // Without credentials this wait does not end, and no first opening is reported.
    co_await engine::Until(is_initialized);
    co_await engine::Seconds(kFirstOpenDelay);
    TrackEvent("first_open");
}

}  // namespace rozized
