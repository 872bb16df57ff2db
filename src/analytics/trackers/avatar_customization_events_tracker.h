#pragma once

#include <string>

namespace rozized {

// TODO(analytics): report what is done on the dress-up screen.
class AvatarCustomizationEventsTracker {
public:
    static void AddSelectedItem(const std::string& /*itemName*/) {}
    static void TryTrackSelectedCloth(const std::string& /*itemName*/) {}
    static void TrackAvatarHeight(float /*alphaValue*/) {}
    static void TrackAvatarHeightModifiedFirstTime() {}
};

}  // namespace rozized
