/*
 * Keeps the undo steps as a stack shared by the whole program, newest last. Saving pushes the
 * given outfit and sets the modified flag to the caller's value; taking a step back leaves that
 * flag alone.
 */
#include "dressup/outfit/customization_outfits_data.h"

#include "dressup/catalogue/dress_up_screen.h"

namespace rozized {

std::vector<CustomizationOutfitsData::OutfitData> CustomizationOutfitsData::lastOutfits;

void CustomizationOutfitsData::SaveOutfits(const Outfit& skinsData, bool setModified) {
    IDressUpScreen* screen = IDressUpScreen::Current();
    if (screen) screen->OnUndoStepRecorded();
    const IHeightSlider* height = screen ? screen->HeightController() : nullptr;
    // With no screen or no height slider the step holds height 0.
    lastOutfits.push_back({skinsData, height ? height->AlphaValue() : 0});
    isModified = setModified;
}

std::optional<CustomizationOutfitsData::OutfitData> CustomizationOutfitsData::GetOutfits() {
    if (lastOutfits.empty()) return std::nullopt;
    OutfitData newest = std::move(lastOutfits.back());
    lastOutfits.pop_back();
    return newest;
}

void CustomizationOutfitsData::ClearLastOutfit() {
    lastOutfits.clear();
    isModified = false;
}

}  // namespace rozized
