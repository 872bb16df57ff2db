/*
 * Lets items work with a styling robot. One action gives a held tool its animation, sound or spray
 * and offers the spray's palette. The two card actions form a pair: each accepts an item that has
 * the other, and the receiving side then picks a hand and starts the card's interaction with that
 * hand's placement.
 */
#include "stations/styling/robot_item_actions.h"

#include "actions/drag/drag_actions.h"
#include "actions/styling/dress_up_actions.h"
#include "foundation/animation/animations_controller.h"
#include "foundation/sound/sound_manager.h"
#include "items/placement/placement_base.h"
#include "stations/styling/placement_robot_hand.h"
#include "stations/styling/robot_controller.h"
#include "stations/styling/robot_hand.h"

namespace rozized {

ENGINE_REGISTER(ActionDidiZazodeRobotItemProvide);

void ActionDidiZazodeRobotItemProvide::Describe(engine::Type<ActionDidiZazodeRobotItemProvide>& type) {
    using Self = ActionDidiZazodeRobotItemProvide;
    using engine::Wiring;
    type.Base<PassiveAction>();
    type.Field("itemType", &Self::itemType);
    type.Field("animationsController", &Self::animationsController).Wire(Wiring::Nearby);
    type.Field("dragAnim", &Self::dragAnim);
    type.Field("isScissors", &Self::isScissors);
    type.Field("dressUpItemColorProvide", &Self::dressUpItemColorProvide).Wire(Wiring::Nearby);
    type.Field("dragActionPlayParticles", &Self::dragActionPlayParticles).Wire(Wiring::Nearby);
    type.Method("StartSpray", &Self::StartSpray);
    type.Method("StopSpray", &Self::StopSpray);
}

// Returns the first palette of a spray, or null for other tools and for a spray without colours,
// so callers must check.
ColorPalette* ActionDidiZazodeRobotItemProvide::GetSprayColorPalette() const {
    if (!IsSpray() || !dressUpItemColorProvide || dressUpItemColorProvide->ColorPalettes().empty()) return nullptr;
    return dressUpItemColorProvide->ColorPalettes().front();
}

// A spray uses particles alone and skips the animation and sound below.
void ActionDidiZazodeRobotItemProvide::PlayDragAnimation() {
    if (IsSpray()) return StartSpray();
    if (animationsController && !dragAnim.empty()) {
        // Leaving here when the animation already plays keeps repeated calls from restarting the
        // loop or the scissors sound.
        if (animationsController->GetAnimationName() == dragAnim) return;
        animationsController->SetAnimation(dragAnim).SetLoop();
    }
    if (isScissors) SoundManager::PlaySoundSpatial(AudioClipName::SFX_Scissors, GetEntity());
}

// Mirrors the spray branch of PlayDragAnimation; for other tools the animation is cleared,
// whichever one is playing.
void ActionDidiZazodeRobotItemProvide::StopDragAnimation() {
    if (IsSpray()) return StopSpray();
    if (animationsController) animationsController->SetEmptyAnimation();
}

void ActionDidiZazodeRobotItemProvide::StartSpray() { dragActionPlayParticles->PlayParticles(); }

void ActionDidiZazodeRobotItemProvide::StopSpray() { dragActionPlayParticles->StopParticles(); }

ENGINE_REGISTER(ActionRudoRobotCardProvide);

void ActionRudoRobotCardProvide::Describe(engine::Type<ActionRudoRobotCardProvide>& type) {
    type.Base<PassiveAction>();
    type.Field("rudoRobotType", &ActionRudoRobotCardProvide::rudoRobotType);
    type.Field("hairstyleName", &ActionRudoRobotCardProvide::hairstyleName).Required();
}

// The card must have a current state controller before the other item is even looked at.
bool ActionRudoRobotCardProvide::CanInteractWith(ItemBase& item) {
    if (selfItem->CurrentStateController()) return item.HasActionOfType<ActionRudoRobotCardReceive>();
    engine::LogInfo("ActionRudoRobotCardProvide cannot interact with this item");
    return false;
}

ENGINE_REGISTER(ActionRudoRobotCardReceive);

void ActionRudoRobotCardReceive::Describe(engine::Type<ActionRudoRobotCardReceive>& type) {
    using Self = ActionRudoRobotCardReceive;
    type.Base<ActionBase>();
    type.Field("robotController", &Self::robotController).Wire(engine::Wiring::Nearby).Required();
    type.Field("placementRobotHandLeft", &Self::placementRobotHandLeft).Required();
    type.Field("placementRobotHandRight", &Self::placementRobotHandRight).Required();
}

// Refuses cards while the robot's input is locked, so a hand is not emptied or filled at that
// time.
bool ActionRudoRobotCardReceive::CanInteractWith(ItemBase& item) {
    return item.HasActionOfType<ActionRudoRobotCardProvide>() && !robotController->IsInputLocked();
}

// Prefers the left hand and takes the right only if the left is full and the right is free. With
// both full, the left is chosen again and its item is thrown out first.
void ActionRudoRobotCardReceive::StartAction(ItemBase& item) {
    const bool usesRight = placementRobotHandLeft->HoldsItem() && !placementRobotHandRight->HoldsItem();
    RudoRobotHand& hand = usesRight ? *placementRobotHandRight : *placementRobotHandLeft;
    // The hand is emptied before the card comes in, because GetCurrentItem looks at the
    // container's first item. An offset of 0 aims the old item straight down.
    if (hand.HoldsItem()) hand.RemoveCurrentItem(0);
    item.StartInteractionFromOutside(hand.HandPlacement());
}

}  // namespace rozized
