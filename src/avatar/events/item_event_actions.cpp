/*
 * Carries out the larger clip events: throwing, props, draw order and music. An action that
 * changes something for the length of an animation signs up with CallWhenOver and undoes the
 * change in OnAnimationOver. Since an avatar keeps one action object per class, an event may come
 * again while the last one's effects still stand, and the actions that keep such effects deal with
 * that at the top of Execute.
 */
#include "avatar/body/avatar_placeholder.h"
#include "avatar/events/animation_events_controller.h"
#include "avatar/events/event_actions.h"
#include "avatar/events/music_instrument_controller.h"
#include "avatar/hands/avatar_items_controller.h"
#include "avatar/hands/hand_placement_sorting_order_controller.h"
#include "foundation/logging/log.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "items/model/order_controller.h"
#include "items/saving/savable_items_manager.h"
#include "items/tuning/global_params.h"
#include "platform/render/renderer.h"

namespace rozized {
namespace {

constexpr int kFlyingOrder = 1500;

}  // namespace

void EventThrowItem::Execute(AnimationData& data) {
    auto* item = dynamic_cast<ItemDraggable*>(GetItemBase(data));
    // The item bound to the definition may already have left the hands, and then there is nothing
    // to throw.
    if (!item || std::ranges::count(Hands().GetHeldItems(), item) == 0) return;
    engine::Vec2 flight(engine::Random::Range(15, 20), -4);
    if (data.AnimationName == AnimationName::ItemDrop) flight = {3.5f, -2.5f};
    // Mirrors the flight for a flipped avatar. A dropped item at (2, 1) is aimed at (5.5, -1.5),
    // or at (-1.5, -1.5) when flipped.
    if (Hands().GetAvatarPlaceholder().IsFlipped()) flight.x = -flight.x;

    // The item leaves the hand before a place is sought, so that IsInsideContainer below tells of
    // where it lands and not of the hand. The removal is silent, hence the separate call that
    // tells the hands.
    item->GetParentContainer()->RemoveItemSilently(*item);
    item->GetEntity().SetParent(nullptr);
    item->ResetRotation();
    Hands().OnItemRemovedSilently();
    // Has to be set before the placement is sought, which starts the flight.
    item->NextPlacementCurveOverride = &engine::Assets::Get<PlacementCurveSO>("ThrowCurve");
    const engine::Vec2 from = item->Position();
    item->FindPlacementAtTargetPos(from, from + flight);

    if (!item->IsInsideContainer()) {
        item->GetOrderController().OverrideOrder(item->Position().z, kFlyingOrder);
        // Serves one placement and then unsubscribes. The container is checked again, because the
        // item may have gone into one by the time it is placed.
        item->OnItemPlaced.Add(this, [this, item] {
            item->OnItemPlaced.RemoveAll(this);
            if (!item->IsInsideContainer()) item->GetOrderController().SetCorrectOrder(item->Position());
        });
    }
    events.UpdateItemAnimationsSlots();
}

void EventSpawnLinkedItems::Execute(AnimationData& data) {
    // Clears the props of an earlier event first, so that they neither pile up nor get taken for
    // the avatar's own items below.
    CleanUp();
    for (const auto& [prefab, hand] : data.SpawnLinkedItems) {
        if (!IsArm(hand)) {
            Log::MessageFormat(&AvatarItem(), "Add {0} {1} get {2} reference to switch.", "AnimatedBodyPart",
                               Colors::red, hand, "ItemsContainer");
            continue;
        }
        if (!prefab) continue;
        for (ItemBase* own : Hands().Hand(hand).handContainer->GetItemsCopy()) {
            // When two props go into the same hand, the second pass finds the first prop there;
            // without this check it would be hidden with the avatar's own items.
            if (std::ranges::count(spawnedItems, engine::Ref(own)) == 0) disabledItems.emplace_back(own);
        }
        spawnedItems.emplace_back(&Hands().InstantiateItemInHand(prefab, hand));
        spawnedItems.back()->SetDisableState(ItemDisableType::DisableBoth);
    }
    for (const auto& own : disabledItems) own->SetActiveState(false);
    // Props are taken away and the own items shown again before a save is written. The wish below
    // stays, and the CleanUp that it brings later finds both lists empty.
    SavableItemsManager::BeforeEverySave.Add(this, &EventSpawnLinkedItems::CleanUp);
    events.CallWhenOver(*this, data);
}

void EventSpawnLinkedItems::CleanUp() {
    SavableItemsManager::BeforeEverySave.RemoveAll(this);
    // The list is emptied before the items are destroyed, so a CleanUp called in the course of
    // that finds nothing to do twice. Items that have gone in the meantime are null and skipped.
    for (ItemBase* item : std::exchange(spawnedItems, {})) {
        if (!item) continue;
        if (ItemsContainer* hand = item->GetParentContainer()) hand->RemoveItemSilently(*item);
        item->DestroyItem(true);
    }
    for (ItemBase* item : std::exchange(disabledItems, {})) {
        if (item) item->SetActiveState(true);
    }
}

void EventDestroySpawnedItem::Execute(AnimationData&) {
    // The reference is cleared along with the destruction, so a second event does nothing.
    if (ItemDraggable* spawned = std::exchange(events.spawnedDestroyableItem, nullptr)) spawned->DestroyItem(true);
}

void EventHandleLayerChange::HandleLayerChangeEvent(const AnimationData& data, std::size_t index) {
    using Events = AnimationEventsController;
    // A definition without that list leaves the layers as they are and logs a warning.
    if (index >= data.SkeletonPartData.size()) {
        return engine::LogWarning(fmt::format("HandleLayerChangeEvent, SkeletonPartData is not set: {} {} in {}", index,
                                              data.SkeletonPartData.size(), engine::EnumName(data.AnimationName)));
    }
    // Each entry uses up one number, even if it is skipped or reset. With 4 parts FrontLayer is
    // 20, so three entries stand for 20, 21 and 22; if the second resets part 2, that part goes
    // back to 10 and the third still gets 22.
    for (int front = events.FrontLayer() - 1; const auto& [part, action] : data.SkeletonPartData[index]) {
        ++front;
        if (action == SkeletonPartAction::SendToBack) continue;
        const bool resets = action == SkeletonPartAction::Reset;
        if (part == SkeletonPartName::ItemRight) {
            Hands().RightHandSortingGroup().SetSortingOrder(resets ? Events::RIGHT_HAND_LAYER : front);
        } else if (part == SkeletonPartName::ItemLeft) {
            Hands().LeftHandSortingGroup().SetSortingOrder(front);
        } else if (const int i = data.GetSkeletonPartIndex(part); i >= 0 && i < std::ssize(events.SkeletonParts())) {
            events.SkeletonParts()[i]->SetSortingOrder(resets ? Events::PART_ORDER_STEP * i : front);
        }
    }
}

void EventStartPlayingMusicInstrument::Execute(AnimationData& data) {
    // While the action is still waiting for this definition, a repeat of the event, as in a
    // looping clip, doesn't start the music again.
    if (!events.CallWhenOver(*this, data)) return;
    MusicInstrumentController::StartPlayingInstrument(AvatarId(), data.AnimationName, AvatarItem().GetEntity());
    // Covers an avatar that is destroyed before the animation is over.
    AvatarItem().OnDestroyItem.Add(this, &EventStartPlayingMusicInstrument::StopMusic);
}

void EventStartPlayingMusicInstrument::StopMusic() {
    AvatarItem().OnDestroyItem.RemoveAll(this);
    MusicInstrumentController::StopPlayingInstrument(AvatarId());
}

// Stops the sound alone. The wish and the subscription of EventStartPlayingMusicInstrument stay
// until its StopMusic runs.
void EventStopPlayingMusicInstrument::Execute(AnimationData&) {
    MusicInstrumentController::StopPlayingInstrument(AvatarId());
}

}  // namespace rozized
