/*
 * Switches a garment between a hanging and a folded look and fits its box colliders to the one
 * shown. Wiring first makes sure that each look has an entry in boundsData, found by the look's
 * name. Dragging, hooking and restoring a save then all go through SetFolded. No separate flag is
 * kept: the saved state is read from whether foldedVisual is active.
 */
#include "actions/drag/drag_action_unfold.h"

#include "items/model/item_base.h"
#include "items/placement/action_get_hooked.h"
#include "items/placement/spot_placements.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DragActionUnfold);

void BoundsData::Describe(Type<BoundsData>& type) {
    type.Field("name", &BoundsData::name);
    type.Field("size", &BoundsData::size);
    type.Field("offset", &BoundsData::offset);
}

void DragActionUnfold::Describe(Type<DragActionUnfold>& type) {
    type.Base<DragActionBase>();
    type.Field("hangingVisual", &DragActionUnfold::hangingVisual).Required();
    type.Field("foldedVisual", &DragActionUnfold::foldedVisual).Required();
    type.Field("boundsData", &DragActionUnfold::boundsData);
    type.Field("colliders", &DragActionUnfold::colliders);
    type.Field("placementStackable", &DragActionUnfold::placementStackable).Wire(Wiring::Children);
}

void DragActionUnfold::OnWire() {
    if (hangingVisual) SetupBounds(*hangingVisual);
    if (foldedVisual) SetupBounds(*foldedVisual);
}

void DragActionUnfold::OnCreate() {
    DragActionBase::OnCreate();
    // Hooking is optional, so an item without ActionGetHooked still folds and unfolds by dragging.
    if (auto* hooked = SelfItem().GetActionOfType<ActionGetHooked>())
        hooked->OnHooked.Add(this, &DragActionUnfold::OnGetHooked);
}

void DragActionUnfold::SetupBounds(const Entity& visual) {
    // An entry from content wins over measuring.
    if (std::ranges::count(boundsData, visual.Name(), &BoundsData::name) > 0) return;
    // Hidden renderers are included because a look can be inactive while it is measured.
    const auto* renderer = visual.GetComponentInChildren<SpriteRenderer>(Inactive::Include);
    if (!renderer) return LogError("No visual is found!", this);
    const Vec2 size = renderer->LocalBounds().Size();
    // The offset lifts the box by half its height so that it stands on the look's origin. A sprite
    // 1 wide and 2 high gets the offset (0, 1) and covers heights 0 to 2.
    boundsData.push_back({visual.Name(), size, {0, size.y / 2}});
}

void DragActionUnfold::OnDraggingStarted() {
    // A garment with items inside keeps its present look when it is picked up.
    if (!SelfItem().HasItemsInsideContainer()) SetFolded(false);
}

void DragActionUnfold::SetFolded(bool folded) {
    hangingVisual->SetActive(!folded);
    foldedVisual->SetActive(folded);
    // Stacking is blocked while the garment hangs open and allowed again once it is folded.
    if (placementStackable) placementStackable->SetBlockInteraction(!folded);

    const auto bounds =
        std::ranges::find(boundsData, (folded ? foldedVisual : hangingVisual)->Name(), &BoundsData::name);
    for (BoxCollider* collider : colliders) {
        // Without an entry for the look, the colliders keep their earlier size and only a message
        // is logged.
        if (bounds == boundsData.end()) {
            LogInfo(fmt::format("Bounds data for {} is not found! {}", collider->Name(), SelfItem().ItemID()));
        } else {
            collider->SetSize(bounds->size);
            collider->SetOffset(bounds->offset);
        }
    }
}

}  // namespace rozized
