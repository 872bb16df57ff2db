#pragma once

#include "actions/styling/styling_action_bases.h"

namespace rozized {

/// Puts a piece on an avatar, takes pieces off it, or both: a sticker, a lipstick, a make-up wipe.
class ActionDressUpItemProvide : public StylingToolAction {
public:
    static void Describe(engine::Type<ActionDressUpItemProvide>& type);

    bool CanInteractWith(ItemBase& item) override;

    /// Null for a pure remover.
    ItemBaseSO* DressUpItem() const { return dressupItem; }
    const PaletteList& ColorPalettes() const { return colorPalettes; }
    const std::vector<Category>& CategoriesToRemove() const { return categoriesToRemove; }

    bool DestroyOnUse = false;

private:
    engine::Ref<ItemBaseSO> dressupItem;
    PaletteList colorPalettes;
    std::vector<Category> categoriesToRemove;
};

/// One that acts on the drop uses up the item whose piece it takes; one that acts while dragging does not.
class ActionDressUpItemReceive : public OutfitReceiverAction {
public:
    bool CanInteractWith(ItemBase& item) override { return IsOffered<ActionDressUpItemProvide>(item); }
    void StartAction(ItemBase& item) override;

    void AddDressUpItem(ActionDressUpItemProvide& provider);
    /// Mouth and eyes go back to those that the avatar was loaded with; lashes and brows only lose their colour.
    void RemoveItems(const std::vector<Category>& categories);
};

/// Recolours what an avatar wears: a hair spray, a mascara.
class ActionDressUpItemColorProvide : public StylingToolAction {
public:
    static void Describe(engine::Type<ActionDressUpItemColorProvide>& type);

    bool CanInteractWith(ItemBase& item) override;

    const PaletteList& ColorPalettes() const { return colorPalettes; }
    const std::vector<Category>& Categories() const { return categories; }
    /// Worn first when the category has nothing to colour; may be null.
    ItemBaseSO* DefaultDressUpItem() const { return defaultDressUpItem; }
    float Delay() const { return delay; }

private:
    PaletteList colorPalettes;
    std::vector<Category> categories;
    engine::Ref<ItemBaseSO> defaultDressUpItem;
    float delay = 0;
};

/// Serves one provider at a time, once for each contact.
class ActionDressUpItemColorReceive : public OutfitReceiverAction {
public:
    bool CanInteractWith(ItemBase& item) override { return IsOffered<ActionDressUpItemColorProvide>(item); }
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase& item) override;

    void ChangeDressUpItemColor(const PaletteList& palettes, const std::vector<Category>& categories,
                                ItemBaseSO* defaultItem);

private:
    void SetColor();

    engine::Ref<ActionDressUpItemColorProvide> provider;
    engine::Tween pendingColor;
};

}  // namespace rozized
