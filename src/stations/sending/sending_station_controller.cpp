/*
 * Takes a packed gift box from the sending spot to the home's saved items. A click on the send
 * button clears the spot around the box, the belt carries the container's parent to the tube for
 * that box size, a tween lifts it, and the box is then written into the home's list. Each stage
 * starts the next from its completion callback, and both success and failure end in Release. One
 * flag, sendingInProgress, holds from the click to Release and keeps further clicks, gifts and
 * screen changes out.
 */
#include "stations/sending/sending_station_controller.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "foundation/effects/pulsate_once_effect.h"
#include "foundation/effects/shake_effect.h"
#include "foundation/logging/log.h"
#include "foundation/sound/sound_manager.h"
#include "items/drag/item_draggable.h"
#include "items/model/click_handler.h"
#include "items/model/items_container.h"
#include "items/model/order_controller.h"
#include "items/placement/placement_base.h"
#include "items/saving/default_items_loader.h"
#include "items/saving/savable_item.h"
#include "items/saving/savable_item_loader.h"
#include "items/saving/scene_records.h"
#include "rooms/conveyor/conveyor_controller.h"
#include "stations/packing/packing_paper_actions.h"
#include "stations/sending/sending_screen_controller.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(SendingStationController);

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kSoundFade = 0.5f;

}  // namespace

// The two effects may be left empty, and the code tests each before using it. Size and Pos are
// needed to find the tube and to measure the way to it.
void SendingStationController::SendData::Describe(Type<SendData>& type) {
    type.Field("Size", &SendData::Size);
    type.Field("Pos", &SendData::Pos).Required();
    type.Field("ShakeEffect", &SendData::shakeEffect);
    type.Field("PulsateOnceEffect", &SendData::pulsateEffect);
}

void SendingStationController::Describe(Type<SendingStationController>& type) {
    using Self = SendingStationController;
    type.Field("conveyorController", &Self::conveyorController).Required();
    type.Field("sendingPlacement", &Self::sendingPlacement).Required();
    type.Field("container", &Self::container).Required();
    type.Field("sendButtonClickHandler", &Self::sendButtonClickHandler).Required();
    type.Field("sendPositions", &Self::sendPositions).Required();
    type.Field("flyDuration", &Self::flyDuration);
    type.Field("flyHeight", &Self::flyHeight);
    type.Field("flyItemTargetScale", &Self::flyItemTargetScale);
    type.Field("flyCurve", &Self::flyCurve);
    type.Field("pulsateDuration", &Self::pulsateDuration);
    type.Field("pulsateMinScale", &Self::pulsateMinScale);
    type.Field("pulsateMaxScale", &Self::pulsateMaxScale);
    type.Field("giftPackingController", &Self::giftPackingController).Required();
    type.Field("sendingScreen", &Self::sendingScreen).Required();
    type.Method("IsSending", &Self::IsSending);
}

void SendingStationController::OnCreate() {
    // Taken before the belt or the lift has moved the parent, since Release puts it back to
    // exactly this position after a sending.
    initialPlacementPos = container->GetItemsParent()->Position();
    container->OnItemPlaced.Add(WhileEnabled(this), &SendingStationController::OnItemPlaced);
    container->OnItemRemoved.Add(WhileEnabled(this), &SendingStationController::OnItemRemoved);
    sendButtonClickHandler->OnClick.Add(WhileEnabled(this), &SendingStationController::OnSendClicked);
}

void SendingStationController::OnStart() {
    sendingScreen->ShowIdleStatus();
    // Items already in the container at the start are passed through the same handler, so a box
    // lying there shows the ready status instead of idle.
    for (ItemBase* item : container->GetItemsCopy()) OnItemPlaced(*item);
}

// A packed box is recognised by its ActionPackingPaperReceive, not by its type or name. The result
// is null when no item carries it, and also when the first match is no ItemDraggable.
ItemDraggable* SendingStationController::GetPackedItem() const {
    for (ItemBase* item : container->GetAllItemsInside(false)) {
        // A box that is being opened is on its way out.
        if (item->HasActionOfType<ActionPackingPaperReceive>() && !item->IsBeingDestroyed())
            return dynamic_cast<ItemDraggable*>(item);
    }
    return nullptr;
}

// An empty container is not enough: the box may have left it while the belt and tube are still
// busy, so the spot counts as taken until Release.
bool SendingStationController::IsSendingSpotAvailable() const {
    return !sendingInProgress && !container->HasItemsInside();
}

void SendingStationController::SetPlacementBlock(bool block) {
    // Blocking is passed on at any time, but opening is ignored during a sending, so a robot
    // finishing its drop-off cannot open the spot under a moving box. Release therefore clears the
    // flag before it calls this.
    if (!block && sendingInProgress) return;
    sendingPlacement->SetBlockInteraction(block);
}

void SendingStationController::PlaceGift(ItemDraggable& gift) {
    SetPlacementBlock(false);
    gift.GetOrderController().ResetOrder(gift);
    gift.StartInteractionFromOutside(*sendingPlacement);
}

