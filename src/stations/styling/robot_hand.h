#pragma once

#include "platform/engine.h"

namespace engine {
class SpriteRenderer;
}

namespace rozized {

class ClickActionStateChanger;
class DidiZazodeRobotController;
class ItemBase;
class PlacementRobotHand;

enum class RudoRobotHandType { LeftHand, RightHand };

/// One hand of a styling robot: tells the robot what it has been given, and throws it out again.
class RudoRobotHand : public engine::Component {
public:
    /// A thrown item is aimed this far below the hand.
    static constexpr float DROP_OFFSET_Y = 7;

    static void Describe(engine::Type<RudoRobotHand>& type);

    RudoRobotHandType Hand() const { return hand; }
    PlacementRobotHand& HandPlacement() const { return *handPlacement; }
    /// Null when the hand is empty.
    ItemBase* GetCurrentItem() const;
    bool HoldsItem() const { return GetCurrentItem() != nullptr; }
    void RemoveCurrentItem(float xOffset);

    /// The new item, or null when the hand was emptied.
    engine::Event<RudoRobotHandType, ItemBase*> OnItemChanged;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnItemPlaced(ItemBase& item);
    void OnItemRemoved(ItemBase& item);

    RudoRobotHandType hand = RudoRobotHandType::LeftHand;
    engine::Ref<PlacementRobotHand> handPlacement;
    engine::Ref<DidiZazodeRobotController> robotController;
};

/// Scrolls the stripes of a barber pole while its switch is on.
class BarberPoleController : public engine::Component {
public:
    static void Describe(engine::Type<BarberPoleController>& type);

    void StartSpin() { isSpinning = true; }
    void StopSpin() { isSpinning = false; }
    bool IsSpinning() const { return isSpinning; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnStateChanged(int state, bool playerClicked);

    engine::Ref<ClickActionStateChanger> stateChanger;
    engine::Ref<engine::SpriteRenderer> stripeRenderer1;
    engine::Ref<engine::SpriteRenderer> stripeRenderer2;
    float spinSpeed = 1;
    float resetPositionY = -1;
    float offsetY = 1;
    bool isSpinning = false;
};

}  // namespace rozized
