#pragma once

#include "actions/styling/styling_action_bases.h"

namespace rozized {

class StylingItemController;

/// A piece of an outfit that lies about, and is put on by dropping it on an avatar.
class ActionStylingItemProvider : public PassiveAction {
public:
    static void Describe(engine::Type<ActionStylingItemProvider>& type);

    bool CanInteractWith(ItemBase& item) override;

    /// May be null.
    ItemBaseSO* DressUpItem() const;

private:
    engine::Ref<StylingItemController> skeletonStylingItem;
    /// For an item with a picture of its own in place of a skeleton.
    engine::Ref<ItemBaseSO> dressUpItem;
};

/// Wears a dropped piece; the one that it replaces falls to the floor.
class ActionStylingItemReceiver : public OutfitReceiverAction {
public:
    static constexpr float DROP_OFFSET = 6.5f;

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;

private:
    void AddDressUpItem(ActionStylingItemProvider& provider, ItemBaseSO& offered);
};

}  // namespace rozized
