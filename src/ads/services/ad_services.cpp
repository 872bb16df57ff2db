/*
 * Decides when ads are loaded, which one is shown and when a showing is over. Update drives it: it
 * waits for the configuration and, if asked to, the privacy answers, lets ReadAppConfig build
 * services, locations and shared ads, and from then on loads ads or watches the showing, depending
 * on the state. ShowAd asks CanShowAd, takes the order of candidates from SelectLocations and
 * tries them until an adapter accepts; FinishShowing later hands the result to the caller's
 * callback. The state is static, and a new reading of the configuration refreshes the known
 * services, locations and ads instead of starting over.
 */
#include "ads/services/ad_services.h"

#include "ads/services/ad_service.h"
#include "ads/services/no_fill_wrapper.h"
#include "platform/audio/audio_output.h"
#include "platform/render/camera.h"
#include "services/beacon/zent_beacon.h"
#include "services/config/app_config.h"
#include "services/logging/zent_logger.h"
#include "services/privacy/privacy_settings.h"
#include "services/system/system_utils.h"

namespace rozized {
namespace {

using LocationPtr = std::shared_ptr<AdLocation>;

constexpr int kRandomRange = 65535;

// What a run has shown starts from nothing at the next start of the engine.
const engine::PhaseHook forgetAtShutdown(engine::Phase::Shutdown, [] {
    AdServices::interstitials_shown = AdServices::interstitial_videos_shown = AdServices::rewarded_videos_shown = 0;
    AdServices::playables_shown = AdServices::in_game_ads_shown = AdServices::total_shown = 0;
});

const char* Spell(bool value) { return value ? "True" : "False"; }

bool ConfigLoaded() { return AppConfig::GetState() == AppConfig::State::Loaded; }

bool IsInterstitialType(const std::string& type) {
    return type == AdData::TYPE_INTERSTITIAL || type == AdData::TYPE_INTERSTITIAL_VIDEO || type == AdData::TYPE_STATIC;
}

// Narrower than the test above: a static ad obeys the interstitial switch but gets no no-fill
// entry.
bool IsNoFillType(const std::string& type) {
    return type == AdData::TYPE_VIDEO || type == AdData::TYPE_INTERSTITIAL || type == AdData::TYPE_INTERSTITIAL_VIDEO;
}

void LogFailure(const std::string& text, const std::exception& error) {
    ZentLogger::LogError(text + error.what());
    // Whatever the failure wraps is told too.
    const auto inner = [](const std::exception& outer, auto& self) -> void {
        try {
            // Does nothing when the exception wraps no other, which ends the recursion.
            std::rethrow_if_nested(outer);
        } catch (const std::exception& nested) {
            ZentLogger::LogError(std::string("Inner Exception: ") + nested.what());
            self(nested, self);
        } catch (...) {
            ZentLogger::LogError("Inner Exception: of an unknown kind");
        }
    };
    inner(error, inner);
}

bool SameSpot(const AdLocation& location, const std::string& keyword, int location_id, int campaign_id, int ad_id) {
    return location.keyword.getKeyword() == keyword && location.location_id == location_id &&
           location.campaign_id == campaign_id && location.ad_id == ad_id;
}

/// The locations that the reading of the configuration under way has made or refreshed.
std::vector<std::shared_ptr<AdLocation>> readNow;

/// A location that an earlier reading of the configuration made for the same ad, so that reading it again refreshes
/// that one instead of adding a second.
LocationPtr FindLocation(const std::string& keyword, int location_id, const AppConfigAd& ad, int network_id) {
    for (const LocationPtr& location : AdServices::ad_locations) {
        // Each location is matched once per reading, so two identical entries in the configuration
        // keep two locations instead of folding into one.
        if (std::ranges::count(readNow, location) > 0) continue;
        // The key is left out for no-fill entries, because AddNoFillAds does not take their key
        // from the configuration.
        if (SameSpot(*location, keyword, location_id, ad.campaign_id, ad.ad_id) && location->ad &&
            location->ad->ad_network_id == network_id && location->ad->type == ad.type &&
            (network_id == AdService::SERVICE_NO_FILL || location->ad->key == ad.key)) {
            return location;
        }
    }
    return nullptr;
}

}  // namespace

void AdServices::SetState(int newState) {
    if (state == newState) return;
    state = newState;
    OnStateChange.Raise(newState);
}

void AdServices::Init() {
    // A wait for the privacy answers that was asked for before Init is kept; Update leaves it once
    // they are collected.
    if (state != STATE_WAITING_FOR_PRIVACY_SETTINGS) SetState(STATE_LOADING_CONFIG);
    forced_ads_timeout = 0;
    forced_location_branch_end_timeout = 0;
    muted = false;
    next_ad_delay = 90;
    forced_location_delay = 600;
}

void AdServices::Update() {
    const double delta = TimeUtils::capped_unscaled_delta_time();
    forced_ads_timeout -= delta;
    forced_location_branch_end_timeout -= delta;

    const bool adOnScreen = active_service && active_service->state == AdService::STATE_SHOWING_AD;
    engine::AudioOutput::SetVolume(game_sounds_muted || adOnScreen ? 0.0f : 1.0f);

    if (state != STATE_DISABLED && state != STATE_LOADING_CONFIG) {
        // Runs before the state is examined below, so a showing that an adapter ends in this call
        // is finished in the same update. The index keeps the loop valid if an adapter's update
        // adds to the list.
        for (std::size_t index = 0; index < ad_services.size(); ++index) ad_services[index]->Update();
    }

    if (state == STATE_SHOWING_AD) {
        // Zero means the watchdog is not running. The first update of a showing sets it, later
        // ones count it down, and any other state clears it, so that the next showing starts with
        // the full time.
        if (adShowingStateTimer <= 0) {
            adShowingStateTimer = AD_SHOWING_WATCHDOG;
        } else if ((adShowingStateTimer -= static_cast<float>(delta)) <= 0) {
            SetState(STATE_ENABLED);
        }
    } else {
        adShowingStateTimer = 0;
    }

    switch (state) {
        case STATE_DISABLED: InvokeFinishedCallback(); break;
        case STATE_LOADING_CONFIG:
            if (ConfigLoaded() && !IsBlocked()) ReadAppConfig();
            break;
        case STATE_WAITING_FOR_PRIVACY_SETTINGS:
            if (!PrivacySettings::is_privacy_init_locked && ConfigLoaded() &&
                PrivacySettings::is_privacy_settings_collected() && !IsBlocked()) {
                ReadAppConfig();
            }
            break;
        case STATE_ENABLED: LoadAds(delta); break;
        case STATE_SHOWING_AD:
            if (!active_service || active_service->state != AdService::STATE_SHOWING_AD) FinishShowing();
            break;
        default: break;
    }
}

bool AdServices::IsBlocked() {
    return std::ranges::any_of(initBlockers, [](const auto& blocker) { return blocker && blocker->ShouldBlock(); });
}

void AdServices::InvokeFinishedCallback() {
    // Taken out before it is called, so it runs at most once, even if it throws or this is entered
    // again from within it.
    OnAdFinished callback = std::exchange(m_onAdFinishedCallback, {});
    if (!callback) return;
    try {
        callback(ad_completed);
    } catch (const std::exception& error) {
        ZentLogger::Log(error.what());
    }
}

void AdServices::FinishShowing() {
    // Read before active_service is cleared below. The callback runs while the state is still
    // showing, so a ShowAd from within it is refused; a new showing has to wait until the state is
    // enabled again.
    ad_completed = active_service && active_service->ad_completed;
    ResetForcedAdTimeout();
    InvokeFinishedCallback();
    active_service = nullptr;
    SetState(STATE_ENABLED);
}

void AdServices::LoadAds(double delta) {
    // By index: an adapter's answer may come within its call and change what the manager holds.
    for (std::size_t index = 0; index < unique_ads.size(); ++index) {
        // A copy of the pointer, not a reference, keeps the ad alive if the list changes during
        // LoadAd.
        const std::shared_ptr<AdData> ad = unique_ads[index];
        if (ad->state == AdData::STATE_LOADED) continue;
        ad->preload_timeout -= delta;
        if (ad->preload_timeout > 0) continue;
        // A load that has been waited for this long is taken as failed, and the next waits out its back-off.
        if (ad->state == AdData::STATE_LOADING) {
            ad->SetEmpty();
            continue;
        }
        if (ad->state != AdData::STATE_EMPTY || !ad->ad_service) continue;
        // With a limit of 3, the third failure in a row brings attempt to 3 and the ad is not
        // asked for again. A load in between sets the count back.
        if (ad->max_attempts >= 0 && ad->attempt >= ad->max_attempts) continue;
        try {
            // The adapter has to mark the ad as loading within this call: an ad that stays empty
            // with no wait left is asked for again on the next update.
            ad->ad_service->LoadAd(ad, ad_load_preferences ? &*ad_load_preferences : nullptr);
        } catch (const std::exception& error) {
            ZentLogger::LogError("Failed to load ad from ad service ID: " + ad->ad_service->title +
                                 " with error: " + error.what());
        }
    }
}

void AdServices::ReadAppConfig() {
    ad_services_initialized = true;
    ZentLogger::Log(fmt::format("Initializing AdServices with age over {}, age {}, data {}",
                                Spell(age_over_kids_protection_limit()), user_age(), Spell(consent_to_collect_data())));
    if (!AppConfig::settings.ads_enabled) return SetState(STATE_DISABLED);

    for (const AppConfigAdPriorities& entry : AppConfig::settings.ad_priorities) {
        // Each reading replaces the whole list for a type, which refills what SelectLocations has
        // used up. A type missing from the configuration keeps what it had.
        ad_priorities[entry.type] = entry.ad_networks;
    }
    // A reading that ended early below leaves its entries behind, and FindLocation would pass over
    // them.
    readNow.clear();
    // The order matters: AttachAds joins the ads made by AddLocations to the services listed by
    // AddServices, and drops those without one.
    AddServices();
    AddLocations();
    AttachAds();

    forced_ads_timeout = AppConfig::settings.first_ad_delay;
    next_ad_delay = AppConfig::settings.next_ad_delay;
    forced_location_delay = AppConfig::settings.forced_video_ad_interval;
    forced_location_branch_end_timeout = AppConfig::settings.forced_video_ad_interval;

    if (ad_services.empty() || unique_ads.empty()) return SetState(STATE_DISABLED);
    // The state can have been set to disabled during the steps above, for instance from within an
    // adapter's Init, and must then stay so.
    if (state == STATE_DISABLED) return;
    // Added after the test for empty lists, so that on a first reading these entries cannot make
    // up for a lack of real ads.
    AddNoFillAds();
    readNow.clear();
    ZentLogger::Log("AdServices.ReadAppConfig 3");
    SetState(STATE_ENABLED);
}

void AdServices::AddServices() {
    const auto withId = [](const auto& services, int id) -> std::shared_ptr<AdService> {
        const auto found = std::ranges::find(services, id, [](const auto& service) { return service->service_id; });
        return found == services.end() ? nullptr : *found;
    };
    for (const AppConfigAdNetwork& network : AppConfig::ad_networks) {
        if (!network.settings.enabled) continue;
        const std::shared_ptr<AdService> inUse = withId(ad_services, network.ad_network_id);
        std::shared_ptr<AdService> adapter = withId(unintialized_ad_services, network.ad_network_id);
        if (!adapter) adapter = inUse;
        if (!adapter) continue;
        if (age_over_kids_protection_limit() && !network.settings.allow_no_comp) continue;

        adapter->SetData(network);
        adapter->SetAdImpressionRate(GetAdImpressionRate(AppConfig::info.country, network.ad_network_id));
        // A service already in use gets the new settings but is not initialised or listed a second
        // time.
        if (inUse) continue;
        try {
            adapter->Init();
            // Listed only after Init has returned. If it throws, AttachAds finds no service for
            // the network and removes its ads and locations.
            ad_services.push_back(adapter);
        } catch (const std::exception& error) {
            LogFailure("Failed to add ad service ID: " + network.title + " with error: ", error);
        }
    }
}

std::shared_ptr<AdData> AdServices::UniqueAdFor(const LocationPtr& location, int ad_network_id, const std::string& key,
                                                const std::string& key_no_comp, const std::string& type) {
    for (const std::shared_ptr<AdData>& ad : unique_ads) {
        // Two locations with the same network, key and type thus load one ad between them. The
        // key_no_comp is not compared, so an ad found here keeps the one it was made with.
        if (ad->ad_network_id == ad_network_id && ad->key == key && ad->type == type) {
            ad->UpdateAdLocation(location);
            return ad;
        }
    }
    return unique_ads.emplace_back(std::make_shared<AdData>(ad_network_id, key, key_no_comp, type, location));
}

void AdServices::AddLocations() {
    for (const AppConfigLocation& configured : AppConfig::ads) {
        for (const AppConfigAd& ad : configured.ad) {
            if (!ad.enabled) continue;
            LocationPtr location = FindLocation(configured.keyword, configured.location_id, ad, ad.ad_network_id);
            if (!location) {
                location = ad_locations.emplace_back(std::make_shared<AdLocation>());
                location->keyword = AdLocationKeyword(configured.keyword);
                location->location_id = configured.location_id;
                location->campaign_id = ad.campaign_id;
                location->ad_id = ad.ad_id;
            }
            readNow.push_back(location);
            // These may change from one reading to the next without making a new location; the
            // fields set above are the ones that identify it.
            location->fill_rate = ad.fill_rate;
            location->priority = ad.priority;
            location->ad = UniqueAdFor(location, ad.ad_network_id, ad.key, ad.key_no_comp, ad.type);
        }
    }
}

void AdServices::AttachAds() {
    // Ads first, then locations: the second pass tests ad_service, which this one sets for the ads
    // that found their service.
    std::erase_if(unique_ads, [](const std::shared_ptr<AdData>& ad) {
        const auto service = std::ranges::find(ad_services, ad->ad_network_id,
                                               [](const auto& candidate) { return candidate->service_id; });
        if (service == ad_services.end()) return true;
        ad->SetAdService(service->get());
        // A later reading meets ads that are already listed; a duplicate would make
        // AdService::ForEachAd count each failure twice.
        if (std::ranges::count((*service)->ads, ad) == 0) (*service)->ads.push_back(ad);
        return false;
    });
    std::erase_if(ad_locations, [](const LocationPtr& location) { return !location->ad || !location->ad->ad_service; });
}

void AdServices::AddNoFillAds() {
    // One no-fill service serves every reading of the configuration, as the other services do.
    if (!no_fill_service) {
        no_fill_service = std::make_shared<NoFillWrapper>();
        no_fill_service->Init();
    }
    for (const AppConfigLocation& configured : AppConfig::ads) {
        // Only the first ad of an entry is looked at: its type decides whether there is a no-fill
        // entry, and its ids are taken over.
        if (configured.ad.empty() || !IsNoFillType(configured.ad.front().type)) continue;
        const AppConfigAd& first = configured.ad.front();
        if (const LocationPtr known =
                FindLocation(configured.keyword, configured.location_id, first, AdService::SERVICE_NO_FILL)) {
            readNow.push_back(known);
            continue;
        }

        // The reference points into ad_locations, so nothing may be added to that list before the
        // end of this pass.
        const LocationPtr& location = ad_locations.emplace_back(std::make_shared<AdLocation>());
        readNow.push_back(location);
        location->keyword = AdLocationKeyword(configured.keyword);
        location->location_id = configured.location_id;
        location->campaign_id = first.campaign_id;
        location->ad_id = first.ad_id;
        location->fill_rate = first.fill_rate;
        location->priority = std::numeric_limits<int>::max();
        auto ad = std::make_shared<AdData>(AdService::SERVICE_NO_FILL, "", "", first.type, location);
        // Always there, so that every full-screen location has a last entry.
        ad->state = AdData::STATE_LOADED;
        ad->attempt = -1;
        ad->load_time = static_cast<int>(engine::Time::Real() * 1000);
        ad->SetAdService(no_fill_service.get());
        no_fill_service->ads.push_back(ad);
        location->ad = ad;
        // Added directly rather than through UniqueAdFor, so each location has a no-fill ad of its
        // own. LoadAds passes over it, as its state is loaded.
        unique_ads.push_back(std::move(ad));
    }
    // Being listed lets AttachAds find the service and keep the no-fill ads on the next reading.
    if (std::ranges::count(ad_services, no_fill_service) == 0) ad_services.push_back(no_fill_service);
}

std::optional<AppConfigAdImpressionRate> AdServices::GetAdImpressionRate(const std::string& country,
                                                                         int ad_service_id) {
    std::vector<const AppConfigAdImpressionRate*> rates;
    for (const AppConfigSettingsAdImpressionRateByNetwork& network : AppConfig::settings.ad_rates_by_ad_network) {
        if (network.ad_service_id != ad_service_id) continue;
        for (const AppConfigAdImpressionRate& rate : network.rates_by_country) {
            if (!rate.country.empty()) rates.push_back(&rate);
        }
    }
    const std::string wanted = engine::ToLower(country);
    // A country named outright wins over the general entry wherever the two stand: for US, a rate
    // for gb;us is chosen before one for all, even if all comes first.
    for (const AppConfigAdImpressionRate* rate : rates) {
        for (std::string_view code : engine::Split(rate->country, ';')) {
            if (engine::ToLower(code) == wanted) return *rate;
        }
    }
    for (const AppConfigAdImpressionRate* rate : rates) {
        if (engine::ToLower(rate->country) == "all") return *rate;
    }
    return std::nullopt;
}

bool AdServices::IsSkipped(const AdLocation& location, bool skipNoFill) {
    // Tested first because the rest, and IsOffered after it, follow both pointers without asking.
    if (!location.ad || !location.ad->ad_service) return true;
    const std::string& type = location.ad->type;
    if (!AppConfig::settings.interstitial_ads_enabled && IsInterstitialType(type)) return true;
    if (!AppConfig::settings.rewarded_ads_enabled && type == AdData::TYPE_VIDEO) return true;
    return skipNoFill && location.ad->ad_service->service_id == AdService::SERVICE_NO_FILL;
}

bool AdServices::IsOffered(const AdLocation& location) {
    const AdData& ad = *location.ad;
    // A cached ad is offered even while its state is not loaded.
    return (ad.state == AdData::STATE_LOADED || ad.is_ad_cached) && ad.ad_service->state == AdService::STATE_ENABLED;
}

bool AdServices::CanShowForcedAd(const std::string& keyword) {
    if (!AdLocation::IsLocationForced(keyword)) return false;
    // The wait must be below zero, so at exactly 0 the ad is still refused. A branch end needs
    // both timers to have run out.
    if (forced_ads_timeout >= 0) return false;
    return keyword != AdLocation::KEYWORD_BRANCH_END.getKeyword() || forced_location_branch_end_timeout < 0;
}

// Never shortens the wait: with a delay of 90, 30 seconds left become 90, while 120 stay 120.
void AdServices::ResetForcedAdTimeout() { forced_ads_timeout = std::max<double>(forced_ads_timeout, next_ad_delay); }

void AdServices::ResetForcedLocationBranchEndTimeout() {
    forced_location_branch_end_timeout = std::max<double>(forced_location_branch_end_timeout, forced_location_delay);
}

bool AdServices::CanShowAd(const AdLocationKeyword& location, bool skipNoFill) {
    if (state != STATE_ENABLED) return false;
    const std::string& keyword = location.getKeyword();
    const bool forced = AdLocation::IsLocationForced(keyword);
    if (forced && !CanShowForcedAd(keyword)) return false;
    if (AppConfig::bundle_id_postfix == ".full" && !AdLocation::IsLocationSoft(keyword)) return false;
    for (const LocationPtr& candidate : ad_locations) {
        if (IsSkipped(*candidate, skipNoFill)) continue;
        if (candidate->keyword.getKeyword() == keyword && IsOffered(*candidate)) {
            return !forced || CanShowForcedAd(keyword);
        }
    }
    // Reached when nothing matched, so a mere question can log, raise an event and send a report
    // each time it is asked.
    CheckIfLocationIsCorrect(keyword);
    return false;
}

void AdServices::CheckIfLocationIsCorrect(const std::string& keyword) {
    const auto configured = std::ranges::find(AppConfig::ads, keyword, &AppConfigLocation::keyword);
    // A keyword that is not configured at all is passed over in silence. An entry with an empty ad
    // list is reported, since any_of finds nothing in it.
    if (configured == AppConfig::ads.end()) return;
    if (std::ranges::any_of(configured->ad, &AppConfigAd::enabled)) return;
    ZentLogger::LogError("App config does not contain any enabled ads for '" + keyword + "' keyword");
    OnLocationMisconfigured.Raise();
    std::vector<const AppConfigAd*> ads;
    for (const AppConfigAd& ad : configured->ad) ads.push_back(&ad);
    ZentBeaconListener::Get().TrackAdMisconfiguration(keyword, ads);
}

bool AdServices::ShowAd(const AdLocationKeyword& location, OnAdFinished onAdFinishedCallback,
                        const AdShowParameters* parameters) {
    if (state != STATE_ENABLED || !CanShowAd(location, false)) return false;
    const std::string& keyword = location.getKeyword();
    for (const LocationPtr& candidate : SelectLocations(keyword)) {
        const std::shared_ptr<AdData>& ad = candidate->ad;
        AdService& service = *ad->ad_service;
        // The ad may be shared, and its location is whichever was set last. AdService::ShowAd
        // reads it, so it has to be set before the call.
        ad->UpdateAdLocation(candidate);
        try {
            if (parameters && parameters->in_game_ad_unit) {
                // An in-game showing leaves the manager enabled, with no active service and no
                // watchdog, so other ads can still be shown beside it.
                if (service.ShowInGameAd(ad, *parameters)) return true;
                continue;
            }
            if (!service.ShowAd(ad)) continue;
        } catch (const std::exception& error) {
            ZentLogger::LogError("Failed to show ad from ad service ID: " + service.title +
                                 " with error: " + error.what());
            continue;
        }
        start_show_ad = engine::Time::Real();
        ZentLogger::Log(fmt::format("AdServices.ShowAd, service: {}, no_comp: {}, data: {}", service.service_id,
                                    Spell(age_over_kids_protection_limit()), Spell(consent_to_collect_data())));
        active_service = &service;
        if (keyword == AdLocation::KEYWORD_BRANCH_END.getKeyword()) ResetForcedLocationBranchEndTimeout();
        m_onAdFinishedCallback = std::move(onAdFinishedCallback);
        SetState(STATE_SHOWING_AD);
        return true;
    }
    return false;
}

std::vector<LocationPtr> AdServices::SelectLocations(const std::string& keyword) {
    std::vector<LocationPtr> candidates;
    for (const LocationPtr& location : ad_locations) {
        // The switches of the two kinds count here as they do for CanShowAd.
        if (IsSkipped(*location, false)) continue;
        if (location->keyword.getKeyword() == keyword && IsOffered(*location)) candidates.push_back(location);
    }
    // A single candidate needs no draw and uses up nothing from the rotation below.
    if (candidates.size() < 2) return candidates;

    // A stable exchange sort, lowest priority first.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 0; i + 1 < candidates.size(); ++i) {
            if (candidates[i]->priority > candidates[i + 1]->priority) {
                std::swap(candidates[i], candidates[i + 1]);
                swapped = true;
            }
        }
    }

    double sum = 0;
    for (const LocationPtr& location : candidates) sum += location->fill_rate;
    // A draw weighted by fill rate: with rates of 50, 30 and 20, a draw of 49152 gives a threshold
    // of 75. The running sum reaches it at the second candidate, with 80, which then changes
    // places with the first. If all rates are 0 the threshold is 0 and the best priority stays in
    // front.
    const double threshold = sum * engine::Random::Range(0, kRandomRange) / 65536;
    double running = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        running += candidates[i]->fill_rate;
        if (threshold <= running) {
            std::swap(candidates[0], candidates[i]);
            break;
        }
    }

    // The rotation overrides the draw, and its list is used up as it goes: with 5, 7, 5 and
    // candidates from networks 7 and 6, the first 5 is passed over but stays, 7 is removed, and
    // its candidate goes to the front.
    if (const auto rotation = ad_priorities.find(candidates.front()->ad->type); rotation != ad_priorities.end()) {
        std::vector<int>& networks = rotation->second;
        for (auto id = networks.begin(); id != networks.end(); ++id) {
            const auto leader =
                std::ranges::find(candidates, *id, [](const LocationPtr& l) { return l->ad->ad_network_id; });
            if (leader == candidates.end()) continue;
            // This makes the iterator invalid, so the loop has to end in this pass.
            networks.erase(id);
            std::swap(candidates.front(), *leader);
            break;
        }
    }

    // The draw and the rotation can both have moved a no-fill entry forward; it goes back behind
    // the real ads, whose order is kept.
    std::ranges::stable_partition(candidates, [](const LocationPtr& location) {
        return location->ad->ad_network_id != AdService::SERVICE_NO_FILL;
    });
    return candidates;
}

