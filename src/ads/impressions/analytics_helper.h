#pragma once

#include "platform/engine.h"

namespace rozized {

/// What an ad network says about one showing.
struct ImpressionData {
    std::string impression_id;
    std::string ad_placement;
    std::string ad_platform;
    std::string ad_source;
    std::string ad_unit_id;
    std::string ad_unit_name;
    std::string ad_format;
    std::string currency;
    /// The revenue.
    double value = 0;
};

enum class Trackers { firebase = 1, singular = 2, zentbeacon = 4 };

struct AdImpression {
    /// The name of the event for reaching this count, or empty for a count that is no milestone.
    std::string Milestone() const;
    /// The same, for the closer milestones of the day of installation.
    std::string FirstDayMilestone(int daysSinceInstall) const;
    /// The network, the type and the count, as the parameters of "ad_finished".
    engine::Node Summary() const;

    std::string network;
    std::string type;
    /// Of the ad events of the installation.
    int count = 0;
    std::string location;
    const ImpressionData* data = nullptr;
};

class IOnTrackAdImpressionEvent {
public:
    virtual ~IOnTrackAdImpressionEvent() = default;
    virtual Trackers GetTracker() const = 0;
    virtual void TrackAdImpressionEvent(const AdImpression& ad) = 0;
    /// After every listener has had the impression itself.
    virtual void TrackAdDayImpressionEvents(int /*daysSinceInstall*/, const AdImpression&) {}
};

/// Hands each ad that is shown to the analytics services.
class AnalyticsHelper {
public:
    static constexpr int ALL_TRACKERS = 7;

    /// Only the event type "show" counts, and no panel does. `trackers` is a sum of Trackers; `location` is the
    /// keyword of the ad's location, or empty.
    static void TrackAdImpressions(const std::string& network, const std::string& eventType,
                                   const std::string& location, const std::string& adType, const ImpressionData* data,
                                   int trackers = ALL_TRACKERS);
    static void IncreaseAdImpressionCounter();
    static void AppendAdSourceParameterToURL(std::string& url, const ImpressionData* data);

    static inline std::vector<std::shared_ptr<IOnTrackAdImpressionEvent>> onTrackAdImpressionEvents;
    /// Raised for each full-screen ad that the analytics entry counts.
    static inline engine::Event<> OnFullScreenImpression;
};

class StatsTracker {
public:
    /// Requests a tracking URL, if the app configuration allows that, and ignores the answer.
    static void CallUrl(std::string url);
};

}  // namespace rozized
