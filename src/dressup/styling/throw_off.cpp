/*
 * Spawns a loose copy of a piece and sends it down and to a random side; false means that nothing
 * was spawned.
 */
#include "dressup/styling/throw_off.h"

#include "items/drag/item_draggable.h"
#include "items/saving/savable_item.h"
#include "items/saving/savable_item_loader.h"

namespace rozized {

bool ThrowOff(const ItemBaseSO& piece, engine::Vec3 from, float fall) {
    constexpr float kSideways = 2.5f;
    ItemDraggable* loose = SavableItemLoader::SpawnItemDraggable(from, piece);
    if (!loose) return false;
    loose->GetSavableItem()->SetRandomItemID();

    const engine::Vec2 start = loose->Position();
    const float side = engine::Random::Value() > 0.5f ? kSideways : -kSideways;
    // From (1, 4) with a fall of 3 the target is (3.5, 1) or (-1.5, 1).
    loose->FindPlacementAtTargetPos(start, start + engine::Vec2(side, -fall));
    return true;
}

}  // namespace rozized
