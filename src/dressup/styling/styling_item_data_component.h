/*
 * Declares the saved record of a loose styling item and the component that fills it from a
 * StylingItemController and applies it again.
 */
#pragma once

#include "dressup/catalogue/dress_up_item_data.h"
#include "save/components/savable_component.h"

namespace rozized {

class StylingItemController;

struct StylingItemData {
    static void Describe(engine::Type<StylingItemData>& type);

    DressUpItemData dressUpItemData;
    bool isStackable = false;
};

/// Saves which wardrobe entry a loose styling item shows, and in which colours.
class StylingItemDataComponent : public engine::Component, public SavesState<StylingItemData> {
public:
    static void Describe(engine::Type<StylingItemDataComponent>& type);

    // Dereferences without a check, so it may be called only once the Required reference has been
    // wired.
    StylingItemController& GetStylingItemController() const { return *stylingItem; }

private:
    StylingItemData CaptureState() override;
    void RestoreState(const StylingItemData& state) override;

    engine::Ref<StylingItemController> stylingItem;
};

}  // namespace rozized
