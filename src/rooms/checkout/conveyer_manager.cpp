/*
 * Runs a checkout that handles one item at a time, held in `selectedItem`. An item is selected
 * when the near belt reports it at its end, or when its turn comes in `itemsList`, which also
 * takes what the avatar holds. The avatar's animation then starts, and its steps move the selected
 * item into the right hand, the left hand and onto the far belt. When the animation completes,
 * TryTakeNextItem looks for another candidate. The four steps do nothing without a selected item,
 * so clearing the selection is enough to idle the rest of a running animation.
 */
#include "rooms/checkout/conveyer_manager.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/hands/hand_placement_sorting_order_controller.h"
#include "items/avatars/animation_data.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"
#include "items/model/order_controller.h"
#include "platform/render/sorting_group.h"
#include "rooms/checkout/cash_register_item_scanning.h"
#include "rooms/checkout/conveyer_placement_controller.h"

namespace rozized {

using engine::Ref;

ENGINE_REGISTER(ConveyerManager);

void ConveyerManager::Describe(engine::Type<ConveyerManager>& type) {
    type.Field("conveyerPlacementControllerR", &ConveyerManager::conveyerPlacementControllerR).Required();
    type.Field("conveyerPlacementControllerL", &ConveyerManager::conveyerPlacementControllerL).Required();
    type.Field("conveyerRightContainer", &ConveyerManager::conveyerRightContainer).Required();
    type.Field("conveyerLeftContainer", &ConveyerManager::conveyerLeftContainer).Required();
    type.Field("cashRegisterItemScanning", &ConveyerManager::cashRegisterItemScanning).Required();
    type.Field("conveyerAnimation", &ConveyerManager::conveyerAnimation).Required();
    type.Field("behindCounterPlacement", &ConveyerManager::behindCounterPlacement).Required();
    type.Field("orderController", &ConveyerManager::orderController).Wire(engine::Wiring::Parents);
    type.Field("conveyerSortingOrder", &ConveyerManager::conveyerSortingOrder).Required();
    type.Field("separatorGlassSortingOrder", &ConveyerManager::separatorGlassSortingOrder);
    type.Method("SelectedItem", &ConveyerManager::SelectedItem);
    type.Method("ThrowPower", &ConveyerManager::ThrowPower);
    type.Method("CurrentAnimationTimescale", &ConveyerManager::CurrentAnimationTimescale);
    type.Method("IsConveyerActive", &ConveyerManager::IsConveyerActive);
}

void ConveyerManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    // Only the component that holds the singleton subscribes, so a second one in the scene doesn't
    // answer the same belt events.
    if (!IsInstance()) return;
    Answer(*this);
    conveyerPlacementControllerR->OnTargetReachedPlacementSide.Add(
        this, &ConveyerManager::OnTargetReachedPlacementSideAction);
    behindCounterPlacement->OnItemPlaced.Add(this, &ConveyerManager::OnCharacterPlaced);
    behindCounterPlacement->OnItemRemoved.Add(this, &ConveyerManager::OnCharacterRemoved);
    if (orderController) orderController->OnOrderChanged.Add(this, &ConveyerManager::OnOrderChangedAction);
    // An item that leaves the far belt in mid-throw must lose its tween, which would otherwise go
    // on for it.
    conveyerLeftContainer->OnItemRemoved.Add(this, &ConveyerManager::OnItemRemoved);
}

void ConveyerManager::OnDestroy() {
    // The hands belong to the avatar, so their events have to be let go of here.
    WatchHands(false);
    SingletonBehaviour::OnDestroy();
}

// Goes by the container that the item itself names as its current one, not by the container's own
// list.
bool ConveyerManager::IsInContainer(const ItemBase& item, const ItemsContainer* container) const {
    return container && item.GetOrderController().CurrentContainer() == container;
}

bool ConveyerManager::IsInLeftHand(const ItemBase& item) const {
    return avatarItemsController && IsInContainer(item, &avatarItemsController->LeftHandContainer());
}

bool ConveyerManager::IsInRightHand(const ItemBase& item) const {
    return avatarItemsController && IsInContainer(item, &avatarItemsController->RightHandContainer());
}

void ConveyerManager::SetHandSortingOrder() {
    if (!avatarItemsController) return;
    // The hands are drawn one step above the belt, so that a held item passes in front of what
    // lies on it.
    const int order = conveyerSortingOrder->SortingOrder() + 1;
    avatarItemsController->LeftHandSortingGroup().SetSortAtRoot(order);
    avatarItemsController->RightHandSortingGroup().SetSortAtRoot(order);
}

