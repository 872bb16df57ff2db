/*
 * Carries the state and services that an item offers to the rest of the game: its ids, its
 * contents, what is switched off on it, its scale and its removal. The ids are read from names of
 * the form "I_<item id>_<variation>", and a content check reports templates that share one.
 * Switching off works through flags and events: a change sets a flag and then raises an event for
 * listeners. Snapshots of that state let a temporary change, on one item or on a whole group, be
 * undone exactly. Once beingDestroyed is set, enabling and restoring do nothing.
 */
#include "items/model/item_base.h"

#include "foundation/helpers/collection_extensions.h"
#include "foundation/logging/log.h"
#include "items/avatars/animation_set.h"
#include "items/model/item_events.h"
#include "items/model/item_resource_so.h"
#include "items/model/item_wiring.h"
#include "items/model/items_container.h"
#include "items/model/order_controller.h"
#include "platform/assets/content.h"

namespace rozized {

using namespace engine;

namespace {

constexpr std::size_t kOriginalIdLength = 8;

// In "I_12_3_Lamp" field 1 gives 12 and field 2 gives 3. A field that is absent or not a number
// gives -1.
int NumberInName(std::string_view name, std::size_t field) {
    const std::vector<std::string> fields = Split(name, '_');
    return field < fields.size() ? ParseInt(fields[field]).value_or(-1) : -1;
}

/// "I_<item id>_<variation>" at the start of a template's name, or empty when it has none.
std::string ItemIdOfTemplate(std::string_view name) {
    const std::vector<std::string> fields = Split(name, '_');
    // Digits only, so an empty or signed field does not pass: "I_12_3_Lamp" gives "I_12_3", but
    // "I_12_Lamp" gives an empty id.
    const auto isNumber = [](const std::string& field) {
        return !field.empty() && std::ranges::all_of(field, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (fields.size() < 3 || fields[0] != "I" || !isNumber(fields[1]) || !isNumber(fields[2])) return "";
    return fmt::format("I_{}_{}", fields[1], fields[2]);
}

/// The spawn tool, the decor catalogue, the reports and the saved records know an item by this start of its template's
/// name, so two templates that share it would be taken for each other.
void CheckItemIds() {
    std::map<std::string, const Document*, std::less<>> firstWithId;
    for (const Document* document : Content::Documents("templates")) {
        const std::string id = ItemIdOfTemplate(document->name);
        if (id.empty()) continue;
        // The map keeps the first template with an id, so a third one is reported against the
        // first, not against the second.
        const auto [first, added] = firstWithId.emplace(id, document);
        // A template named twice is reported as such.
        if (added || first->second->name == document->name) continue;
        ReportContentError(document->source,
                           fmt::format("the templates '{}' and '{}' ({}) share the item id {}", document->name,
                                       first->second->name, first->second->source.ToString(), id));
    }
}

const PhaseHook checkItemIds(Phase::CheckContent, CheckItemIds);

}  // namespace

ENGINE_REGISTER(ItemBase);
ENGINE_REGISTER(ItemEvents);

void ItemEvents::Describe(Type<ItemEvents>& type) { type.ExecutionOrder(-500); }

void ItemBase::Describe(Type<ItemBase>& type) {
    type.Field("ItemType", &ItemBase::itemType);
    type.Field("resourceCategory", &ItemBase::resourceCategory);
    type.Field("savableItem", &ItemBase::savableItem).Wire(Wiring::Self);
    type.Field("orderController", &ItemBase::orderController).Wire(Wiring::Self).Required();
    type.Field("animationSets", &ItemBase::animationSets);
    type.Field("specificInteractionAnimations", &ItemBase::specificInteractionAnimations);
    type.Field("actions", &ItemBase::actions);
    type.Field("containers", &ItemBase::containers);
}

// Both lists are gathered from the item's own parts, so an action or container added there needs
// no entry by hand.
void ItemBase::OnWire() {
    actions = FindAllInItem<ActionBase>(*this);
    containers = FindAllInItem<ItemsContainer>(*this);
}

// A resource category must be set for food and for nothing else; each mismatch has its own
// message.
void ItemBase::OnValidate(Problems& problems) {
    const bool isFood = itemType == ItemType::Food;
    if (!isFood && resourceCategory) {
        problems.Report(fmt::format("[{}] Clear 'resourceCategory' value, as item is no longer food!", Name()));
    } else if (isFood && !resourceCategory) {
        problems.Report(fmt::format("[{}] 'resourceCategory' value is needed for food items!", Name()));
    }
}

std::string ItemBase::PrefabName() const { return savableItem ? savableItem->PrefabName() : ""; }
std::string ItemBase::ItemID() const { return savableItem ? savableItem->InstanceID() : ""; }
int ItemBase::GetItemID() const { return NumberInName(Name(), 1); }
int ItemBase::GetItemVariationID() const { return NumberInName(Name(), 2); }

std::string ItemBase::GetOriginalItemID() const {
    // Without a savable part the id is cut from the name: the first eight UTF-16 units of
    // "I_12_345_Lamp" are "I_12_345".
    return savableItem ? PrefabName() : std::string(Utf16Prefix(Name(), kOriginalIdLength));
}

// Compares the item number alone, so variations of one item match: "I_12_1" and "I_12_4" both give
// 12.
bool ItemBase::HasSameBaseID(std::string_view originalItemID) const {
    return NumberInName(originalItemID, 1) == GetItemID();
}

const std::vector<Ref<AnimationData>>& ItemBase::InteractionAnimations() const {
    // Built on the first call and then kept, so later changes to the sets do not show once the
    // list has entries. The item's specific animations come first, and repeats are dropped.
    if (allInteractionAnimations.empty()) {
        CollectionExtensions::AddDistinct(allInteractionAnimations, specificInteractionAnimations);
        for (const auto& set : animationSets) {
            CollectionExtensions::AddDistinct(allInteractionAnimations, set->Animations);
        }
    }
    return allInteractionAnimations;
}

ItemsContainer* ItemBase::GetParentContainer() const { return orderController->CurrentContainer(); }

bool ItemBase::HasContainer(const ItemsContainer* container) const {
    return CollectionExtensions::Contains(containers, container);
}

bool ItemBase::HasItemsInsideContainer() const {
    return std::ranges::any_of(containers, [](const auto& container) { return container->HasItemsInside(); });
}

std::vector<ItemBase*> ItemBase::GetItemsDirectlyInside() const {
    std::vector<ItemBase*> inside;
    // Only the items that the containers hold themselves; what lies inside those items is not
    // followed here.
    for (const auto& container : containers) std::ranges::copy(container->GetItemsCopy(), std::back_inserter(inside));
    return inside;
}

ItemBase* ItemBase::GetSpecificItemFromContainer(std::string_view originalItemID, const ItemsContainer& container) {
    for (ItemBase* item : container.GetItems()) {
        // The whole original id must match, unlike in HasSameBaseID, and empty places are skipped.
        // The first match wins.
        if (item && item->GetOriginalItemID() == originalItemID) return item;
    }
    return nullptr;
}

bool ItemBase::HasSpecificItemInsideContainer(std::string_view originalItemID, const ItemsContainer& container) {
    return GetSpecificItemFromContainer(originalItemID, container) != nullptr;
}

std::vector<ItemBase*> ItemBase::GetAllConnectedItems() {
    // An item that is no container is connected with itself alone. For a container the lists are
    // joined as they come, without a check for repeats.
    if (!IsContainer()) return {this};
    std::vector<ItemBase*> connected;
    for (const auto& container : containers) {
        std::ranges::copy(container->GetAllItemsInside(true), std::back_inserter(connected));
    }
    return connected;
}

// The group changes below need each item once. On a second visit SetDisableStateForAllItems would
// take the state it had just set for the earlier one, and the real snapshot would be lost.
std::vector<ItemBase*> ItemBase::GetAllConnectedItemsHashSet() {
    std::vector<ItemBase*> distinct;
    CollectionExtensions::AddDistinct(distinct, GetAllConnectedItems());
    return distinct;
}

void ItemBase::DropStackedItemsForContainers(const std::vector<Ref<ItemsContainer>>& sources) {
    // Switched off, so that what falls does not land on this item again.
    const DisableState before = GetDisableState();
    SetDisableState(ItemDisableType::DisableInteractions);
    for (const auto& container : sources) {
        // Walks a copy, so the loop stays valid when an item leaves the container as it finds a
        // new place.
        for (ItemBase* item : container->GetItemsCopy()) item->FindNewPlacement();
    }
    // Brings back the state from before instead of enabling everything. An item whose clicks were
    // already off keeps them off, and only its interactions come on again.
    RestoreDisableState(before);
}

void ItemBase::DropStackedItemsWithOffset(Vec2 offset) {
    for (ItemBase* item : GetItemsDirectlyInside()) item->DropItemWithOffset(offset);
}

// The flags add up: going from DisableClicks to DisableInteractions leaves the clicks off as well,
// and among these types only None clears the flags. Setting the current type again does nothing
// and raises no event.
void ItemBase::SetDisableState(ItemDisableType type) {
    if (type == disabled.current) return;
    // A snapshot from a group change no longer fits once the state is set anew.
    beforeGroupChange.reset();
    disabled.previous = std::exchange(disabled.current, type);
    switch (type) {
        case ItemDisableType::None: return ExecuteEnableItemActions();
        case ItemDisableType::DisableInteractions: return DisableInteractions();
        case ItemDisableType::DisableClicks: return DisableClicks();
        case ItemDisableType::DisableBoth: DisableInteractions(); return DisableClicks();
        case ItemDisableType::DisableObject: return SetActiveState(false);
        case ItemDisableType::DisableDragging: return DisableDragging();
    }
}

void ItemBase::ExecuteEnableItemActions() {
    // Leaving the game has switched the interactions off, and enabling must not bring them back.
    if (beingDestroyed) return;
    EnableInteractions();
    EnableClicks();
    EnableDragging();
    SetActiveState(true);
}

// Raises events only for flags that differ from the snapshot, so listeners hear of real changes
// alone. If only the clicks differ, just the click event goes out.
void ItemBase::RestoreDisableState(DisableState state) {
    if (beingDestroyed) return;
    // Read before the current type is overwritten below; otherwise the comparison at the end would
    // never see a change.
    const bool wasHidden = disabled.current == ItemDisableType::DisableObject;
    const bool hide = state.current == ItemDisableType::DisableObject;
    disabled.current = state.current;
    disabled.previous = state.previous;
    if (state.interactions != disabled.interactions) state.interactions ? DisableInteractions() : EnableInteractions();
    if (state.clicks != disabled.clicks) state.clicks ? DisableClicks() : EnableClicks();
    if (state.dragging != disabled.dragging) state.dragging ? DisableDragging() : EnableDragging();
    if (hide != wasHidden) SetActiveState(!hide);
}

void ItemBase::SetDisableStateForAllItems(ItemDisableType type, bool) {
    for (ItemBase* item : GetAllConnectedItemsHashSet()) {
        const DisableState before = item->GetDisableState();
        item->SetDisableState(type);
        // Stored after SetDisableState, which clears this snapshot whenever the type changes.
        item->beforeGroupChange = before;
    }
}

void ItemBase::RestorePreviousDisableStateForAllItems(bool) {
    for (ItemBase* item : GetAllConnectedItemsHashSet()) {
        // The exchange uses the snapshot up, so it is applied once. An item without one, for
        // example because it was set on its own in the meantime, goes back by its previous type.
        if (const auto before = std::exchange(item->beforeGroupChange, std::nullopt)) {
            item->RestoreDisableState(*before);
        } else {
            item->RestorePreviousDisableState();
        }
    }
}

void ItemBase::DisableInteractions() {
    // The flag is set before the event, so a listener that asks for the state already gets the new
    // one. The five methods below keep the same order.
    disabled.interactions = true;
    OnDisableInteractions.Raise();
}

void ItemBase::EnableInteractions() {
    disabled.interactions = false;
    OnEnableInteractions.Raise();
}

void ItemBase::DisableClicks() {
    disabled.clicks = true;
    OnDisableClicks.Raise();
}

void ItemBase::EnableClicks() {
    disabled.clicks = false;
    OnEnableClicks.Raise();
}

void ItemBase::DisableDragging() {
    disabled.dragging = true;
    OnDisableDragging.Raise();
}

void ItemBase::EnableDragging() {
    disabled.dragging = false;
    OnEnableDragging.Raise();
}

void ItemBase::AnimateScale(Vec2 targetScale, float duration, Ease ease, std::function<void()> onComplete) {
    // Otherwise the old and the new tween would both work on the same scale.
    scaleTween.Cancel();
    scaleTween = Tween::Scale(GetEntity(), {targetScale, 1}, duration).SetEase(ease);
    if (onComplete) scaleTween.OnComplete(std::move(onComplete));
}

void ItemBase::ResetScale() {
    // A tween still running would overwrite the reset on its next step.
    scaleTween.Cancel();
    SetScale({1, 1});
}

void ItemBase::PlayParticles() {
    for (auto* action : GetActionsOfType<IParticlePlayable>()) action->PlayParticles();
}

void ItemBase::StopParticles() {
    for (auto* action : GetActionsOfType<IParticlePlayable>()) action->StopParticles();
}

void ItemBase::DestroyItem(bool) {
    Log::MessageFormat(LogArea::Item, "DESTROY [{0}]", Name(), Colors::lightRed);
    scaleTween.Cancel();
    // Deletes the saved data and switches the item off right away, before the entity is given up
    // for destruction.
    LeaveTheGame();
    Destroy(GetEntity());
}

void ItemBase::LeaveTheGame() {
    // Runs once, however often it is called. The flag is set before the rest, so listeners of the
    // event below already see the item as being destroyed, and so does a delayed action that is
    // still waiting for it.
    if (std::exchange(beingDestroyed, true)) return;
    if (savableItem) savableItem->DeleteData();
    // Called directly and not through SetDisableState, so it also raises the event when
    // interactions were already off, and leaves the recorded type alone.
    DisableInteractions();
    if (savableItem) savableItem->LeaveLoadedItems();
}

void ItemBase::OnDestroy() {
    // The shared event goes out only while the scene counts as loaded, the item's own one in
    // either case.
    if (ItemEvents::Instance() && GetEntity().GetScene()->IsLoaded())
        ItemEvents::Instance()->OnItemDestroy.Raise(*this);
    OnDestroyItem.Raise();
}

}  // namespace rozized
