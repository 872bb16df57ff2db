/*
 * Turns a wardrobe entry into a loose item with its own look and size. The entry is copied before
 * colours are put on it, so the wired one keeps its own. RefreshSkeleton then builds a SkinData
 * from the copy, dresses the figure and lets FitTo set the scale and colliders. UpdatePosition
 * reads that scale and the bounds, so it has to come after a refresh.
 */
#include "dressup/outfit/styling_item_controller.h"

#include "dressup/outfit/avatar_styling_data_manager.h"
#include "foundation/helpers/collection_extensions.h"
#include "items/colliders/item_colliders.h"
#include "items/placement/spot_placements.h"
#include "platform/skeleton/puppet.h"

namespace rozized {

ENGINE_REGISTER(StylingItemController);

void StylingItemController::Describe(engine::Type<StylingItemController>& type) {
    using engine::Wiring;
    type.Field("skeletonAnimation", &StylingItemController::skeletonAnimation).Wire(Wiring::Nearby).Required();
    type.Field("visualTransform", &StylingItemController::visualTransform).Required();
    type.Field("overlapCollider", &StylingItemController::overlapCollider).Wire(Wiring::Nearby);
    type.Field("boundsCollider", &StylingItemController::boundsCollider).Wire(Wiring::Nearby).Required();
    type.Field("groundCollider", &StylingItemController::groundCollider).Wire(Wiring::Nearby);
    type.Field("stackableComponent", &StylingItemController::stackableComponent).Wire(Wiring::Nearby);
    type.Field("item", &StylingItemController::item);
    type.Field("colors", &StylingItemController::colors);
}

void StylingItemController::OnCreate() {
    // ReplaceItem may have run before this, and its result must not be built twice.
    if (!shown) RefreshSkeleton();
}

ItemBaseSO* StylingItemController::GetItemBaseSO() {
    // The wired entry and colours count only until there is a copy; after ReplaceItem they are no
    // longer read.
    if (!ownItem && item) {
        ownItem = item->Copy();
        for (int index = 0; index < std::ssize(colors); ++index) ownItem->SetCustomColorPalette(*colors[index], index);
    }
    return ownItem.get();
}

void StylingItemController::ReplaceItem(const ItemBaseSO& newItem) {
    ownItem = newItem.Copy();
    RefreshSkeleton();
}

void StylingItemController::RefreshSkeleton() {
    // More than a check: this call makes ownItem, which the lines below dereference.
    if (!GetItemBaseSO()) return;
    const StylingDraggableData& layout = ownItem->DraggableData;
    shown = SkinData::Make(skeletonAnimation->GetRig(), ownItem, [&](const AttachmentData& picture) {
        return !CollectionExtensions::Contains(layout.ignoredAttachments, picture.AttachmentName);
    });
    // If the skin could not be made, an empty one clears away the look of the item before.
    skeletonAnimation->GetFigure().SetSkin(shown ? shown->GetSkin() : engine::Skin());
    // An entry without a layout leaves scale, colliders and stacking as they are.
    if (!layout.IsEmpty()) FitTo(*ownItem);
}

void StylingItemController::FitTo(const ItemBaseSO& entry) {
    const StylingDraggableData& layout = entry.DraggableData;
    const float scale = AvatarStylingDataManager::GetItemizationData().GetCategoryScale(entry.GetCategory());
    skeletonAnimation->GetEntity().SetLocalPosition({layout.position, 0});
    visualTransform->SetLocalScale({scale, scale, 1});

    const engine::Vec2 size = layout.size * scale;
    const engine::Vec2 offset{layout.offset.x, layout.offset.y * scale};
    boundsCollider->SetBox(size, offset);
    if (overlapCollider) overlapCollider->SetBox(size, offset);
    if (groundCollider) groundCollider->ApplyCorrectSize();

    isStackable = layout.isStackable;
    if (!stackableComponent) return;
    stackableComponent->SetBlockInteraction(!isStackable);
    stackableComponent->GetEntity().SetLocalPosition({layout.stackablePosition * scale, 0});
}

void StylingItemController::UpdatePosition() {
    // At scale 0.6 and a half height of 2 the item rises by 0.4 * 2 = 0.8; at scale 1 it stays
    // put. Each call adds the lift again, so call it once per placing.
    const float lift = (1 - visualTransform->LocalScale().x) * boundsCollider->GetHalfHeight(false);
    GetEntity().SetPosition(Position() + engine::Vec3(0, lift, 0));
}

}  // namespace rozized
