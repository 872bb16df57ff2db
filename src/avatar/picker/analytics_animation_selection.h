#pragma once

namespace rozized {

class AnimationData;

/// What the animation picker reports.
class AnalyticsAnimationSelection {
public:
    static void TrackPlayedAnimation(const AnimationData& animation);
    static void SendOpenPageEvent();
};

}  // namespace rozized
