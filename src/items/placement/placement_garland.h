#pragma once

#include "items/placement/placement_base.h"

namespace rozized {

class BoundsCollider;
class OverlapCollider;

/// Lets a garland take one more at each of its ends. The chain then moves as one, by a touch box around it all.
/// The links are not saved: a garland that is restored into the container is linked at the end it is nearest to.
class PlacementGarland : public PlacementBase {
public:
    static constexpr int MAX_CHAIN_COUNT = 3;
    /// In degrees.
    static constexpr float TILT = 7.5f;

    static void Describe(engine::Type<PlacementGarland>& type);

    bool CanInteractWith(ItemBase& item) override;
    engine::Vec2 GetPlacePos(ItemDraggable& item) override;
    /// Takes off the end of the chain that is nearest to the point; nothing when its middle is nearer.
    void DisconnectGarland(engine::Vec2 clickedPoint);
    ItemDraggable& Item() const;

private:
    void OnCreate() override;
    void Link(ItemBase& item);
    void Unlink(ItemBase& item);
    void SetHanging(bool hanging);
    void FitBoundsToChain();
    bool IsHanging() const;
    bool JoinsAtLeft(const PlacementGarland& other) const;
    /// This garland and those linked to it.
    std::vector<PlacementGarland*> Chain();

    /// Direct children of the item.
    engine::Ref<engine::Entity> leftPoint, rightPoint;
    engine::Ref<BoundsCollider> boundsCollider;
    /// The extent of this garland alone.
    engine::Ref<OverlapCollider> overlapCollider;
    /// Those that hang on this one, and lie in its container.
    engine::Ref<PlacementGarland> leftConnection, rightConnection;
};

}  // namespace rozized
