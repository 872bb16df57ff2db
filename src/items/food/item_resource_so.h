#pragma once

#include "platform/engine.h"

namespace rozized {

// TODO(items): the category of a food.
class ItemResourceSO : public engine::Asset {};

}  // namespace rozized
