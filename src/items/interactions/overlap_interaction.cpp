#include "items/interactions/overlap_interaction.h"

#include "foundation/helpers/collection_extensions.h"
#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/placement/area_placements.h"
#include "items/tuning/global_params.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(OverlapInteraction);

void OverlapInteraction::Describe(Type<OverlapInteraction>& type) {
    using Self = OverlapInteraction;
    type.Field("priority", &Self::priority);
    type.Field("returnOnlyNearestAction", &Self::returnOnlyNearestAction);
    type.Field("useSpecificActions", &Self::useSpecificActions);
    type.Field("specificActions", &Self::specificActions).Wire(Wiring::Children);
    type.Field("allowOnlySmallerWidth", &Self::allowOnlySmallerWidth);
    type.Field("useSizeLimit", &Self::useSizeLimit);
    type.Field("sizeLimit", &Self::sizeLimit);
    type.Field("useMinSize", &Self::useMinSize);
    type.Field("minSize", &Self::minSize);
    type.Field("overlapCollider", &Self::overlapCollider).Wire(Wiring::Self).Required();
    type.Field("selfItem", &Self::selfItem).Wire(Wiring::Parents);
}

void OverlapInteraction::OnValidate(Problems& problems) {
    if (useSpecificActions && (specificActions.empty() || CollectionExtensions::Contains(specificActions, nullptr))) {
        problems.Report(
            "OverlapInteraction component is using specific actions, but there is an issue with the specificActions "
            "list!");
    }
}

void OverlapInteraction::OnCreate() {
    selfItem->OnEnableInteractions.Add(this, [this] { blockInteraction = false; });
    selfItem->OnDisableInteractions.Add(this, [this] { blockInteraction = true; });
    if (selfItem->InteractionsDisabled()) blockInteraction = true;
}

std::string OverlapInteraction::ToString() const {
    return fmt::format("Overlap: [{}] | With: [{}]", Name(), selfItem->Name());
}

const std::vector<Ref<ActionBase>>& OverlapInteraction::GetActions() const {
    return useSpecificActions ? specificActions : selfItem->GetActions();
}

Vec2 OverlapInteraction::GetPos() const { return overlapCollider->GetCenterPos(); }

bool OverlapInteraction::IsEligible(ItemDraggable& item, Vec2 itemTargetPos, ActionBase& action) {
    if (blockInteraction) return false;
    if (returnOnlyNearestAction && FindNearestAvailableAction(item) != &action) return false;
    if (!AcceptsSize(GetItemBounds(item, action))) return false;

    const OverlapInfo info = GetOverlapInfo(item.GetBoundsCollider(), itemTargetPos);
    if (action.OverlapBounds() == InteractionOverlapBounds::AnyTouch) return info.HasOverlap();
    if (action.OverlapBounds() == InteractionOverlapBounds::FullBounds && info.HasEligibleOverlap) return true;
    return info.OverlapCoefficient.x >= 1 && overlapCollider->Intersects(item.GetGroundCollider(), itemTargetPos);
}

bool OverlapInteraction::AcceptsSize(Vec2 size) const {
    if (useSizeLimit && (size.x > sizeLimit.x || size.y > sizeLimit.y)) return false;
    if (useMinSize && (size.x < minSize.x || size.y < minSize.y)) return false;
    return !allowOnlySmallerWidth || size.x <= overlapCollider->GetWidth(true);
}

ActionBase* OverlapInteraction::FindNearestAvailableAction(ItemDraggable& item) const {
    ActionBase* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (ActionBase* action : GetActions()) {
        if (!action) {
            LogError("Action is null! " + Name(), this);
        } else if (action->CanInteractWith(item)) {
            const float distance = glm::distance(GetActionPosition(*action), Vec2(item.Position()));
            if (distance < nearestDistance) {
                nearest = action;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

Vec2 OverlapInteraction::GetActionPosition(const ActionBase& action) {
    const auto* area = dynamic_cast<const PlacementWithinAreaBase*>(&action);
    return area ? area->GetCenterPos() : Vec2(action.Position());
}

Vec2 OverlapInteraction::GetItemBounds(const ItemDraggable& item, const ActionBase& action) {
    const BoundsCollider& bounds = item.GetBoundsCollider();
    const auto* placement = dynamic_cast<const PlacementBase*>(&action);
    return placement ? bounds.GetSizeForItem(item, placement->PlacementRotation()) : bounds.GetSize(false);
}

OverlapInfo OverlapInteraction::GetOverlapInfo(const BoundsCollider& bounds, Vec2 itemPos) const {
    // Covering the whole zone is always enough, however large the item.
    const auto coefficient = [](float overlap, float zoneSize, float needed) {
        return std::abs(overlap - zoneSize) < 0.01f ? 1.0f : overlap / needed;
    };
    const Vec2 zoneSize = overlapCollider->GetSize(true);
    const Vec2 overlap(overlapCollider->GetHorizontalOverlap(bounds, itemPos),
                       overlapCollider->GetVerticalOverlap(bounds, itemPos));
    const Vec2 coefficients(coefficient(overlap.x, zoneSize.x, GetInteractMinWidth(bounds)),
                            coefficient(overlap.y, zoneSize.y, GetInteractMinHeight(bounds)));
    return {coefficients.x >= 1 && coefficients.y >= 1, coefficients, overlap};
}

float OverlapInteraction::GetInteractMinWidth(const BoundsCollider& bounds) {
    return bounds.GetSize(true).x * GlobalParams::Params().overlapNeededToInteract;
}

float OverlapInteraction::GetInteractMinHeight(const BoundsCollider& bounds) {
    return bounds.GetSize(true).y * GlobalParams::Params().overlapNeededToInteract;
}

}  // namespace rozized