void ConveyerManager::OnOrderChangedAction(int order) {
    // With a new order of 10 the glass gets 12, which leaves 11 free for the hands when the belt's
    // own group is at 10.
    if (separatorGlassSortingOrder) separatorGlassSortingOrder->SetSortingOrder(order + 2);
    SetHandSortingOrder();
}

// Needs `avatarItemsController`, so it has to run before that reference is cleared or replaced.
// Handlers are removed before they are added, so that watching the same hands twice doesn't make
// each event arrive twice.
void ConveyerManager::WatchHands(bool watch) {
    if (!avatarItemsController) return;
    for (ItemsContainer* hand :
         {&avatarItemsController->LeftHandContainer(), &avatarItemsController->RightHandContainer()}) {
        hand->OnItemPlaced.Remove(this, &ConveyerManager::OnHandItemPlaced);
        hand->OnItemRemoved.Remove(this, &ConveyerManager::OnItemRemoved);
        if (!watch) continue;
        hand->OnItemPlaced.Add(this, &ConveyerManager::OnHandItemPlaced);
        hand->OnItemRemoved.Add(this, &ConveyerManager::OnItemRemoved);
    }
}

void ConveyerManager::OnCharacterPlaced(ItemBase& avatar) {
    auto* controller = avatar.GetEntity().GetComponentInChildren<AnimationController>(engine::Inactive::Include);
    if (!controller) return engine::LogError("Only an avatar can stand behind the counter", &avatar);
    // Still refers to the previous avatar's hands, if there was one; after the assignment below
    // they could no longer be reached.
    WatchHands(false);
    animationController = controller;
    avatarItemsController = &controller->GetAvatarItemsController();
    SetHandSortingOrder();
    // What the avatar already holds is checked out first, the right hand's before the left's. It stays in its hand
    // until its turn, so that the hand still lists it for a save and lets go of it if the avatar is taken away.
    for (ItemBase* item : avatarItemsController->GetHeldItems()) itemsList.emplace_front(item);
    // Held items were pushed to the front one after another, so the last one listed comes out
    // first: a list of left, right gives a queue of right, left, then whatever was waiting from
    // the belt.
    TryTakeNextItem();
    WatchHands(true);
}

// Undoes what placing the avatar and selecting an item set up. The hand checks, the sorting resets
// and the unsubscribing all go through `avatarItemsController`, so it is cleared after them. The
// queue is kept for the next avatar; TryTakeNextItem sorts out entries that no longer apply.
void ConveyerManager::OnCharacterRemoved(ItemBase&) {
    animationController.Reset();
    if (avatarItemsController) {
        if (selectedItem) {
            if (IsInLeftHand(*selectedItem) || IsInRightHand(*selectedItem))
                avatarItemsController->RemoveItemFromHand(selectedItem);
            // Lifts the click lock that StartConveyerAnimation put on the item, since DropItemLeft
            // will not get to do it.
            selectedItem->EnableItem();
        }
        avatarItemsController->LeftHandSortingGroup().ResetValues();
        avatarItemsController->RightHandSortingGroup().ResetValues();
        WatchHands(false);
        avatarItemsController.Reset();
    }
    selectedItem.Reset();
    isConveyerActive = false;
}

void ConveyerManager::OnItemsRemovedFromHands() {
    selectedItem.Reset();
    isConveyerActive = false;
}

void ConveyerManager::OnHandItemPlaced(ItemBase& item) {
    // TakeItemRight and TakeItemLeft put the selected item into a hand themselves; queueing it
    // here would check it out a second time.
    if (selectedItem == &item) return;
    itemsList.emplace_front(&item);
    // During a run the item just waits at the front of the queue, and the animation's completion
    // picks it up.
    if (!selectedItem && !isConveyerActive) TryTakeNextItem();
    SetHandSortingOrder();
}

// Serves both the far belt and the hands. Only DropItemLeft fills the map, so for an item that
// isn't being thrown this does nothing.
void ConveyerManager::OnItemRemoved(ItemBase& item) {
    const auto found = activeTweensDictionary.find(Ref<ItemBase>(&item));
    if (found == activeTweensDictionary.end()) return;
    found->second.Cancel();
    activeTweensDictionary.erase(found);
}

