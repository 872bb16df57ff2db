/*
 * Keeps a door shut until the first item in each slot's container is one that slot accepts, then
 * keeps it open through a saved flag. A placement arrives at OnItemPlaced, which shakes the door
 * while too few items are in, or else hands over to UpdateLock. UpdateLock tests the slots and
 * sets the door to match the flag; enabling and loading go through it too, but silently.
 */
#include "actions/locks/numbered_puzzle_lock.h"

#include "actions/tap/click_action_state_changer.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/sound/sound_manager.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(NumberedPuzzleLock);

void ItemContainerPair::Describe(Type<ItemContainerPair>& type) {
    type.Field("allowedItemID", &ItemContainerPair::allowedItemID).Required();
    type.Field("Container", &ItemContainerPair::Container).Required();
}

// Only the front item is looked at: a right item lying second in the container gives null, and the
// slot counts as unsolved.
ItemBase* ItemContainerPair::RightItem() const {
    ItemBase* first = Container->HasItemsInside() ? Container->GetItems().front().Get() : nullptr;
    const std::string id = first ? first->GetOriginalItemID() : "";
    return !id.empty() && Contains(allowedItemID, id) ? first : nullptr;
}

void NumberedPuzzleLock::Describe(Type<NumberedPuzzleLock>& type) {
    type.Base<DoorGuard>();
    type.Field("puzzleItemContainerPairs", &NumberedPuzzleLock::puzzleItemContainerPairs).Required();
    type.Field("lockedContainer", &NumberedPuzzleLock::lockedContainer).Required();
    type.Method("IsUnlocked", &NumberedPuzzleLock::IsUnlocked);
}

void NumberedPuzzleLock::OnCreate() {
    for (const ItemContainerPair& slot : puzzleItemContainerPairs) {
        slot.Container->OnItemPlacedViaSave.AddOnce(this, &NumberedPuzzleLock::OnItemPlaced);
    }
}

void NumberedPuzzleLock::OnItemPlaced(ItemBase& item, bool restored) {
    if (restored) return UpdateLock(false);
    if (!state.isUnlocked) {
        // The sum runs over all containers and counts wrong items too. With three slots holding 1,
        // 1 and 0 items, 2 < 3 shakes the door; a third item brings on the real check.
        int itemsPlaced = 0;
        for (const ItemContainerPair& slot : puzzleItemContainerPairs) itemsPlaced += slot.Container->GetItemsCount();
        if (itemsPlaced < std::ssize(puzzleItemContainerPairs)) {
            ShakeDoor();
        } else {
            UpdateLock(true);
        }
    }
    ReportPlacement(item);
}

bool NumberedPuzzleLock::CheckUnlockCondition() const {
    return std::ranges::all_of(puzzleItemContainerPairs, &ItemContainerPair::RightItem);
}

void NumberedPuzzleLock::UpdateLock(bool playerClicked) {
    // Here the flag can only go from false to true, so taking an item out later does not shut the
    // door again.
    state.isUnlocked = state.isUnlocked || CheckUnlockCondition();
    SetDoorLocked(*this, !state.isUnlocked);
    // OnItemPlaced passes true only while the lock is still shut, so the lines below run when the
    // player's placement solves the puzzle, not on enabling or loading.
    if (!state.isUnlocked || !playerClicked) return;
    doorStateChanger->SetClickState(1, true);
    ZentBeaconWrapper::SendOnceEvent({SubCategories::SECRETS, "2nd_floor_solved_books_puzzle"});
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_LockOpen, lockedContainer->Position());
}

void NumberedPuzzleLock::ReportPlacement(const ItemBase& item) const {
    for (std::size_t i = 0; i < puzzleItemContainerPairs.size(); ++i) {
        const ItemBase* right = puzzleItemContainerPairs[i].RightItem();
        // The placed item is compared by variation id with what each solved slot holds. The name
        // counts from one: a match at index 0 is reported as 2nd_floor_placed_book_on_1.
        if (right && right->GetItemVariationID() == item.GetItemVariationID()) {
            ZentBeaconWrapper::SendOnceEvent(
                {SubCategories::SECRETS, fmt::format("2nd_floor_placed_book_on_{}", i + 1)});
        }
    }
}

void NumberedPuzzleLock::LoadComponentDataFromJSON(const std::string& json) {
    // Without a readable state the lock starts as not unlocked, and UpdateLock may still open it
    // from what the containers hold.
    state = ReadSavedState<UnlockedStateData>(json).value_or(UnlockedStateData());
    UpdateLock(false);
}

}  // namespace rozized
