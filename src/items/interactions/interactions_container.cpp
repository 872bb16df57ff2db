/*
 * Keeps pairs of an action and an item in the order they were added, and picks and ranks those
 * that can run at a given position. A pair is eligible only through its overlap zone, so one made
 * without a contact is never picked. Stopping an action may call back into the container, so pairs
 * leave the list before their actions are stopped.
 */
#include "items/interactions/interactions_container.h"

#include "foundation/helpers/collection_extensions.h"
#include "items/colliders/item_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/interactions/overlap_interaction.h"

namespace rozized {

using namespace engine;

bool InteractionInfo::HasItem(const ItemBase& item) const {
    // An item counts in any of three roles: as the one dragged, the one acted on, or the owner of
    // the action.
    return draggable == &item || InteractWithItem == &item || (Action && &Action->SelfItem() == &item);
}

bool InteractionInfo::IsEligible(Vec2 itemTargetPos) const {
    return Action && overlapInteraction && overlapInteraction->IsEligible(*draggable, itemTargetPos, *Action);
}

void InteractionInfo::StopAction() const {
    if (Action && InteractWithItem) Action->StopAction(*InteractWithItem);
}

std::string InteractionInfo::ToString() const {
    // Action and InteractWithItem must be set here; only the zone may be empty.
    return fmt::format("SELF: [{}] | INCOMING: [{}] |    Action: [{}] | Overlap: [{}]", Action->SelfItem().Name(),
                       InteractWithItem->Name(), Action->Name(),
                       overlapInteraction ? overlapInteraction->Name() : "None");
}

std::string InteractionInfo::ToStringShort() const {
    return fmt::format("[{}]| X [{}]", Action->SelfItem().Name(), InteractWithItem->Name());
}

bool InteractionsContainer::HasInteraction(const Interaction& interaction) const {
    return CollectionExtensions::Contains(interactions, interaction);
}

bool InteractionsContainer::HasEquivalent(const InteractionInfo& interaction) const {
    return std::ranges::any_of(interactions, [&](const Interaction& each) {
        return each->Action == interaction.Action && each->InteractWithItem == interaction.InteractWithItem;
    });
}

bool InteractionsContainer::HasItem(const ItemBase& item) const {
    return std::ranges::any_of(interactions, [&](const Interaction& each) { return each->HasItem(item); });
}

std::vector<Interaction> InteractionsContainer::GetEligible(Vec2 itemPos) const {
    std::vector<Interaction> eligible = interactions;
    std::erase_if(eligible, [&](const Interaction& each) { return !each->IsEligible(itemPos); });
    return eligible;
}

std::vector<Interaction> InteractionsContainer::GetEligibleAndSorted(Vec2 itemPos,
                                                                     const BoundsCollider& itemBounds) const {
    // The item's position is taken as its foot, so half the height leads to its middle.
    const Vec2 middle = itemPos + Vec2(0, itemBounds.GetHalfHeight(true));
    std::vector<Interaction> eligible = GetEligible(itemPos);
    // The sort is stable, so pairs with equal priority and distance stay in the order they were
    // added.
    std::ranges::stable_sort(eligible, {}, [&](const Interaction& each) {
        const Vec2 from = each->Action->OverlapBounds() == InteractionOverlapBounds::Ground ? itemPos : middle;
        const OverlapInteraction& zone = *each->overlapInteraction;
        // The priority is negated to put the highest first. Zones with priority 5 at distance 3, 5
        // at distance 1 and 2 at distance 0.5 come out as (-5, 1), (-5, 3), (-2, 0.5). The zone
        // can be dereferenced because GetEligible has dropped the pairs without one.
        return std::pair(-zone.Priority(), glm::distance(from, zone.GetPos()));
    });
    return eligible;
}

void InteractionsContainer::Add(Interaction interaction) {
    if (HasInteraction(interaction))
        return LogError("Trying to add same interaction twice! " + interaction->ToString());
    interactions.push_back(std::move(interaction));
}

void InteractionsContainer::Remove(const OverlapInteraction& zone) {
    // Forgets the pairs of the zone without stopping their actions.
    std::erase_if(interactions, [&](const Interaction& each) { return each->HasOverlap(&zone); });
}

void InteractionsContainer::RemoveAndStop(const std::function<bool(const InteractionInfo&)>& matches) {
    // The copy keeps the loop valid and the pairs alive while a stopped action changes the list.
    const std::vector<Interaction> before = interactions;
    for (const Interaction& each : std::views::reverse(before)) {
        // Erasing comes first, and its count tells whether the pair was still listed: one that a
        // nested call has removed is not stopped again. The latest pairs go first.
        if (matches(*each) && std::erase(interactions, each) > 0) each->StopAction();
    }
}

void InteractionsContainer::RemoveAndStopAction(const ActionBase& action) {
    RemoveAndStop([&](const InteractionInfo& each) { return each.Action == &action; });
}

void InteractionsContainer::RemoveByActivateType(const OverlapInteraction& zone, ActivateTime activateTime) {
    RemoveAndStop([&](const InteractionInfo& each) {
        return each.HasOverlap(&zone) && each.Action && each.Action->GetActivateTime() == activateTime;
    });
}

void InteractionsContainer::OnItemDestroy(const ItemBase& item) {
    RemoveAndStop([&](const InteractionInfo& each) { return each.HasItem(item); });
}

void InteractionsContainer::StopAndClear() {
    // The list is empty before the first stop, so pairs added by a stopping action remain in it.
    // Unlike RemoveAndStop, this goes from the oldest to the latest.
    for (const Interaction& each : std::exchange(interactions, {})) each->StopAction();
}

}  // namespace rozized
