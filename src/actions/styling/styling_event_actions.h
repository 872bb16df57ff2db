#pragma once

#include "avatar/events/event_action_base.h"

// The clip events of styling items, which ItemClipEvents answers.
namespace rozized {

/// Uses the held accessory, brush or shaving brush on the avatar itself.
class EventAddDressUpItem : public EventActionBase {
public:
    using EventActionBase::EventActionBase;
    void Execute(AnimationData& data) override;
};

/// Takes off what the held item wipes away.
class EventRemoveDressUpItem : public EventActionBase {
public:
    using EventActionBase::EventActionBase;
    void Execute(AnimationData& data) override;
};

/// Dyes the avatar with the held item.
class EventApplyColor : public EventActionBase {
public:
    using EventActionBase::EventActionBase;
    void Execute(AnimationData& data) override;
};

/// Dips the held make-up brush into the held palette.
class EventSetBrushColor : public EventActionBase {
public:
    using EventActionBase::EventActionBase;
    void Execute(AnimationData& data) override;
};

}  // namespace rozized
