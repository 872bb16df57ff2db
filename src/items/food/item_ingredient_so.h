#pragma once

#include "items/model/id_holder_so.h"
#include "items/model/item_resource_so.h"

namespace rozized {

/// Something that a cup, a bowl or a test tube can hold.
class ItemIngredientSO : public IdHolderSO {
public:
    static constexpr std::string_view COFFEE_NAME = "Coffee";
    static constexpr std::string_view COFFEE_BEANS_ID = "148";
    static constexpr std::string_view CHEMICAL_NAME = "Chemical";

    static void Describe(engine::Type<ItemIngredientSO>& type);

    bool CanMixWith(const ItemIngredientSO* ingredient) const;
    bool IsCoffee() const;
    bool IsChemical() const { return Resource && Resource->Name() == CHEMICAL_NAME; }

    engine::Ref<ItemResourceSO> Resource;
    engine::Color Color = engine::Color::White();
    bool IsLiquid = false;
    /// It dissolves in a liquid and leaves that as it was.
    bool DestroySelfOnLiquid = false;
    /// The category of the only ingredients that this mixes with; any when it is not set.
    engine::Ref<ItemResourceSO> MixCondition;
};

class IngredientsContainerSO : public IdHoldersContainerSO<ItemIngredientSO> {};

}  // namespace rozized
