#pragma once

#include "avatar/hands/held_items.h"
#include "items/model/action_base.h"

// Clips of an item's own skeleton that the avatar who holds it asks for.
namespace rozized {

class AnimationsController;

/// Loops for as long as the item is in a hand.
class ActionHandPlacementSkeletalAnimation : public PassiveAction, public IHandAnimation {
public:
    static void Describe(engine::Type<ActionHandPlacementSkeletalAnimation>& type);

    void StartAnimation() override;
    void StopAnimation() override;

private:
    engine::Ref<AnimationsController> animationController;
    std::string handAnimation;
};

/// Plays once, on an event of the avatar's animation.
class ActionPlayItemSkeletalAnimation : public PassiveAction {
public:
    static void Describe(engine::Type<ActionPlayItemSkeletalAnimation>& type);

    void PlayItemAnimation();

private:
    engine::Ref<AnimationsController> animController;
    std::string itemAnimation;
};

}  // namespace rozized