void ConveyerManager::OnTargetReachedPlacementSideAction(ItemBase& item) {
    // The belt may offer its front item as soon as DropItemLeft has let go of the last one, even
    // though that animation is still playing. The next run then begins early and replaces the old
    // playback. With no avatar behind the counter the item is queued instead.
    if ((!selectedItem && animationController) ||
        (selectedItem && IsInContainer(*selectedItem, conveyerLeftContainer))) {
        selectedItem = &item;
        StartConveyerAnimation();
        return;
    }
    if (selectedItem == &item) return;
    // The belt raises this event every frame while the item rests at its end, so without the
    // search one item would fill the queue.
    if (std::find(itemsList.begin(), itemsList.end(), Ref<ItemBase>(&item)) == itemsList.end())
        itemsList.emplace_back(&item);
}

void ConveyerManager::ClearSelection() {
    selectedItem.Reset();
    // Marks the end of a run, so that the next item to start sets a new speed from the load at
    // that time.
    currentAnimationTimescale = -1;
}

void ConveyerManager::TryTakeNextItem() {
    if (isConveyerActive) return;
    if (!animationController) return ClearSelection();
    while (!itemsList.empty()) {
        const Ref<ItemBase> item = itemsList.front();
        itemsList.pop_front();
        if (!item) continue;
        // An entry can be out of date by its turn. An item that was queued, then taken straight
        // from the belt's event, may already lie on the far belt; it is in none of these three
        // places and is dropped from the queue.
        if (IsInContainer(*item, conveyerRightContainer) || IsInLeftHand(*item) || IsInRightHand(*item)) {
            selectedItem = item;
            StartConveyerAnimation();
            return;
        }
    }
    ClearSelection();
}

void ConveyerManager::StartConveyerAnimation() {
    // Holds until DropItemLeft or OnCharacterRemoved enables the item again, so that a click can't
    // interfere with the checkout.
    selectedItem->SetDisableState(ItemDisableType::DisableClicks);
    if (!animationController) return;
    animationController->StopAnimation(TrackName::PoseUpper, false, 0);
    animationController->StopAnimation(TrackName::PoseBody, false, 0);
    const engine::PlaybackPtr entry = animationController->PlayAnimation(conveyerAnimation, false, false, true);
    isConveyerActive = true;
    if (!entry) return;
    // A playback that was replaced before its end must not report completion any more: it would
    // clear `isConveyerActive` under the new one and start another item too soon.
    if (const engine::PlaybackPtr previous = currentEntry.lock())
        previous->OnComplete.Remove(this, &ConveyerManager::ConveyerAnimationCompleted);
    currentEntry = entry;
    entry->OnComplete.Add(this, &ConveyerManager::ConveyerAnimationCompleted);
    // The speed of a whole run is set by the load when it began; the throw follows the load at each item.
    const float load = static_cast<float>(conveyerPlacementControllerR->ItemsCount()) * SPEED_MULTIPLIER;
    // With 1 item on the near belt the load is 0.5, giving a throw of 0.5 and a speed of 1. With 3
    // items both are 1.5. With 5 the load is 2.5, so the throw is 2.5 and the speed stops at 1.9.
    throwPower = std::clamp(load, 0.0f, MAX_THROW_POWER);
    if (currentAnimationTimescale == -1)
        currentAnimationTimescale = load < 1 ? 1 : std::min(load, MAX_ANIMATION_TIMESCALE);
    entry->mixDuration = 0;
    entry->timeScale = currentAnimationTimescale;
}

void ConveyerManager::ConveyerAnimationCompleted(engine::Playback& entry) {
    // The avatar may have left or its hands may have been emptied since the start; a late
    // completion must then not begin another item.
    if (!isConveyerActive) return;
    entry.OnComplete.Remove(this, &ConveyerManager::ConveyerAnimationCompleted);
    // Has to be cleared before the call below, which returns at once while the flag is set.
    isConveyerActive = false;
    TryTakeNextItem();
}

