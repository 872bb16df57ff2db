#pragma once

#include "ads/services/ad_service.h"

namespace rozized {

/// The last entry of every full-screen location: always loaded, never shows anything, and notes now and then that a
/// showing found nothing better.
class NoFillWrapper : public AdService {
public:
    static constexpr float EVENT_TIMEOUT = 10.0f;
    static constexpr float MAX_EVENTS_PER_SESSION = 10.0f;

    NoFillWrapper();

    void Init() override {}
    /// Always false.
    bool ShowAd(const AdPtr& ad) override;

private:
    float nextEventAvailableAt = 0;
    float eventsPerSession = 0;
};

}  // namespace rozized