void AdServices::HidePanelAd(bool show_animation) {
    for (const std::shared_ptr<AdService>& service : ad_services) service->HidePanelAd(show_animation);
}

void AdServices::HideBannerAd() {
    for (const std::shared_ptr<AdService>& service : ad_services) service->HideBannerAd();
}

bool AdServices::RewardedAdsEnabled() {
    // Before the configuration is loaded the switch is not asked, and the answer depends on the
    // state alone.
    if (ConfigLoaded() && !AppConfig::settings.rewarded_ads_enabled) return false;
    return state != STATE_DISABLED;
}

engine::Camera* AdServices::MainCamera() { return mainCamera ? mainCamera.Get() : engine::Camera::Main(); }

void AdServices::SetMainCamera(engine::Camera* camera) {
    mainCamera = engine::Ref<engine::Camera>(camera);
    OnCameraChange.Raise(camera);
}

void AdServices::AddInGameAdUnit(engine::Ref<InGameAdUnit> unit) {
    std::erase_if(in_game_ad_units, [](const auto& known) { return !known; });
    // A unit already known raises no second event, so the services do not take it in twice.
    if (std::ranges::count(in_game_ad_units, unit) > 0) return;
    in_game_ad_units.push_back(unit);
    OnAddInGameAdUnit.Raise(*unit);
}

