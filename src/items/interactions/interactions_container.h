#pragma once

#include "items/model/action_base.h"

namespace rozized {

class BoundsCollider;
class ItemDraggable;
class OverlapInteraction;

/// An action paired with the item it would act on.
struct InteractionInfo {
    bool HasItem(const ItemBase& item) const;
    bool HasOverlap(const OverlapInteraction* zone) const { return zone && overlapInteraction == zone; }
    bool IsEligible(engine::Vec2 itemTargetPos) const;
    void StopAction() const;
    std::string ToString() const;
    std::string ToStringShort() const;

    engine::Ref<ActionBase> Action;
    engine::Ref<ItemBase> InteractWithItem;
    engine::Ref<ItemDraggable> draggable;
    /// Empty for a pair that was made without a contact.
    engine::Ref<OverlapInteraction> overlapInteraction = {};
};

/// A started pair is in two containers at once, and pairs are told apart by identity.
using Interaction = std::shared_ptr<const InteractionInfo>;

/// An ordered list of pairs. An action that is being stopped may change the list.
class InteractionsContainer {
public:
    std::vector<Interaction> Interactions() const { return interactions; }
    bool HasInteraction(const Interaction& interaction) const;
    /// The same action on the same item, through whatever zone.
    bool HasEquivalent(const InteractionInfo& interaction) const;
    bool HasItem(const ItemBase& item) const;
    std::vector<Interaction> GetEligible(engine::Vec2 itemPos) const;
    /// By the priority of their zones, and the nearest first within one priority.
    std::vector<Interaction> GetEligibleAndSorted(engine::Vec2 itemPos, const BoundsCollider& itemBounds) const;

    void Add(Interaction interaction);
    void Remove(const OverlapInteraction& zone);
    void Clear() { interactions.clear(); }

    // These stop what they remove.
    void RemoveAndStopAction(const ActionBase& action);
    void RemoveByActivateType(const OverlapInteraction& zone, ActivateTime activateTime);
    void OnItemDestroy(const ItemBase& item);
    void StopAndClear();

private:
    void RemoveAndStop(const std::function<bool(const InteractionInfo&)>& matches);

    std::vector<Interaction> interactions;
};

}  // namespace rozized
