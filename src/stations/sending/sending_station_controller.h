/*
 * Declares the station that accepts packed gifts through the ISendingSpot interface and sends them
 * on a click. The packing side asks whether the spot is available, blocks it and places a gift;
 * from then on the private steps run from Send to Release. All of them share sendingInProgress,
 * which decides whether the spot may be opened or used.
 */
#pragma once

#include "platform/engine.h"
#include "stations/packing/gift_packing_controller.h"
#include "stations/packing/packing_paper_data_so.h"

namespace rozized {

class ClickHandler;
class ConveyorController;
class ItemBase;
class ItemDraggable;
class ItemsContainer;
class PlacementBase;
class PulsateOnceEffect;
class SendingScreenController;
class ShakeEffect;

/// Sends the gift box on its spot to the home: along the belt, up the tube, and into the home's saved items.
class SendingStationController : public engine::Component, public ISendingSpot {
public:
    // One entry for each box size, tying it to the tube it leaves through. A size without an entry
    // cannot be sent, and the box is given back.
    struct SendData {
        static void Describe(engine::Type<SendData>& type);

        PackingPaperDataSO::Size Size = PackingPaperDataSO::Size::Small;
        // Only its x is read, to measure how far the belt has to run.
        engine::Ref<engine::Entity> Pos;
        engine::Ref<ShakeEffect> shakeEffect;
        engine::Ref<PulsateOnceEffect> pulsateEffect;
    };

    /// Where in the home a gift arrives, between these corners.
    static constexpr engine::Vec3 HOME_SPAWN_FROM{18, -8.5f, 0};
    static constexpr engine::Vec3 HOME_SPAWN_TO{24, -10, 0};

    static void Describe(engine::Type<SendingStationController>& type);

    void PlaceGift(ItemDraggable& gift) override;
    bool IsSendingSpotAvailable() const override;
    void SetPlacementBlock(bool block) override;
    void PrepareSpotForGift() { SetPlacementBlock(true); }
    // Has no effect during a sending, when opening the spot is refused.
    void OnRobotDropOffAnimationFinish() { SetPlacementBlock(false); }
    bool IsSending() const { return sendingInProgress; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnItemPlaced(ItemBase& item);
    void OnItemRemoved(ItemBase& item);
    void OnSendClicked();
    ItemDraggable* GetPackedItem() const;
    void Send(ItemDraggable& box);
    void PrepareBox(ItemDraggable& box);
    void ArriveAtTube(engine::Ref<ItemDraggable> box, const SendData& send);
    /// False, and logged, when the home cannot take the box.
    bool StoreInHome(ItemDraggable& box);
    // The name is used only for the log, and send may be null, which skips the shake.
    void Finish(const std::string& boxName, const SendData* send);
    void Release();
    void PulseTube(PulsateOnceEffect& tube, float duration);

    engine::Ref<ConveyorController> conveyorController;
    engine::Ref<PlacementBase> sendingPlacement;
    engine::Ref<ItemsContainer> container;
    engine::Ref<ClickHandler> sendButtonClickHandler;
    std::vector<SendData> sendPositions;
    float flyDuration = 0.6f;
    float flyHeight = 6;
    engine::Vec3 flyItemTargetScale{0.3f, 0.3f, 1};
    engine::Ease flyCurve = engine::Ease::InQuad;
    float pulsateDuration = 0.6f;
    float pulsateMinScale = 0.9f;
    float pulsateMaxScale = 1.15f;
    engine::Ref<GiftPackingController> giftPackingController;
    engine::Ref<SendingScreenController> sendingScreen;

    // True from Send until Release, thus also during the wait after the box has been stored.
    bool sendingInProgress = false;
    // Id of the running belt loop, cleared when the box reaches the tube.
    std::string conveyorSoundId;
    engine::Vec3 initialPlacementPos{0};
    // The step of the tube's pulse now running, kept so that a new pulse can cancel it.
    engine::Tween tubePulse;
};

}  // namespace rozized
