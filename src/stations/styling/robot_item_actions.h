#pragma once

#include "items/model/action_base.h"

// What the styling robots take into their hands.
namespace rozized {

class ActionDressUpItemColorProvide;
class AnimationsController;
class ColorPalette;
class DidiZazodeRobotController;
class DragActionPlayParticles;
class RudoRobotHand;

enum class DidiZazodeRobotItemType { AcceptableItem, Spray };
enum class RudoRobotType { Hairstyle, Barber };

/// A tool or a colour spray that a robot can work with.
class ActionDidiZazodeRobotItemProvide : public PassiveAction {
public:
    static void Describe(engine::Type<ActionDidiZazodeRobotItemProvide>& type);

    bool IsAcceptableItem() const { return itemType == DidiZazodeRobotItemType::AcceptableItem; }
    bool IsSpray() const { return itemType == DidiZazodeRobotItemType::Spray; }
    /// Null for anything but a spray.
    ColorPalette* GetSprayColorPalette() const;

    // While the robot works.
    void PlayDragAnimation();
    void StopDragAnimation();
    void StartSpray();
    void StopSpray();

private:
    DidiZazodeRobotItemType itemType = DidiZazodeRobotItemType::AcceptableItem;
    engine::Ref<AnimationsController> animationsController;
    std::string dragAnim;
    bool isScissors = false;
    engine::Ref<ActionDressUpItemColorProvide> dressUpItemColorProvide;
    engine::Ref<DragActionPlayParticles> dragActionPlayParticles;
};

/// A card that teaches a robot a style.
class ActionRudoRobotCardProvide : public PassiveAction {
public:
    static void Describe(engine::Type<ActionRudoRobotCardProvide>& type);

    bool CanInteractWith(ItemBase& item) override;
    RudoRobotType RobotType() const { return rudoRobotType; }
    const std::string& HairstyleName() const { return hairstyleName; }

private:
    RudoRobotType rudoRobotType = RudoRobotType::Hairstyle;
    std::string hairstyleName;
};

/// Puts a dropped card into a free hand of the robot; with both full, the left one lets go.
class ActionRudoRobotCardReceive : public ActionBase {
public:
    static void Describe(engine::Type<ActionRudoRobotCardReceive>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase&) override {}

private:
    engine::Ref<DidiZazodeRobotController> robotController;
    engine::Ref<RudoRobotHand> placementRobotHandLeft;
    engine::Ref<RudoRobotHand> placementRobotHandRight;
};

}  // namespace rozized
