#pragma once

#include "ads/services/ad_service.h"
#include "ads/services/ad_services.h"
#include "platform/device/ads_library.h"
#include "platform/scene/messages.h"
#include "services/beacon/zent_beacon.h"
#include "support/loopback_server.h"
#include "support/sessions_test.h"

namespace rozized {

/// Plays the phone's ads library: it is there, notes every call, and answers only when the test sends its messages.
class RecordingAdsLibrary : public engine::AdsLibrary {
public:
    struct Record {
        std::string operation;
        std::vector<engine::Node> arguments;
    };

    bool Connect() override { return true; }
    engine::Node Call(const std::string& operation, const std::vector<engine::Node>& arguments) override {
        calls.push_back({operation, arguments});
        return answers.contains(operation) ? answers[operation] : engine::Node();
    }

    /// The operations called since the last call of this, in order.
    static std::vector<std::string> Take() {
        std::vector<std::string> names;
        for (const Record& call : calls) names.push_back(call.operation);
        calls.clear();
        return names;
    }

    static inline std::vector<Record> calls;
    static inline std::map<std::string, engine::Node> answers;
};

/// Notes the ad reports that reach the analytics service, one line each.
class RecordingAdReports : public IZentBeaconBaseListener {
public:
    void TrackAdLoaded(int, bool success, Text failReason, int, Text network, Text format) override {
        lines.push_back(fmt::format("loaded {} {} {} {}", network, format, success, failReason));
    }
    void TrackAdFinished(Text network, Text, Text format, Text location) override {
        lines.push_back(fmt::format("finished {} {} {}", network, format, location));
    }
    void TrackAdClick(Text network, Text, Text format, Text location) override {
        lines.push_back(fmt::format("click {} {} {}", network, format, location));
    }

    /// Those since the last call.
    static std::vector<std::string> Take() { return std::exchange(lines, {}); }

    static inline std::vector<std::string> lines;
};

/// A game whose configuration, served on this machine, switches on the maker's own ads (network 17) at a few keywords,
/// and whose tracker link leads to a second server here.
class AdsTest : public engine::SessionsTest {
protected:
    struct Placement {
        std::string keyword;
        std::string type;
        std::string key = "K";
        int network = AdService::SERVICE_ZENTADS;
        bool enabled = true;
    };

    AdsTest() {
        WriteSettings(fmt::format("config: {{primary: '{}'}}", config.Url()));
        tracker.Serve("/track", {.body = "ok"});
    }

    /// `settings` is added to the settings section; `networks` replaces the one network.
    void Serve(const std::vector<Placement>& placements, const std::string& settings = "",
               const std::string& networks = "") {
        std::string ads;
        int id = 0;
        for (const Placement& placement : placements) {
            ++id;
            ads += fmt::format(
                R"({}{{"keyword":"{}","location_id":{},"ad":[{{"campaign_id":3,"ad_id":{},"ad_network_id":{},)"
                R"("fill_rate":0,"priority":1,"enabled":{},"key":"{}","type":"{}"}}]}})",
                ads.empty() ? "" : ",", placement.keyword, id, id + 6, placement.network, placement.enabled,
                placement.key, placement.type);
        }
        const std::string network =
            networks.empty()
                ? R"({"ad_network_id":17,"keyword":"zentads","title":"Zent Ads","settings":{"enabled":true}})"
                : networks;
        config.Serve("/",
                     {fmt::format(R"({{"info":{{"title":"t","country":"FI","production_app_id":"7"}},"ads":[{}],)"
                                  R"("settings":{{"ads_enabled":true,"rewarded_ads_enabled":true,)"
                                  R"("interstitial_ads_enabled":true,"ad_tracker_enabled":true,"ad_tracker_link":"{}",)"
                                  R"("first_ad_delay":0,"next_ad_delay":90,"forced_video_ad_interval":600,)"
                                  R"("ad_reward_time":30{}}},"ad_networks":[{}]}})",
                                  ads, tracker.Url("/track"), settings, network)});
    }

    /// Starts the packages with the recording library in place, and waits until the ads are ready.
    static void Start(bool expectReady = true) {
        engine::AdsLibrary::Replace(std::make_unique<RecordingAdsLibrary>());
        StartWith({"Services"});
        const bool ready = RunUntil([] { return AdServices::state != AdServices::STATE_LOADING_CONFIG; }, 30);
        EXPECT_TRUE(ready);
        if (expectReady) EXPECT_EQ(AdServices::state, AdServices::STATE_ENABLED);
    }

    /// As the library does: its answer reaches the packages' object in the next frame.
    static void Answer(const std::string& method, const std::string& text = "") {
        engine::Messages::Send("Services", method, text);
        RunFrames();
    }

    static std::shared_ptr<AdData> AdOfType(const std::string& type) {
        for (const auto& ad : AdServices::unique_ads) {
            if (ad->type == type && ad->ad_network_id == AdService::SERVICE_ZENTADS) return ad;
        }
        return nullptr;
    }

    /// Lets a request that has just been sent reach the tracker before the next one, so that they arrive in order.
    static void LetRequestsArrive() {
        RunUntil([] { return false; }, 0.3f);
    }

    /// The query of each request that reached the tracker, in order.
    std::vector<std::string> Tracked() const {
        std::vector<std::string> queries;
        for (const auto& request : tracker.Requests())
            queries.push_back(request.target.substr(request.target.find('?')));
        return queries;
    }

    engine::LoopbackServer config;
    engine::LoopbackServer tracker;
};

}  // namespace rozized
