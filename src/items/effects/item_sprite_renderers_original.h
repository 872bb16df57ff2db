#pragma once

#include "platform/engine.h"

namespace rozized {

// TODO(items): the item's sprite renderers and their first looks.
class ItemSpriteRenderersOriginal : public engine::Component {};

}  // namespace rozized
