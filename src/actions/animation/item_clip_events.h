#pragma once

#include "avatar/events/event_action_base.h"
#include "platform/scene/component.h"

namespace rozized {

/// Answers the named events of an avatar's clips that drive what its items do (docs/avatars.md lists them): eating
/// up, forming dough, cutting and unwrapping, pouring, taking a dispensed thing, the items' own animations, and the
/// styling items' work on the avatar. It sits beside the avatar's AnimationEventsController, which raises the events
/// that it does not answer itself.
class ItemClipEvents : public engine::Component {
public:
    static void Describe(engine::Type<ItemClipEvents>& type);

private:
    void OnCreate() override;
    void OnClipEvent(const std::string& eventName, AnimationData& data);

    engine::Ref<AnimationEventsController> events;
};

/// Takes one of the things that the held item dispenses into the left hand.
class EventSpawnItemLeft : public EventActionBase {
public:
    using EventActionBase::EventActionBase;
    void Execute(AnimationData& data) override;
};

/// Cuts or replaces the held item, and goes on with the result.
class EventReplaceItem : public EventActionBase {
public:
    using EventActionBase::EventActionBase;
    void Execute(AnimationData& data) override;
};

/// Pours the held item's ingredient into the item in the other hand.
class EventPourLiquid : public EventActionBase {
public:
    using EventActionBase::EventActionBase;
    void Execute(AnimationData& data) override;
};

/// Has the held items play their own animations.
class EventPlayItemAnimation : public EventActionBase {
public:
    using EventActionBase::EventActionBase;
    void Execute(AnimationData& data) override;
    void OnAnimationOver(AnimationData& data) override;
};

}  // namespace rozized
