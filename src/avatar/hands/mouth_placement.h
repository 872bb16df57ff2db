#pragma once

#include "items/avatars/animation_data.h"
#include "items/placement/placement_base.h"

namespace rozized {

class IHandsAnimations;
class AvatarItemsController;
class HandPlacement;

/// Takes food and drink, and passes it to a hand from which the avatar has it at once.
class MouthPlacement : public PlacementBase {
public:
    static void Describe(engine::Type<MouthPlacement>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    engine::Vec2 GetPlacePos(ItemDraggable& item) override;

    /// The first of the item's animations with which it is eaten or drunk, or null.
    static AnimationData* GetAvailableAnimation(ItemBase& item, const AvatarItemsController& hands);

private:
    engine::Ref<IHandsAnimations> animationController;
    engine::Ref<HandPlacement> handPlacement;
};

}  // namespace rozized
