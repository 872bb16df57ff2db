#pragma once

#include "platform/core/math.h"

namespace rozized {

class ItemBaseSO;
class ItemDraggable;

/// A wardrobe entry as a loose item at that spot; null when its template is missing.
ItemDraggable* SpawnLoosePiece(engine::Vec3 worldPosition, const ItemBaseSO& piece);

/// Makes a loose item of a piece that has been taken off, and tosses it to one side and `fall` lower. False when no
/// item could be made.
bool ThrowOff(const ItemBaseSO& piece, engine::Vec3 from, float fall);

}  // namespace rozized
