/*
 * Turns an item to face left or right, and takes a piece of decor out of the home. Every request
 * to turn, a loaded record included, goes through ChangeOrientation, which stores the side, tells
 * the listeners and then mirrors the item, its placements and its extra parts. Discarding runs in
 * a fixed order: listeners first, then the save list, then what is stacked on the piece, and
 * destruction last.
 */
#include "home/surfaces/action_customizable.h"

#include "home/surfaces/decor_piece.h"
#include "items/model/item_base.h"
#include "items/placement/placement_base.h"
#include "items/saving/savable_items_manager.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ItemFlipController);
ENGINE_REGISTER(ActionCustomizable);

void ItemFlipController::Describe(Type<ItemFlipController>& type) {
    type.Base<ActionBase>();
    type.Field("orientation", &ItemFlipController::orientation);
    type.Field("placements", &ItemFlipController::placements);
    type.Field("customFlipTransforms", &ItemFlipController::customFlipTransforms);
    type.Field("isFlipDisabled", &ItemFlipController::isFlipDisabled);
    type.Method("FlipObject", static_cast<void (ItemFlipController::*)()>(&ItemFlipController::FlipObject));
}

void ItemFlipController::FlipObject() { ChangeOrientation(IsFlipped() ? Orientation::Default : Orientation::Flipped); }

void ItemFlipController::ChangeOrientation(Orientation value) {
    if (value == orientation) return TryFixDirection();
    orientation = value;
    // The new side is already stored, so a listener that asks IsFlipped gets it, while the item's
    // scale is still the old one.
    OnFlip.Raise(IsFlipped());
    const float sx = IsFlipped() ? -1.0f : 1.0f;
    SelfItem().GetEntity().SetLocalScale({sx, 1, 1});
    for (const auto& placement : placements) {
        if (placement) placement->FlipOrientation(IsFlipped());
    }
    for (const auto& part : customFlipTransforms) {
        if (part) part->SetLocalScale({sx, 1, 1});
    }
}

void ItemFlipController::TryFixDirection() {
    const float sx = IsFlipped() ? -1.0f : 1.0f;
    SelfItem().GetEntity().SetLocalScale({sx, 1, 1});
    // Only the placements' own scales: what rests in them is already on the right side.
    for (const auto& placement : placements) {
        if (placement) placement->GetEntity().SetLocalScale({sx, 1, 1});
    }
    for (const auto& part : customFlipTransforms) {
        if (part) part->SetLocalScale({sx, 1, 1});
    }
}

void ItemFlipController::LoadComponentDataFromJSON(const std::string& json) {
    const SavedState<DirectionData> state(json);
    // Comes ahead of the change, so that a damaged record leaves the item facing as it did.
    state.ThrowIfDamaged();
    if (state.value) ChangeOrientation(state.value->isFlipped ? Orientation::Flipped : Orientation::Default);
}

std::string ItemFlipController::GetComponentDataJSON() { return ToJson(DirectionData{IsFlipped()}); }

void ActionCustomizable::DiscardItem() {
    ItemBase& item = SelfItem();
    auto* piece = dynamic_cast<IDecorPiece*>(&item);
    // An item that is no decor piece is left alone, and a second call during destruction does
    // nothing.
    if (!piece || item.IsBeingDestroyed()) return;
    OnDiscarding.Raise(item);
    if (auto* saving = IHomeRoom::SavingHere()) {
        saving->RemoveSavableStaticItemFromSavableList(&piece->SavableStaticItem());
    }
    // What rests on it is let go first, so that none of it goes with it.
    item.DropStackedItems();
    item.DestroyItem(true);
}

}  // namespace rozized