// The whole container is asked, not just the new item, so something laid beside a packed box still
// shows ready, while an unpacked item alone leaves the screen as it is.
void SendingStationController::OnItemPlaced(ItemBase&) {
    if (!sendingInProgress && GetPackedItem()) sendingScreen->ShowReadyStatus();
}

void SendingStationController::OnItemRemoved(ItemBase&) {
    // A removal may have emptied the spot for a waiting gift. During a sending
    // IsSendingSpotAvailable still says no, and Release asks the packing controller again.
    giftPackingController->StartDropOffSequenceIfCan();
    if (!GetPackedItem() && !sendingInProgress) sendingScreen->ShowIdleStatus();
}

void SendingStationController::OnSendClicked() {
    Log::Message("Send Button Clicked!", this);
    if (sendingInProgress) return Log::Message("Sending station already sending an item", kGrey, this);
    if (!container->HasItemsInside()) return Log::Message("Sending station has no items to send", kGrey, this);
    if (ItemDraggable* box = GetPackedItem()) {
        Log::Message("Starting sending sequence", Colors::lightGreen, this);
        return Send(*box);
    }
    Log::Message("Sending station packed item not found. Dropping placed items", kGrey, this);
    // Without a packed box a click clears the spot instead, one item each time. The spot is
    // blocked while that item looks for a place, so that it does not settle here again. The front
    // of the list exists because of the HasItemsInside test above.
    sendingPlacement->SetBlockInteraction(true);
    if (auto* first = dynamic_cast<ItemDraggable*>(container->GetItemsCopy().front())) first->FindNewPlacement();
    SetPlacementBlock(false);
}

// Leaves the box alone on the spot and out of the player's reach: what is stacked on it drops off,
// its neighbours are sent elsewhere, and it is disabled. It stays disabled unless a failed sending
// gives it back.
void SendingStationController::PrepareBox(ItemDraggable& box) {
    box.DropStackedItems();
    if (container->GetItemsCount() > 1) {
        box.GetOrderController().ResetOrder(box);
        box.StartInteractionFromOutside(*sendingPlacement);
        // Only what lay beside the box is pushed off; the box itself now comes first or last.
        for (ItemBase* other : container->GetItemsCopy()) {
            if (other == &box) continue;
            if (auto* draggable = dynamic_cast<ItemDraggable*>(other)) draggable->FindNewPlacement();
        }
    }
    box.SetDisableState(ItemDisableType::DisableBoth);
}

void SendingStationController::Send(ItemDraggable& box) {
    // Set before PrepareBox, whose moves can fire the placed and removed handlers. With the flag
    // up they leave the screen alone.
    sendingInProgress = true;
    sendingPlacement->SetBlockInteraction(true);
    PrepareBox(box);

    // The action is there because GetPackedItem chose the box by it. The first entry of that size
    // wins if several match.
    const PackingPaperDataSO::Size size = box.GetActionOfType<ActionPackingPaperReceive>()->BoxSize();
    const auto send = std::ranges::find(sendPositions, size, &SendData::Size);
    if (send == sendPositions.end()) {
        LogError("SendData not found for size:" + EnumName(size), this);
        // Nothing moves, so the station and the box are given back at once.
        box.SetDisableState(ItemDisableType::None);
        return Release();
    }

    Entity& parent = *container->GetItemsParent();
    // Only x counts, and the sign is dropped while the belt runs to the right, so Pos has to lie
    // right of the parent. With the parent at 2 and Pos at 7.5 the belt moves 5.5.
    const float distance = std::abs(send->Pos->Position().x - parent.Position().x);
    // The entry is copied and the box is held as a Ref, because the callback runs later, when the
    // box may have been destroyed.
    const float duration =
        conveyorController->MoveDistance(ConveyorDirection::Right, distance, {Ref(&parent)},
                                         [this, target = Ref(&box), data = *send] { ArriveAtTube(target, data); });
    // The belt's own duration stretches the clip, so both end together.
    sendingScreen->ShowSendingStatus(duration);
    // Any earlier loop is stopped first, since only one id is kept and a second loop could not be
    // stopped through it.
    SoundManager::StopSound(conveyorSoundId, kSoundFade);
    conveyorSoundId = SoundManager::PlaySoundSpatial(AudioClipName::SFX_ConveyorBig, Position()).SetLoop(true).Id();
}

void SendingStationController::ArriveAtTube(Ref<ItemDraggable> box, const SendData& send) {
    SoundManager::StopSound(conveyorSoundId, kSoundFade);
    conveyorSoundId.clear();
    // A box that vanished on the belt still goes through Finish, otherwise the station would stay
    // locked.
    if (!box) return Finish("", &send);
    box->AnimateScale(Vec2(flyItemTargetScale), flyDuration, flyCurve);
    if (send.pulsateEffect) PulseTube(*send.pulsateEffect, pulsateDuration);
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_MailTube, Position());
    Entity& parent = *container->GetItemsParent();
    // The container's parent rises, not the box alone, and Release later sets it down. From y 1
    // with a flyHeight of 6 it climbs to 7.
    Tween::MoveY(parent, parent.Position().y + flyHeight, flyDuration).SetEase(flyCurve).OnComplete([this, box, send] {
        if (!box) return Finish("", &send);
        // Copied beforehand, because the box may no longer be usable once it has been stored.
        const std::string name = box->Name();
        if (!StoreInHome(*box)) {
            // The box stays where it rose to, and comes back down with the belt.
            box->SetScale({1, 1});
            box->SetDisableState(ItemDisableType::None);
            return Finish(name, &send);
        }
        Log::MessageFormat(this, "Item {0} successfully sent to HomeAreaMain!", name, Colors::lightGreen);
        ZentBeaconWrapper::SendOnceEvent({SubCategories::PACKING, Stats::ANY_ITEM_SENT_TO_HOME});
        Finish(name, &send);
    });
}

