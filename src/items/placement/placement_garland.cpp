/*
 * Joins garlands into a chain of up to three, in which one is the root and its container holds the
 * others. A drop passes CanInteractWith and gets its target from GetPlacePos; the container's
 * events then call Link, which notes the end taken, tilts the newcomer and closes the joint, or
 * Unlink, which undoes this. Both finish by fitting the root's touch box to the chain. A hanging
 * garland has its own touch box switched off and accepts no further garlands.
 */
#include "items/placement/placement_garland.h"

#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "items/placement/spot_placements.h"
#include "platform/physics/collider.h"

namespace rozized {

using namespace engine;

namespace {

/// From the garland that it hung on, to where a garland goes that is taken off.
const Vec2 kTakeOffOffset(0.1f, -0.5f);

}  // namespace

ENGINE_REGISTER(PlacementGarland);

void PlacementGarland::Describe(Type<PlacementGarland>& type) {
    type.Base<PlacementBase>();
    type.Field("leftPoint", &PlacementGarland::leftPoint).Required();
    type.Field("rightPoint", &PlacementGarland::rightPoint).Required();
    type.Field("boundsCollider", &PlacementGarland::boundsCollider).Wire(Wiring::Nearby).Required();
    type.Field("overlapCollider", &PlacementGarland::overlapCollider).Wire(Wiring::Nearby).Required();
}

void PlacementGarland::OnCreate() {
    PlacementBase::OnCreate();
    // The container's events are used, so that a garland restored into it is linked just as a
    // dropped one is.
    objectContainer->OnItemPlaced.Add(this, &PlacementGarland::Link);
    objectContainer->OnItemRemoved.Add(this, &PlacementGarland::Unlink);
}

ItemDraggable& PlacementGarland::Item() const { return dynamic_cast<ItemDraggable&>(*selfItem); }

// Being in some container is not enough: it must be the one in which its owner, itself a garland,
// keeps its chain.
bool PlacementGarland::IsHanging() const {
    const ItemsContainer* container = selfItem->GetParentContainer();
    const ItemBase* owner = container ? container->SelfItem() : nullptr;
    const auto* root = owner ? owner->GetActionOfType<PlacementGarland>() : nullptr;
    return root && root->Container() == container;
}

// The order matters to DisconnectGarland: this garland comes last, so the front of a chain of two
// is the other one.
std::vector<PlacementGarland*> PlacementGarland::Chain() {
    std::vector<PlacementGarland*> chain{rightConnection, leftConnection, this};
    std::erase(chain, nullptr);
    return chain;
}

bool PlacementGarland::CanInteractWith(ItemBase& item) {
    const auto* other = item.GetActionOfType<PlacementGarland>();
    // A garland that holds others is refused, and so is any drop onto a hanging one, which keeps a
    // chain one level deep. The limit counts the root: with one garland inside, 1 + 1 < 3 lets
    // another in, and with two it does not.
    if (!other || other->Container()->HasItemsInside() || IsHanging()) return false;
    // Counted in the container, so that one that is still gliding here has its place.
    return objectContainer->GetItemsCount() + 1 < MAX_CHAIN_COUNT && PlacementBase::CanInteractWith(item);
}

bool PlacementGarland::JoinsAtLeft(const PlacementGarland& other) const {
    // With one end taken the free one is used, however near the other is. Distance decides for a
    // root without links, and a tie goes to the left.
    if (leftConnection || rightConnection) return !leftConnection;
    const auto gap = [](const Entity& a, const Entity& b) { return glm::length(Vec2(a.Position() - b.Position())); };
    return gap(*leftPoint, *other.rightPoint) <= gap(*rightPoint, *other.leftPoint);
}

// Makes the two joining points meet: with the left point at x -2 and the other's right point at 2,
// the target is -4 in this item's space, then turned into the world's.
Vec2 PlacementGarland::GetPlacePos(ItemDraggable& item) {
    const auto* other = item.GetActionOfType<PlacementGarland>();
    if (!other) return Position();
    // In local terms, since the other is still enlarged from being picked up.
    return selfItem->GetEntity().TransformPoint(JoinsAtLeft(*other)
                                                    ? leftPoint->LocalPosition() - other->rightPoint->LocalPosition()
                                                    : rightPoint->LocalPosition() - other->leftPoint->LocalPosition());
}

void PlacementGarland::Link(ItemBase& item) {
    auto* other = item.GetActionOfType<PlacementGarland>();
    if (!other) return LogError("Item does not have PlacementGarland", this);

    const bool atLeft = JoinsAtLeft(*other);
    (atLeft ? leftConnection : rightConnection) = other;
    other->SetHanging(true);

    Entity& entity = item.GetEntity();
    entity.SetLocalEulerAngles({0, 0, atLeft ? -TILT : TILT});
    // Measured after the tilt, which swings the joining point away. If the root's point is at x 2
    // and the other's has come to 1.9, the garland moves by 0.1.
    const Vec2 gap =
        (atLeft ? leftPoint : rightPoint)->Position() - (atLeft ? other->rightPoint : other->leftPoint)->Position();
    entity.SetPosition(entity.Position() + Vec3(gap, 0));
    other->Item().UpdateLastValidPosition();
    FitBoundsToChain();
}

void PlacementGarland::Unlink(ItemBase& item) {
    auto* other = item.GetActionOfType<PlacementGarland>();
    if (!other) return;
    if (leftConnection == other) leftConnection = nullptr;
    if (rightConnection == other) rightConnection = nullptr;
    // Gives the garland its own touch box back, as it no longer belongs to the root's.
    other->SetHanging(false);
    item.ResetRotation();
    FitBoundsToChain();
}

void PlacementGarland::SetHanging(bool hanging) {
    boundsCollider->GetBoxCollider().SetEnabled(!hanging);
    auto* top = selfItem->GetActionOfType<PlacementStackable>();
    if (!top) return;
    // Blocked before the stacked items are dropped, since a blocked placement refuses newcomers.
    // Letting go lifts the block but brings nothing back.
    top->SetBlockInteraction(hanging);
    if (hanging) selfItem->DropStackedItems();
}

// Gathers the extents in the world, then converts them to the space of the touch box. With
// garlands from x -2 to 2 and from 2 to 6, and a box at the origin without scale, the width is 8
// and the centre 2.
void PlacementGarland::FitBoundsToChain() {
    Rect all = overlapCollider->WorldBounds();
    for (const PlacementGarland* garland : Chain()) all = all.Including(garland->overlapCollider->WorldBounds());
    const Rect local = all.Transformed(glm::inverse(boundsCollider->GetEntity().WorldMatrix()));
    boundsCollider->SetBox(local.Size(), local.Center());
}

void PlacementGarland::DisconnectGarland(Vec2 clickedPoint) {
    const std::vector<PlacementGarland*> chain = Chain();
    // On equal distances the first in the chain wins, so a linked garland goes before the root.
    const PlacementGarland* end = std::ranges::min(chain, {}, [&](const PlacementGarland* garland) {
        return glm::distance(Vec2(garland->Item().Position()), clickedPoint);
    });
    if (end == this) {
        // A lone garland has nothing to let go, and in a chain of three this one is the middle.
        if (chain.size() != 2) return;
        // Of two, this one is an end as well, and is parted from the chain by letting go of the other.
        end = chain.front();
    }

    // Or it would be caught again at once.
    const bool wasBlocked = BlockInteraction();
    SetBlockInteraction(true);
    end->Item().FindPlacementAtTargetPos(end->Item().Position(), Vec2(selfItem->Position()) + kTakeOffOffset);
    // Puts back the earlier value and not plain false, so that a block set elsewhere outlasts this
    // call.
    SetBlockInteraction(wasBlocked);
}

}  // namespace rozized
