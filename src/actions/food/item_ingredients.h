#pragma once

#include "items/food/item_ingredient_so.h"
#include "save/components/savable_component.h"

namespace rozized {

/// The saved form of a component that keeps one asset by its id; empty for none.
struct SavedAssetId {
    static void Describe(engine::Type<SavedAssetId>& type) { type.Field("<Id>k__BackingField", &SavedAssetId::Id); }

    std::string Id;
};

/// The one ingredient that an item holds, if any.
class ItemIngredients : public engine::Component, public SavesState<SavedAssetId> {
public:
    static void Describe(engine::Type<ItemIngredients>& type);

    ItemIngredientSO* Ingredient() const { return ingredient; }
    ItemResourceSO* GetResource() const { return ingredient ? ingredient->Resource.Get() : nullptr; }
    bool HasIngredient() const { return ingredient; }
    bool HasIngredient(const ItemIngredientSO* other) const { return IdHolderSO::Same(ingredient, other); }
    bool HasLiquid() const { return ingredient && ingredient->IsLiquid; }

    /// In place of any other.
    void AddIngredient(ItemIngredientSO* added, bool addedByPlayer);
    void RemoveIngredient(ItemIngredientSO* removed, bool removedByPlayer);
    void ConsumeIngredient() { RemoveIngredient(ingredient, true); }

    /// With the ingredient, which may be null, and whether the player did it.
    engine::Event<ItemIngredientSO*, bool> OnIngredientAdded, OnIngredientRemoved;

private:
    SavedAssetId CaptureState() override { return {ingredient ? ingredient->Id() : ""}; }
    /// An item that was saved empty has what its template starts with again.
    void RestoreState(const SavedAssetId& state) override;

    engine::Ref<ItemIngredientSO> ingredient;
};

}  // namespace rozized