// Both early refusals come before the box is changed, so it can stay on the spot as it was.
bool SendingStationController::StoreInHome(ItemDraggable& box) {
    SavableItem* savable = box.GetSavableItem();
    if (!savable) {
        LogError("The gift box cannot be saved, so it stays: " + box.Name(), this);
        return false;
    }
    const std::string home = EnumName(SceneNames::HomeAreaMain);
    // The home's starting items come first, so that its first visit does not find a list of one gift and keep it.
    if (!SceneSavableItemsData::Load(home)) DefaultItemsLoader::TryCopyDefaultData(home);
    // Loaded a second time to see whether the default items really produced a list.
    if (!SceneSavableItemsData::Load(home)) {
        LogError("The home has no list of items to take the gift, so it stays: " + box.Name(), this);
        return false;
    }
    // The y corners are swapped because Range gets the lower bound first: x falls between 18 and
    // 24, y between -10 and -8.5.
    const Vec3 at{Random::Range(HOME_SPAWN_FROM.x, HOME_SPAWN_TO.x), Random::Range(HOME_SPAWN_TO.y, HOME_SPAWN_FROM.y),
                  0};
    box.GetOrderController().ResetOrder(box);
    box.SetDisableState(ItemDisableType::DisableBoth);
    try {
        SavableItemLoader::SaveItemToOtherScene(SceneNames::HomeAreaMain, at, savable);
    } catch (const std::exception& error) {
        // The save may have failed halfway, so the box is made active and put into the container
        // again where it stands. The caller restores its scale and enables it.
        box.SetActiveState(true);
        container->AddItem(box, box.Position());
        LogError(fmt::format("The gift could not be stored in the home, so it stays: {}", error.what()), this);
        return false;
    }
    // Reached only after the save has returned, so a box whose save threw keeps its entry in the
    // list here.
    SavableItemLoader::RemoveItemFromList(savable);
    return true;
}

void SendingStationController::Finish(const std::string& boxName, const SendData* send) {
    const float wait = sendingScreen->GetSendFinishDuration();
    if (send && send->shakeEffect) {
        send->shakeEffect->SetShakeDuration(wait);
        send->shakeEffect->PlayShakeEffect();
    }
    // The wait equals the length of the screen's end clip, and the shake lasts as long. The name
    // is copied into the callback, and send is read only before the wait, since it may point to
    // data that is gone afterwards.
    CallLater(this, wait, [this, boxName] {
        Release();
        Log::MessageFormat(this, "Sending sequence finished for item: {0}", boxName);
    });
}

void SendingStationController::Release() {
    // Cleared first, because SetPlacementBlock and IsSendingSpotAvailable both refuse while it is
    // set, and the drop-off at the end depends on them.
    sendingInProgress = false;
    sendingScreen->ShowIdleStatus();
    container->GetItemsParent()->SetPosition(initialPlacementPos);
    SetPlacementBlock(false);
    // A box that could not be sent is still on the spot, so the screen goes from idle straight to
    // ready and the player can try again.
    if (GetPackedItem()) sendingScreen->ShowReadyStatus();
    // A gift that waited on the packing spot meanwhile comes over now.
    giftPackingController->StartDropOffSequenceIfCan();
}

void SendingStationController::PulseTube(PulsateOnceEffect& tube, float duration) {
    // The effect's own run is stopped so that two animations do not scale the same entity.
    tube.StopEffect();
    const float third = duration / 3;
    const Ref<PulsateOnceEffect> effect = &tube;
    Entity& target = tube.GetEntity();
    tubePulse.Cancel();
    // Three equal steps: with 0.6 in all, 0.2 each to shrink to 0.9, swell to 1.15 and settle at
    // 1. Every step stores its tween in tubePulse, so the Cancel above reaches whichever one is
    // running, and tests the Ref because the tube may vanish in between.
    tubePulse =
        Tween::Scale(target, Vec3(pulsateMinScale, pulsateMinScale, 1), third).OnComplete([this, effect, third] {
            if (!effect) return;
            tubePulse = Tween::Scale(effect->GetEntity(), Vec3(pulsateMaxScale, pulsateMaxScale, 1), third)
                            .OnComplete([this, effect, third] {
                                if (effect) tubePulse = Tween::Scale(effect->GetEntity(), Vec3(1), third);
                            });
        });
}

}  // namespace rozized
