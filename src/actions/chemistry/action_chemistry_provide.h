#pragma once

#include "items/model/action_base.h"

namespace rozized {

// TODO(actions): pour a chemical.
class ActionChemistryProvide : public PassiveAction {};

}  // namespace rozized
