#pragma once

#include "items/avatars/animation_name.h"

namespace rozized {

class ItemBase;

namespace ItemsAnimationsConditions {

/// What cannot be filled counts as full.
bool HasLiquid(const ItemBase& item);
/// Of two cups, drinking needs the full one and peering into an empty cup the other.
bool IsItemInCorrectHandConditions(AnimationName animationName, const ItemBase& item);

}  // namespace ItemsAnimationsConditions
}  // namespace rozized
