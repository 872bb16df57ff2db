/*
 * Turns a wardrobe piece into a loose item in the world. SpawnLoosePiece instantiates a template
 * and dresses it in the piece; ThrowOff builds on that, gives the item an id and looks for a place
 * for it to land.
 */
#include "dressup/outfit/throw_off.h"

#include "dressup/catalogue/item_base_so.h"
#include "dressup/outfit/styling_item_controller.h"
#include "items/drag/item_draggable.h"
#include "items/saving/savable_item.h"
#include "items/saving/savable_item_loader.h"
#include "services/assets/assets_bundle_wrapper.h"

namespace rozized {

ItemDraggable* SpawnLoosePiece(engine::Vec3 worldPosition, const ItemBaseSO& piece) {
    const std::string& ownTemplate = piece.DraggableData.assetName;
    const auto* source = AssetsBundleWrapper::LoadAssetNow<ItemDraggable>(
        SavableItemLoader::GetPrefabPath(ownTemplate.empty() ? "StylingItem" : ownTemplate), AssetBundleNames::Items);
    if (!source) return nullptr;

    ItemDraggable& draggable = engine::Instantiate(*source, {.position = worldPosition});
    auto* styling = draggable.GetEntity().GetComponentInChildren<StylingItemController>();
    if (styling) {
        // ReplaceItem goes first, because it sets the scale from which UpdatePosition works out
        // the lift.
        styling->ReplaceItem(piece);
        styling->UpdatePosition();
    }
    return &draggable;
}

bool ThrowOff(const ItemBaseSO& piece, engine::Vec3 from, float fall) {
    constexpr float kSideways = 2.5f;
    ItemDraggable* loose = SpawnLoosePiece(from, piece);
    if (!loose) return false;
    loose->GetSavableItem()->SetRandomItemID();

    // Read back from the item, since the lift may have moved it away from `from`. Starting at (1,
    // 4) with a fall of 3, the target is (3.5, 1) or (-1.5, 1).
    const engine::Vec2 start = loose->Position();
    const float side = engine::Random::Value() > 0.5f ? kSideways : -kSideways;
    loose->FindPlacementAtTargetPos(start, start + engine::Vec2(side, -fall));
    return true;
}

}  // namespace rozized
