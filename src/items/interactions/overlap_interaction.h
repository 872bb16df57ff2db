#pragma once

#include "items/model/action_base.h"

namespace rozized {

class BoundsCollider;
class ItemDraggable;
class OverlapCollider;

struct OverlapInfo {
    bool HasOverlap() const { return glm::dot(OverlapDistance, OverlapDistance) >= 1e-10f; }

    bool HasEligibleOverlap = false;
    /// For each axis; 1 is just enough.
    engine::Vec2 OverlapCoefficient{};
    engine::Vec2 OverlapDistance{};
};

/// The part of an item on which others can be dropped, or over which they can be dragged, to interact with it.
class OverlapInteraction : public engine::Component {
public:
    static void Describe(engine::Type<OverlapInteraction>& type);

    virtual bool IsEligible(ItemDraggable& item, engine::Vec2 itemTargetPos, ActionBase& action);
    virtual std::string ToString() const;

    ItemBase& SelfItem() const { return *selfItem; }
    int Priority() const { return priority; }
    bool BlockInteraction() const { return blockInteraction; }
    void SetBlockInteraction(bool block) { blockInteraction = block; }
    const std::vector<engine::Ref<ActionBase>>& GetActions() const;
    OverlapCollider& GetOverlapCollider() const { return *overlapCollider; }
    engine::Vec2 GetPos() const;

    ActionBase* FindNearestAvailableAction(ItemDraggable& item) const;
    static engine::Vec2 GetActionPosition(const ActionBase& action);
    /// The item's size as it would be once this action has turned it.
    static engine::Vec2 GetItemBounds(const ItemDraggable& item, const ActionBase& action);
    OverlapInfo GetOverlapInfo(const BoundsCollider& bounds, engine::Vec2 itemPos) const;
    static float GetInteractMinWidth(const BoundsCollider& bounds);
    static float GetInteractMinHeight(const BoundsCollider& bounds);

protected:
    void OnValidate(engine::Problems& problems) override;
    void OnCreate() override;

private:
    bool AcceptsSize(engine::Vec2 size) const;

    int priority = 0;
    bool returnOnlyNearestAction = false;
    bool useSpecificActions = false;
    std::vector<engine::Ref<ActionBase>> specificActions;
    bool allowOnlySmallerWidth = false;
    bool useSizeLimit = false;
    engine::Vec2 sizeLimit{};
    bool useMinSize = false;
    engine::Vec2 minSize{};
    engine::Ref<OverlapCollider> overlapCollider;
    engine::Ref<ItemBase> selfItem;
    bool blockInteraction = false;
};

}  // namespace rozized
