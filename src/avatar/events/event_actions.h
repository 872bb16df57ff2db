#pragma once

#include "avatar/events/event_action_base.h"

namespace rozized {

/// Throws the held item the way the avatar faces, or just lets it fall.
class EventThrowItem : public EventActionBase {
public:
    using EventActionBase::EventActionBase;
    void Execute(AnimationData& data) override;
};

/// Puts the definition's props into the hands, and hides what they hold, until it is over or the game is saved.
class EventSpawnLinkedItems : public EventActionBase {
public:
    using EventActionBase::EventActionBase;
    void Execute(AnimationData& data) override;
    void OnAnimationOver(AnimationData&) override { CleanUp(); }

private:
    void CleanUp();

    std::vector<engine::Ref<ItemBase>> spawnedItems;
    std::vector<engine::Ref<ItemBase>> disabledItems;
};

/// Takes one of the things that the held item dispenses into the left hand.
class EventSpawnItemLeft : public EventActionBase {
public:
    using EventActionBase::EventActionBase;
    void Execute(AnimationData& data) override;
};

/// Destroys what EventSpawnItemLeft has made.
class EventDestroySpawnedItem : public EventActionBase {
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

/// Changes the draw order of parts and hands by one of the definition's lists; as an event, by the first.
class EventHandleLayerChange : public EventActionBase {
public:
    using EventActionBase::EventActionBase;
    void Execute(AnimationData& data) override { HandleLayerChangeEvent(data, 0); }
    void HandleLayerChangeEvent(const AnimationData& data, std::size_t index);
};

/// Plays the instrument's music until the animation is over or the avatar is gone.
class EventStartPlayingMusicInstrument : public EventActionBase {
public:
    using EventActionBase::EventActionBase;
    void Execute(AnimationData& data) override;
    void OnAnimationOver(AnimationData&) override { StopMusic(); }

private:
    void StopMusic();
};

class EventStopPlayingMusicInstrument : public EventActionBase {
public:
    using EventActionBase::EventActionBase;
    void Execute(AnimationData& data) override;
};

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
