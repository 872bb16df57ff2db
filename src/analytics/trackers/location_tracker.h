#pragma once

#include "analytics/events/zent_beacon_wrapper.h"
#include "platform/engine.h"

namespace rozized {

/// Listens to one part of an object in a location, and reports what the player does with it. In content the part is
/// `watched`; left out, it is the first that fits on or below the tracker's object.
template <class Part, bool OnlyWhileEnabled>
class LocationTracker : public engine::Component {
public:
    static void Describe(engine::Type<LocationTracker>& type) {
        type.Field("watched", &LocationTracker::watched).Wire(engine::Wiring::Children).Required();
        type.Shorthand("watched");
    }

protected:
    virtual void Subscribe() = 0;

    /// Runs `report` for each occurrence of the event that meets the condition.
    template <class... Args>
    void Listen(engine::Event<Args...>& event, auto condition, std::function<void()> report) {
        const auto heard = [condition, report](Args... args) {
            if (condition(args...)) report();
        };
        if constexpr (OnlyWhileEnabled) {
            event.Add(engine::WhileEnabled(this), heard);
        } else {
            event.Add(this, heard);
        }
    }
    template <class... Args>
    void Listen(engine::Event<Args...>& event, std::function<void()> report) {
        Listen(event, [](Args...) { return true; }, std::move(report));
    }

    engine::Ref<Part> watched;

private:
    void OnCreate() override {
        if (OnlyWhileEnabled) Subscribe();
    }
    void OnStart() override {
        if (!OnlyWhileEnabled) Subscribe();
    }
};

template <class Part>
using TrackerFromStart = LocationTracker<Part, false>;
template <class Part>
using TrackerWhileEnabled = LocationTracker<Part, true>;

// The reports that trackers make.
inline std::function<void()> SecretOnce(const char* stat) {
    return [stat] { ZentBeaconWrapper::SendOnceEvent({SubCategories::SECRETS, stat}); };
}
inline std::function<void()> InteractionOnce(const char* stat) {
    return [stat] { ZentBeaconWrapper::SendOnceEvent({SubCategories::INTERACTIONS, stat}); };
}
inline std::function<void()> InteractionAtIntervals(const char* stat) {
    return [stat] { ZentBeaconWrapper::SendIntervalEvent({SubCategories::INTERACTIONS, stat}); };
}

/// The condition for a placement: what a location restores while it loads does not count.
inline constexpr auto kPlacedByPlayer = [](const auto& /*item*/, bool isSceneStart) { return !isSceneStart; };

}  // namespace rozized