// Brings the selected item to the right hand, unless the avatar already holds it in the left one.
// An item in the left hand stays there, and only a pet gets a small lift.
void ConveyerManager::TakeItemRight() {
    if (!selectedItem || !avatarItemsController) return;
    ItemBase& item = *selectedItem;
    SetHandSortingOrder();
    if (conveyerRightContainer->Contains(item)) conveyerRightContainer->RemoveItem(item);
    ItemsContainer& right = avatarItemsController->RightHandContainer();
    if (!IsInLeftHand(item)) {
        if (right.Contains(item)) return;
        item.GetEntity().SetPosition(right.Position() - engine::Vec3(0, 1, 0));
        right.AddItem(item);
        return;
    }
    if (item.GetItemType() != ItemType::Pet) return;
    const float startY = item.GetEntity().LocalPosition().y;
    const float targetY = startY + 0.5f;
    const Ref<ItemBase> ref(&item);
    // Each step covers a share of the distance still left, not of the whole, so the lift runs
    // ahead of the easing curve and still ends exactly on target. From 0 to 0.5, a value of 0.5
    // gives 0.25, a following 0.8 gives 0.45, and 1 gives 0.5. It has no effect once the item is
    // out of the left hand.
    engine::Tween::Run(this, 0.3f, [this, ref, targetY](float v) {
        if (!ref || !IsInLeftHand(*ref)) return;
        engine::Entity& entity = ref->GetEntity();
        engine::Vec3 local = entity.LocalPosition();
        local.y += std::clamp(v, 0.0f, 1.0f) * (targetY - local.y);
        entity.SetLocalPosition(local);
    }).SetEase(engine::Ease::OutSine);
}

void ConveyerManager::TakeItemLeft() {
    if (!selectedItem || !avatarItemsController) return;
    ItemBase& item = *selectedItem;
    ItemsContainer& left = avatarItemsController->LeftHandContainer();
    if (left.Contains(item)) return;
    // The hands' controller is told before the removal takes place, here as in DropItemLeft; keep
    // that order.
    avatarItemsController->IgnoreRemovalOf(item);
    // The item's idea of its container and the container's own list are both asked, so nothing is
    // removed from a container that doesn't list the item.
    if (ItemsContainer* container = item.GetOrderController().CurrentContainer();
        container && container->Contains(item))
        container->RemoveItem(item);
    SetHandSortingOrder();
    left.AddItem(item);
}

void ConveyerManager::DropItemLeft() {
    if (!selectedItem) return;
    // A copy, because `selectedItem` can be cleared through OnItemsRemovedFromHands while the item
    // changes hands, and because the tween needs the item after the reset at the end.
    const Ref<ItemBase> item = selectedItem;
    if (avatarItemsController) {
        avatarItemsController->IgnoreRemovalOf(*item);
        ItemsContainer& left = avatarItemsController->LeftHandContainer();
        if (left.Contains(*item)) left.RemoveItem(*item);
    }
    conveyerPlacementControllerL->AddItem(*item);
    item->EnableItem();

    const float dropY = engine::Random::Range(LEFT_CONVEYER_Y_RANGE.x, LEFT_CONVEYER_Y_RANGE.y);
    // Read after the item has joined the far belt. From a local x of 1 and a throw of 1.5 the item
    // lands at -0.5.
    const float throwX = item->GetEntity().LocalPosition().x - throwPower;
    Ref<ItemsContainer> belt = conveyerLeftContainer;
    engine::Tween& slot = activeTweensDictionary[item];
    // The slot is empty for a first throw; for an item thrown again while its old tween runs, that
    // tween stops here so that two don't pull at one position.
    slot.Cancel();
    slot = engine::Tween::Run(this, 0.3f,
                              [item, belt, dropY, throwX](float v) {
                                  if (!item || !belt || !belt->Contains(*item)) return;
                                  engine::Entity& entity = item->GetEntity();
                                  engine::Vec3 local = entity.LocalPosition();
                                  local.y += std::clamp(v, 0.0f, 1.0f) * (dropY - local.y);
                                  entity.SetLocalPosition(local);
                                  // Sorting goes by the world position, so the new y must already
                                  // be on the entity when it is read.
                                  item->GetOrderController().SetCorrectSortingOrder(engine::Vec2(entity.Position()));
                                  // x runs at double rate: at a value of 0.5 it has arrived at
                                  // `throwX`, while y still has way to go, so the item flies out
                                  // first and then settles.
                                  local.x += std::clamp(2 * v, 0.0f, 1.0f) * (throwX - local.x);
                                  entity.SetLocalPosition(local);
                              })
               .SetEase(engine::Ease::OutSine)
               .OnComplete([this, item] { activeTweensDictionary.erase(item); });
    // From here on the near belt's next report can select a new item, without waiting for the
    // animation to complete.
    selectedItem.Reset();
}

void ConveyerManager::ScanItem() {
    if (selectedItem) cashRegisterItemScanning->ScanItem(*selectedItem);
}

}  // namespace rozized
