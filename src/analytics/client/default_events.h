#pragma once

#include "services/beacon/zent_beacon.h"

namespace rozized {
struct ImpressionData;
}

namespace rozized::ZentBeaconPackage {

/// Gives the events of the analytics package itself their names and parameters.
class DefaultEvents {
public:
    using Text = const std::string&;

    /// Where a player met the maker's club, and what they did there.
    struct ClubAction {
        std::string placement, subPlacement, panelLocation, action, category, label;
    };

    static void TrackZentbeaconConfigLoaded(Text url, int milliseconds);
    static void TrackFirstOpen();
    static void TrackAppOpen();
    static void TrackSessionStart();
    static void TrackGameplayTime(double sessionSeconds);
    static void TrackPingEvent(double sessionSeconds);
    /// `data` may be null.
    static void TrackAdImpression(Text network, Text format, int countInSession, Text countInLifetime, Text location,
                                  const ImpressionData* data);
    static void TrackZentCircleEvent(const ClubAction& action);
    static void TrackZentCircleEventA(const ClubAction& action);
    static void TrackZentCircleAgeFeedback(Text ageGroup, int answeredOnShowedCount);
};

/// Does the same for what the base packages and the game report. It registers itself at start-up.
class BasePackageConnector : public IZentBeaconBaseListener {
public:
    void TrackConfigLoaded(Text source, int milliseconds) override;
    void TrackFPS(int seconds, int totalAverage, int minuteAverage) override;
    void TrackLocationFPS(Text location, int fps) override;
    void TrackCustomEvent(Text name, Text category, Text action, Text label, std::optional<double> value,
                          const OnSent& onSent) override;
    void TrackPageView(Text label, std::optional<int> secondsSpent) override;
    void TrackAdLoaded(int loadTime, bool success, Text failReason, int attempt, Text network, Text format) override;
    void TrackZentcircleConfigLoaded(Text url, int milliseconds) override;
    void TrackInstall(const InstallTrackerData& data) override;
    void TrackAdFinished(Text network, Text source, Text format, Text location) override;
    void TrackAdClick(Text network, Text source, Text format, Text location) override;
    void TrackAdMisconfiguration(Text location, const std::vector<const AppConfigAd*>& ads) override;

private:
    double lastPageViewEventTime = 0;
};

}  // namespace rozized::ZentBeaconPackage
