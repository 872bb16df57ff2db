/*
 * Declares the reach of a single arm, which lasts from StartAction until StopAction with the same
 * item.
 */
#pragma once

#include "items/avatars/animation_data.h"
#include "items/model/action_base.h"

namespace engine {
class BoneHandle;
}

namespace rozized {

class IHandsAnimations;
class ItemsContainer;

/// Has an empty hand reach for an item that is dragged near it.
class SeekItemController : public ActionBase {
public:
    static void Describe(engine::Type<SeekItemController>& type);

    bool CanInteractWith(ItemBase& other) override;
    void StartAction(ItemBase& other) override;
    void StopAction(ItemBase& other) override;

    void SetFollowBoneMode();
    // Also true for an item carried with both hands, even if its animation was not started.
    bool IsReaching() const { return item; }

private:
    void OnUpdate() override;
    bool StandsIn(const ItemBase& other) const;
    void TryPlayCustomSeekAnimation(const ItemBase& other, AnimationData& animation);
    engine::Routine StopUnlessCaught(engine::Ref<AnimationData> animation);

    engine::Ref<engine::BoneHandle> handle;
    engine::Ref<ItemsContainer> itemsContainer;
    engine::Ref<IHandsAnimations> animationController;
    bool allowPet = false;

    // Null when nothing is reached for; StopAction ignores any other item.
    engine::Ref<ItemBase> item;
    engine::Ref<AnimationData> itemAnimation;
    // In the handle's local space, and meaningful only once a reach has left Follow mode.
    engine::Vec3 restPosition{0};
};

}  // namespace rozized
