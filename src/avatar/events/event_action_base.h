#pragma once

#include "items/avatars/animation_data.h"

namespace rozized {

class AnimationEventsController;
class AvatarItemsController;

/// What one of the larger clip events does for one avatar. It lives as long as the avatar, so it may keep state.
class EventActionBase : public engine::Object {
public:
    explicit EventActionBase(AnimationEventsController& events) : events(events) {}

    virtual void Execute(AnimationData& data) = 0;
    /// See AnimationEventsController::CallWhenOver.
    virtual void OnAnimationOver(AnimationData&) {}

protected:
    ItemBase& AvatarItem() const;
    std::string AvatarId() const;
    AvatarItemsController& Hands() const;
    /// The item bound to the definition, else the one in its hand.
    ItemBase* GetItemBase(const AnimationData& data) const;
    /// The held item whose animations the picker shows, else as GetItemBase.
    ItemBase* GetSelectedItem(const AnimationData& data) const;
    ItemBase* GetItemBaseFromOtherHand(const ItemBase* currentItem) const;

    AnimationEventsController& events;
};

}  // namespace rozized
