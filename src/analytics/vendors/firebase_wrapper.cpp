/*
 * Sends analytics events to Firebase, including the ad events that a listener registered before
 * the splash phase passes on. Once its dependencies are resolved, the component waits for the app
 * configuration, decides whether collection is allowed, and then replays the events held until
 * that moment. LogEvent is the common way out, and the two static flags decide whether it holds,
 * sends or drops an event. Shutdown clears the flags and the held events, so the next start
 * decides afresh.
 */
#include "analytics/vendors/firebase_wrapper.h"

#include "ads/impressions/analytics_helper.h"
#include "platform/device/kits.h"
#include "services/config/app_config.h"
#include "services/logging/zent_logger.h"

namespace rozized {
namespace {

using engine::Node;

constexpr std::size_t kMostHeldEvents = 500;
constexpr const char* DEFAULT_CURRENCY = "USD";
constexpr std::string_view kCurrencies =
    "AED ANG ARS AUD AZN BAM BBD BDT BGN BHD BND BOB BRL BWP CAD CHF CLP CNY COP CZK DKK DOP DZD EGP EUR "
    "FJD GBP GHS GTQ HKD HNL HRK HUF IDR ILS INR ISK JMD JOD JPY KES KRW KWD KYD KZT LBP LKR LTL MAD MDL "
    "MKD MMK MRO MUR MVR MXN MYR NAD NGN NIO NOK NPR NZD OMR PEN PGK PHP PKR PLN PYG QAR RON RSD RUB SAR "
    "SCR SEK SGD SLL SRD THB TND TRY TTD TWD TZS UAH UGX USD UYU UZS VEF VND XAF XOF YER ZAR ZMW";

std::string SupportedCurrency(const std::string& currency) {
    const std::string code = engine::ToUpper(currency);
    // The list is split so that only a whole code matches: "eur" becomes EUR, while "EU" matches
    // nothing and yields USD.
    return std::ranges::count(engine::Split(kCurrencies, ' '), code) > 0 ? code : DEFAULT_CURRENCY;
}

// Takes the parameters by value, so the caller's node can be extended here and returned. The key
// for the amount varies because the two ad events name it differently.
Node WithRevenue(Node parameters, const ImpressionData& data, const std::string& currency, const char* revenueKey) {
    parameters.Set("ad_platform", data.ad_platform);
    parameters.Set("ad_source", data.ad_source);
    parameters.Set("ad_unit_name", data.ad_unit_name);
    parameters.Set("ad_format", data.ad_format);
    parameters.Set("currency", currency);
    parameters.Set(revenueKey, data.value);
    return parameters;
}

class FirebaseAdTrackingListener : public IOnTrackAdImpressionEvent {
    Trackers GetTracker() const override { return Trackers::firebase; }

    void TrackAdImpressionEvent(const AdImpression& ad) override {
        FirebaseWrapper::LogEvent(
            "ad_finished", ad.data ? WithRevenue(ad.Summary(), *ad.data, DEFAULT_CURRENCY, "revenue") : ad.Summary());
        // An empty name means that this impression reached no milestone, so no extra event is
        // sent.
        if (const std::string name = ad.Milestone(); !name.empty()) FirebaseWrapper::LogEvent(name);
        if (!ad.data) return;
        FirebaseWrapper::LogEvent("ad_impression",
                                  WithRevenue(Node::Map(), *ad.data, SupportedCurrency(ad.data->currency), "value"));
    }

    void TrackAdDayImpressionEvents(int days, const AdImpression& ad) override {
        Node parameters = Node::Map();
        parameters.Set("day", std::to_string(days));
        FirebaseWrapper::LogEvent("ad_impression_day", parameters);
        if (const std::string name = ad.FirstDayMilestone(days); !name.empty()) FirebaseWrapper::LogEvent(name);
    }
};

const engine::PhaseHook listenAtStartUp(engine::Phase::BeforeSplash, [] {
    AnalyticsHelper::onTrackAdImpressionEvents.push_back(std::make_shared<FirebaseAdTrackingListener>());
});

}  // namespace

ENGINE_REGISTER(FirebaseWrapper);

const engine::PhaseHook FirebaseWrapper::forgetAtShutdown(engine::Phase::Shutdown, [] {
    initialized = analytics_enabled = false;
    heldEvents.clear();
});

void FirebaseWrapper::OnStart() {
    engine::Scenes::MakePersistent(GetEntity());
    ZentLogger::Log("Initializing Firebase Analytics");
    // The answer may come after the component is gone, hence the reference that is tested before
    // use. The second test keeps a repeated start from initializing again.
    engine::EventKit::Instance()->CheckDependencies([self = engine::Ref(this)](const std::string& problem) {
        if (!problem.empty()) return ZentLogger::LogError("Could not resolve all Firebase dependencies: " + problem);
        if (self && !initialized) self->Start(self->Initialize());
    });
}

engine::Routine FirebaseWrapper::Initialize() {
    // CanSendEvent reads the settings and the player's country, so it has to wait until the
    // configuration is loaded.
    co_await engine::Until([] { return AppConfig::GetState() == AppConfig::State::Loaded; });
    analytics_enabled = GoogleAnalytics::CanSendEvent();
    engine::EventKit::Instance()->SetCollectionEnabled(analytics_enabled);
    ZentLogger::Log("Firebase Analytics initialized");
    // Must come before the replay: while this is false, LogEvent would put each event back on
    // hold.
    initialized = true;
    // The list is swapped for an empty one first, so the loop runs over its own copy. With
    // collection disabled, the replay simply drops the events.
    for (const auto& [name, parameters] : std::exchange(heldEvents, {})) LogEvent(name, parameters);
}

void FirebaseWrapper::TrackEvent(const std::string& category, const std::string& action, const std::string& label,
                                 double value) {
    Node parameters = Node::Map();
    parameters.Set("category", category);
    parameters.Set("action", action);
    parameters.Set("label", label);
    parameters.Set("value", value);
    LogEvent("custom_event", parameters);
}

void FirebaseWrapper::TrackGenericEvent(const std::string& name) {
    if (initialized) LogEvent(name);
}

void FirebaseWrapper::LogEvent(const std::string& name, const Node& parameters) {
    // Before initialization `analytics_enabled` is false too, so an event is held or sent, not
    // both. Once 500 are held, further ones are lost and the earliest stay.
    if (!initialized && heldEvents.size() < kMostHeldEvents) heldEvents.emplace_back(name, parameters);
    if (analytics_enabled) engine::EventKit::Instance()->LogEvent(name, parameters);
}

bool GoogleAnalytics::CanSendEvent() {
    const AppConfigSettings& settings = AppConfig::settings;
    if (settings.ga_disabled || settings.ga_disabled_countries.empty()) return false;
    // Both sides are lowered, so "US;DE" also bars a player whose country reads "de".
    const std::vector<std::string> barred = engine::Split(engine::ToLower(settings.ga_disabled_countries), ';');
    return std::ranges::count(barred, engine::ToLower(AppConfig::info.country)) == 0;
}

}  // namespace rozized
