/*
 * Matches drinking animations to an item's liquid: ItemDrinkingEmpty needs an empty item, those
 * that IsDrinkWithLiquidAnimation names need a filled one, and all others accept either.
 */
#include "avatar/hands/items_animations_conditions.h"

#include "items/food/liquid_holder.h"
#include "items/model/item_base.h"

namespace rozized::ItemsAnimationsConditions {

bool HasLiquid(const ItemBase& item) {
    const auto* fill = item.GetActionOfType<ILiquidHolder>();
    return !fill || fill->HasLiquid();
}

bool IsItemInCorrectHandConditions(AnimationName animationName, const ItemBase& item) {
    if (animationName == AnimationName::ItemDrinkingEmpty) return !HasLiquid(item);
    return !IsDrinkWithLiquidAnimation(animationName) || HasLiquid(item);
}

}  // namespace rozized::ItemsAnimationsConditions
