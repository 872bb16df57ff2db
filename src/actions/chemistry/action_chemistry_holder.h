#pragma once

#include "items/model/action_base.h"

namespace rozized {

class ItemIngredientSO;

// TODO(actions): hold and mix chemicals.
class ActionChemistryHolder : public PassiveAction {
public:
    /// Uses the ingredient up.
    ItemIngredientSO* TakeIngredient() { return nullptr; }
};

}  // namespace rozized
