#pragma once

#include "actions/styling/styling_action_bases.h"

namespace engine {
class SpriteRenderer;
}

namespace rozized {

class ClickClosableContainerBase;

/// A pan of a make-up kit, from which a brush picks up a shade while the kit is open.
class ActionMakeupBrushItemProvide : public StylingToolAction {
public:
    static void Describe(engine::Type<ActionMakeupBrushItemProvide>& type);

    bool CanInteractWith(ItemBase& item) override;

    ItemBaseSO* DressUpItem() const { return dressUpItem; }
    ColorPalette* Palette() const { return palette; }

private:
    engine::Ref<ItemBaseSO> dressUpItem;
    engine::Ref<ColorPalette> palette;
    /// Empty for a pan without a lid.
    engine::Ref<ClickClosableContainerBase> container;
};

/// The side of a brush that picks a shade up and shows it on the tip.
class ActionMakeupBrushItemReceive : public ActionBase {
public:
    static void Describe(engine::Type<ActionMakeupBrushItemReceive>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase&) override {}

    void SetupItem(ItemBaseSO* item, ColorPalette* newPalette);
    // Null until the first load.
    ItemBaseSO* DressUpItem() const { return dressUpItem; }
    ColorPalette* Palette() const { return palette; }

private:
    void OnCreate() override;

    std::vector<Category> receivingItemCategories;
    engine::Ref<engine::SpriteRenderer> colorSpriteRenderer;
    engine::Ref<ItemBaseSO> dressUpItem;
    engine::Ref<ColorPalette> palette;
};

/// The side of a brush that puts its shade on an avatar.
class ActionMakeupBrushProvide : public StylingToolAction {
public:
    static void Describe(engine::Type<ActionMakeupBrushProvide>& type);

    bool CanInteractWith(ItemBase& item) override;
    ActionMakeupBrushItemReceive& BrushItemReceiver() const { return *brushItemReceiver; }

private:
    engine::Ref<ActionMakeupBrushItemReceive> brushItemReceiver;
};

class ActionDressUpBrushReceive : public OutfitReceiverAction {
public:
    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;

private:
    void AddDressUpItem(ItemBaseSO& item, ColorPalette* palette);
};

}  // namespace rozized
