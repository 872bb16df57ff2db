/*
 * Declares the two sides of each contact between an item and an avatar. The classes built on
 * ActionBase get StartAction and StopAction when a contact begins and ends; those built on
 * PassiveAction are found by type and called or read by their partner. A new effect of this kind
 * needs both halves, because CanInteractWith refuses an item that lacks the other one.
 */
#pragma once

#include "items/avatars/animation_name.h"
#include "items/model/action_base.h"
#include "items/model/item_types.h"

// Items that make an avatar move or sparkle while they touch it.
namespace rozized {

// Declaring the names is enough here, because the classes below hold them through engine::Ref or
// take them by reference. The source file includes the headers it needs to call them.
class AnimationController;
class AnimationData;
class AnimationSet;
class AvatarParticlesController;

class ActionPlayCharacterItemAnimationOnDragReceive : public PassiveAction {
public:
    static void Describe(engine::Type<ActionPlayCharacterItemAnimationOnDragReceive>& type);

    bool CanInteractWith(ItemBase& item) override;
    /// Stops the animation instead when it is playing already.
    void PlayAnimation(AnimationData& data);
    void StopAnimation(AnimationData& data);

private:
    engine::Ref<AnimationController> animationController;
};

class ActionPlayCharacterAnimation : public ActionBase {
public:
    static void Describe(engine::Type<ActionPlayCharacterAnimation>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase& item) override;

private:
    engine::Ref<AnimationData> animationData;
    // The receivers that accepted the animation and have not been stopped yet. StartAction adds to
    // it, and StopAction leaves alone any receiver that is not in it.
    std::vector<engine::Ref<ActionPlayCharacterItemAnimationOnDragReceive>> animated;
};

class ActionPlayCharacterParticle : public PassiveAction {
public:
    static void Describe(engine::Type<ActionPlayCharacterParticle>& type);

    AnimationName ParticleAnimationName() const { return particleAnimationName; }

private:
    AnimationName particleAnimationName = AnimationName::None;
};

class ActionCharacterParticleReceive : public ActionBase {
public:
    static void Describe(engine::Type<ActionCharacterParticleReceive>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase& item) override;

private:
    engine::Ref<AvatarParticlesController> avatarParticlesController;
};

class ActionReceiveAnimationsBase : public PassiveAction {
public:
    void ReceiveAnimation(const std::vector<engine::Ref<AnimationData>>& animations);
};

/// Hands a list of animations to the item that it touches.
class ActionProvideAnimationsBase : public ActionBase {
public:
    static void Describe(engine::Type<ActionProvideAnimationsBase>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    // The list is handed over once, at the start, and nothing is taken back when the contact ends.
    void StopAction(ItemBase&) override {}

private:
    bool allowOnlyByType = false;
    // Ignored unless allowOnlyByType is set.
    std::vector<ItemType> allowTypes;
    std::vector<engine::Ref<AnimationSet>> animationSets;
    // Goes ahead of the animations from the sets in the list that the receiver gets.
    std::vector<engine::Ref<AnimationData>> specificInteractionAnimations;
};

}  // namespace rozized