void AdServices::RemoveInGameAdUnit(engine::Ref<InGameAdUnit> unit) {
    if (std::erase(in_game_ad_units, unit) > 0) OnRemoveInGameAdUnit.Raise(*unit);
}

void AdServices::OnApllicationPause(bool paused) {
    for (const std::shared_ptr<AdService>& service : ad_services) service->OnApplicationPause(paused);
}

bool AdServices::age_over_kids_protection_limit() { return PrivacySettings::age_over_kids_protection_limit(); }
bool AdServices::consent_to_collect_data() { return PrivacySettings::consent_to_collect_data(); }
int AdServices::user_age() { return PrivacySettings::user_age(); }
void AdServices::UnlockPrivacyInit() { PrivacySettings::UnlockPrivacyInit(); }
void AdServices::WaitForPrivacySettings(bool lock_privacy_init) {
    // The state changes only on a true answer; Update then holds back ReadAppConfig until the
    // privacy settings are collected.
    if (PrivacySettings::WaitForPrivacySettings(lock_privacy_init, false)) SetState(STATE_WAITING_FOR_PRIVACY_SETTINGS);
}
void AdServices::SetAgeOverKidsProtectionLimit(bool flag) { PrivacySettings::SetAgeOverKidsProtectionLimit(flag); }
void AdServices::SetDataCollectionConsent(bool flag) { PrivacySettings::SetDataCollectionConsent(flag); }
void AdServices::SetUserAge(int age) { PrivacySettings::SetUserAge(age); }
void AdServices::PrivacySettingsCollected() { PrivacySettings::PrivacySettingsCollected(); }

std::string AdServices::GetAdsLog() {
    return GetAdsLogForLocation(AdLocation::KEYWORD_BETWEEN_SCENES.getKeyword()) +
           GetAdsLogForLocation(AdLocation::KEYWORD_MOVIE_THEATER.getKeyword());
}

std::string AdServices::GetAdsLogForLocation(const std::string& keyword) {
    std::string log;
    for (const LocationPtr& location : ad_locations) {
        if (location->keyword.getKeyword() != keyword || !location->ad || !location->ad->ad_service) continue;
        const AdData& ad = *location->ad;
        // Shows the load state only: a cached ad that is not loaded gets no plus, although
        // IsOffered may accept it.
        const char* mark = ad.state == AdData::STATE_LOADING  ? "?"
                           : ad.state == AdData::STATE_LOADED ? "<color=green>+</color>"
                                                              : "<color=red>-</color>";
        log += keyword + ": " + ad.ad_service->title + " " + ad.type + " (<b>" + mark + "</b>)\n";
    }
    return log;
}

}  // namespace rozized
