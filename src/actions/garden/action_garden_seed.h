#pragma once

#include "items/model/action_base.h"

namespace rozized {

// TODO(actions): a seed that grows in a garden bed.
class ActionGardenSeed : public PassiveAction {};

}  // namespace rozized
