#pragma once

namespace rozized {

class ActionLiquidFill;
class ItemBase;

/// What happens to the things on a meal when an avatar takes it. Those that are spared fall to one unit below `yPos`.
class ItemDestroyController {
public:
    /// Spares all that is not food. The caller destroys the rest.
    static void DestroyFoodItems(ItemBase& itemBase, float yPos);
    /// Empties the cup; cream goes with the drink, and all else falls off.
    static void HandleLiquidFillItem(ItemBase& itemBase, float yPos, ActionLiquidFill& actionLiquidFill);
};

}  // namespace rozized
