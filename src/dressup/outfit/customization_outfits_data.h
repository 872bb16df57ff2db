#pragma once

#include "dressup/outfit/skin_data.h"

namespace rozized {

/// The dress-up screen's undo stack.
class CustomizationOutfitsData {
public:
    struct OutfitData {
        Outfit SkinsData;
        /// The avatar's height.
        float Alpha = 0;
    };

    /// Pushes a step, with the height that the open screen shows.
    static void SaveOutfits(const Outfit& skinsData, bool setModified);
    /// Pops the newest step.
    static std::optional<OutfitData> GetOutfits();
    static void ClearLastOutfit();
    static bool OutfitsEmpty() { return lastOutfits.empty(); }

    static bool IsModified() { return isModified; }
    static void SetModified(bool value) { isModified = value; }
    static bool IsNewAvatar() { return isNewAvatar; }
    static void SetNewAvatar(bool value) { isNewAvatar = value; }

private:
    static std::vector<OutfitData> lastOutfits;
    static inline bool isModified = false;
    static inline bool isNewAvatar = false;
};

}  // namespace rozized
