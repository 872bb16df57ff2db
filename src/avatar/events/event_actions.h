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

/// Destroys what EventSpawnItemLeft has made.
class EventDestroySpawnedItem : public EventActionBase {
public:
    using EventActionBase::EventActionBase;
    void Execute(AnimationData& data) override;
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

}  // namespace rozized
