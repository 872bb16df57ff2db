#pragma once

#include <unordered_set>

#include "platform/scene/singleton_behaviour.h"

namespace rozized {

class ItemBaseSO;
class SkinData;

/// Reports what is chosen during one visit of the dress-up screen; what the avatar came in with does not count.
class AvatarCustomizationEventsTracker : public engine::SingletonBehaviour<AvatarCustomizationEventsTracker> {
public:
    static void AddSelectedItem(const std::string& itemName);
    /// For each item that the avatar is saved with.
    static void TryTrackSelectedCloth(const std::string& itemName);
    static void TrackAvatarHeight(float alphaValue);
    static void TrackAvatarHeightModifiedFirstTime();
    /// Those of the worn items that were chosen in this visit.
    static std::vector<ItemBaseSO*> GetSelectedItems(const std::vector<const SkinData*>& worn);

private:
    static bool WasSelected(const std::string& itemName) {
        return Instance() && Instance()->selectedItems.contains(itemName);
    }

    std::unordered_set<std::string> selectedItems;
};

}  // namespace rozized
