/*
 * Sets up the boxes that an item uses for touches and for its footprint. The bounds box follows
 * the contents of its containers: each placing or removal makes it work out its depth again. The
 * footprint takes its width from the bounds box, so that one has to be wired before the size is
 * applied.
 */
#include "items/colliders/item_colliders.h"

#include "foundation/helpers/transform_extensions.h"
#include "items/colliders/trigger_enter_component.h"
#include "items/model/click_pointer_events.h"
#include "items/model/item_wiring.h"
#include "items/model/items_container.h"
#include "items/tuning/global_params.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(BoundsCollider);
ENGINE_REGISTER(GroundCollider);
ENGINE_REGISTER(OverlapCollider);
ENGINE_REGISTER(PlacementCollider);
ENGINE_REGISTER(TriggerEnterComponent);

void BoundsCollider::Describe(Type<BoundsCollider>& type) {
    type.Base<BoxColliderBase>();
    type.Field("pointerEvents", &BoundsCollider::pointerEvents).Wire(Wiring::Self);
    type.Field("placeBehindContainer", &BoundsCollider::placeBehindContainer);
    type.Field("morePlacementContainers", &BoundsCollider::morePlacementContainers);
}

std::vector<ItemsContainer*> BoundsCollider::WatchedContainers() const {
    std::vector<ItemsContainer*> watched(morePlacementContainers.begin(), morePlacementContainers.end());
    watched.push_back(placeBehindContainer);
    // Either source may hold unset references; dropping them here lets the callers use each
    // pointer without a check.
    std::erase(watched, nullptr);
    return watched;
}

void BoundsCollider::OnCreate() {
    for (ItemsContainer* container : WatchedContainers()) {
        container->OnItemPlacedToChain.Add(WhileEnabled(this), &BoundsCollider::LookForFurthestPriorityItem);
        container->OnItemRemovedFromChain.Add(WhileEnabled(this), &BoundsCollider::LookForFurthestPriorityItem);
    }
}

void BoundsCollider::OnStart() {
    if (placeBehindContainer) LookForFurthestPriorityItem();
}

void BoundsCollider::LookForFurthestPriorityItem() {
    // The sum starts from zero on each call, so repeated events do not push the box further and
    // further back.
    float depth = 0;
    for (const ItemsContainer* watched : WatchedContainers()) {
        for (const ItemBase* item : watched->GetAllItemsInside(true)) {
            // Only the deepest of an item's own containers counts, and the items are then added
            // up: depths of 0.2 and 0.5 give 0.7. Starting at 0 means that an item without
            // containers adds nothing.
            float furthest = 0;
            for (const auto& own : item->GetContainers()) furthest = std::max(furthest, own->GetFurthestLocalZPos());
            depth += furthest;
        }
    }
    TransformExtensions::SetLocalPositionZ(GetEntity(), depth);
}

void GroundCollider::Describe(Type<GroundCollider>& type) {
    type.Base<BoxColliderBase>();
    type.Field("boundsCollider", &GroundCollider::boundsCollider).Required();
}

void GroundCollider::OnWire() { WireFromItem(*this, boundsCollider); }

void GroundCollider::OnValidate(Problems& problems) {
    // The offset can be read only when the collider is set, and the small tolerance lets rounding
    // errors pass.
    if (col && glm::length(col->Offset()) > 1e-5f)
        problems.Report("[GroundCollider] collider shouldn't have any offset!");
}

void GroundCollider::ApplyCorrectSize() {
    // The width includes the scale at the time of the call, so the result depends on when this
    // runs. A width of 3 with a multiplier of 1.5 gives 2; the height stays as it was. The
    // multiplier must not be zero.
    col->SetSize({boundsCollider->GetWidth(true) / GlobalParams::Params().pickupScaleMult, col->Size().y});
}

}  // namespace rozized
