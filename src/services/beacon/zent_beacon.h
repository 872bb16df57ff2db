#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rozized {

struct AppConfigAd;
struct InstallTrackerData;

/// What the base packages report, without knowing the analytics client. A report that is not overridden is dropped.
class IZentBeaconBaseListener {
public:
    using Text = const std::string&;
    /// Is told the number of the event's SendResult.
    using OnSent = std::function<void(int)>;

    virtual ~IZentBeaconBaseListener() = default;

    virtual void TrackConfigLoaded(Text /*source*/, int /*milliseconds*/) {}
    virtual void TrackFPS(int /*seconds*/, int /*totalAverage*/, int /*minuteAverage*/) {}
    virtual void TrackLocationFPS(Text /*location*/, int /*fps*/) {}
    virtual void TrackCustomEvent(Text /*name*/, Text /*category*/, Text /*action*/, Text /*label*/,
                                  std::optional<double> /*value*/, const OnSent&) {}
    virtual void TrackPageView(Text /*label*/, std::optional<int> /*secondsSpent*/) {}
    virtual void TrackAdLoaded(int /*loadTime*/, bool /*success*/, Text /*failReason*/, int /*attempt*/,
                               Text /*network*/, Text /*format*/) {}
    virtual void TrackZentcircleConfigLoaded(Text /*url*/, int /*milliseconds*/) {}
    virtual void TrackInstall(const InstallTrackerData&) {}
    virtual void TrackAdFinished(Text /*network*/, Text /*source*/, Text /*format*/, Text /*location*/) {}
    virtual void TrackAdClick(Text /*network*/, Text /*source*/, Text /*format*/, Text /*location*/) {}
    virtual void TrackAdMisconfiguration(Text /*location*/, const std::vector<const AppConfigAd*>&) {}
};

class ZentBeaconListener {
public:
    static void SetListener(std::unique_ptr<IZentBeaconBaseListener> listener) {
        zentBeaconListener = std::move(listener);
    }
    /// Until one is registered, a listener that drops everything.
    static IZentBeaconBaseListener& Get() {
        static IZentBeaconBaseListener nobody;
        return zentBeaconListener ? *zentBeaconListener : nobody;
    }

private:
    static inline std::unique_ptr<IZentBeaconBaseListener> zentBeaconListener;
};

/// The game's entry to the analytics service.
class ZentBeacon {
public:
    /// `onSent` is called only for an event that is sent or refused at once.
    static void TrackEvent(const std::string& name, const std::string& category, const std::string& action,
                           const std::string& label, std::optional<double> value = {},
                           const IZentBeaconBaseListener::OnSent& onSent = {}) {
        ZentBeaconListener::Get().TrackCustomEvent(name, category, action, label, value, onSent);
    }
    /// Without a time, the one since the previous page view is sent.
    static void TrackPageView(const std::string& label, std::optional<int> secondsSpent = {}) {
        ZentBeaconListener::Get().TrackPageView(label, secondsSpent);
    }
};

}  // namespace rozized
