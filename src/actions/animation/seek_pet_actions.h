#pragma once

#include "avatar/hands/held_items.h"
#include "items/model/action_base.h"

namespace engine {
class Puppet;
}

namespace rozized {

class AnimationController;
class AnimationData;
struct PlacementReactionData;

/// Makes avatars reach for a pet that is carried near them, and keeps the pet's own clips in step with theirs.
class ActionSeekPet : public ActionBase, public IHeldPet {
public:
    static void Describe(engine::Type<ActionSeekPet>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase& item) override;

    // These do nothing for a pet without a skeleton.
    void PlayIdleAnimation() override { Loop(animIdle); }
    void GettingPetted() override { Loop(animGettingPetted); }
    void PlayHoldAnimation() override { Loop(animHoldIdle); }

private:
    void OnCreate() override;
    void OnPlaced(const PlacementReactionData& data);
    void Loop(const std::string& clip);

    /// How the avatar holds it.
    engine::Ref<AnimationData> animationData;
    engine::Ref<engine::Puppet> skeletonAnimation;
    std::string animGettingPetted = "petted";
    std::string animIdle = "idle";
    std::string animHoldStart = "hold_start";
    std::string animHoldIdle = "hold_idle";
};

class ActionSeekPetReceiver : public PassiveAction {
public:
    static void Describe(engine::Type<ActionSeekPetReceiver>& type);

    /// Only for a pet on the side that the avatar faces. The avatar puts down what it holds.
    void TryStartSeekAnimation(ItemBase& pet);
    void TryStopSeekAnimation();

private:
    engine::Routine StopUnlessCaught();

    engine::Ref<AnimationController> animationController;
    /// The reach.
    engine::Ref<AnimationData> animationData;
    engine::Ref<ItemBase> followingItem;
};

}  // namespace rozized
