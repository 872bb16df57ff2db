#pragma once

#include <memory>

namespace rozized {

class IFPSTrackerListener {
public:
    virtual ~IFPSTrackerListener() = default;
    virtual bool CanSendEvent() = 0;
    virtual void Track(int seconds, int totalAverage, int minuteAverage) = 0;
};

/// Counts the frames of the whole run and offers the averages to a listener once a minute.
class FPSTrackerController {
public:
    static void Init();
    static void Update();
    /// The first listener stays.
    static void SetFpsTracker(std::unique_ptr<IFPSTrackerListener> listener);
};

}  // namespace rozized
