#pragma once

#include <map>

#include "ads/services/ad_service.h"
#include "ads/zentads/zent_ads.h"

namespace rozized {

/// Makes the maker's own ads library one of the ad manager's networks: it passes the library its settings from the
/// app configuration, turns the manager's requests into the library's commands, and the library's events into the
/// states of the ads and their reports.
class ZentAdsWrapper : public AdService {
public:
    /// Adds one adapter to those that the ad manager may set up.
    static void RegisterAdService();

    ZentAdsWrapper();

    void Init() override;
    bool LoadAd(const AdPtr& _ad, const AdPreferences* _ad_load_preferences) override;
    void HidePanelAd(bool show_animation) override;
    bool ShowAd(const AdPtr& _ad) override;
    void Update() override { AdService::Update(); }

    /// Null when the configuration gives no rate for the type.
    std::optional<ImpressionData> GetImpressionData(const std::string& _ad_type) const;

    static bool IsInitialized() { return initialized; }
    /// Raised once the library is set up.
    static inline engine::Event<> OnInitialized;

    static inline std::string shared_data_name;
    static inline engine::Event<const std::optional<ConversionModel>&> ConversionModelUpdatedEvent;

private:
    using Handler = void (ZentAdsWrapper::*)(const ZentAdsEvent&);

    void Subscribe();

    void OnLoaded(const std::string& type, std::initializer_list<const char*> marked);
    void OnOpened(const std::string& type, bool completedAtOnce);
    void OnClosed(const std::string& type);
    void OnClicked(const std::string& type);
    void OnNoFill(const std::string& type);
    void OnError(const std::string& type, const ZentAdsEvent& event);
    void Track(const std::string& event, const std::string& type, const ImpressionData* impression = nullptr);
    /// Tells the analytics service how the last load of the type went; `reason` is empty for a success.
    void Report(const std::string& type, const std::string& reason);
    void OnLoggedNativeMessage(const ZentAdsEvent& event);

    static inline bool initialized = false;
    bool completed = false;
    std::map<std::string, std::shared_ptr<AdData>> lastAdData;
};

}  // namespace rozized
