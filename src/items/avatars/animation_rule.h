#pragma once

#include "platform/engine.h"

// The three kinds of rule that a definition lists. The settings are in animation_settings.h, the conditions and
// actions in actions/animation/.
namespace rozized {

class AnimationData;
class ItemBase;
class SavableAvatar;

/// Decides whether an animation is offered for a held item.
class AnimationConditionBase : public engine::Asset {
public:
    virtual bool IsAvailable(const std::vector<ItemBase*>& /*heldItems*/, ItemBase& /*currentItem*/) const {
        return true;
    }
};

/// Runs when an animation starts or has stopped.
class AnimationActionBase : public engine::Asset {
public:
    /// `currentItem` is the item that the animation is bound to for this avatar, or null.
    virtual void ExecuteAction(ItemBase* /*currentItem*/, SavableAvatar&, AnimationData&) const {}
};

/// A marker, recognised by its class.
class AnimationSettingBase : public engine::Asset {};

}  // namespace rozized
