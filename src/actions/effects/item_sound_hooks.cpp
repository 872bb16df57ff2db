// Components with which content gives an object its sounds, each on an event of a component nearby.

#include "actions/tap/click_action_state_changer.h"
#include "foundation/sound/sound_manager.h"
#include "items/drag/drag_controller.h"
#include "items/model/click_handler.h"
#include "items/model/items_container.h"

namespace rozized {

/// Sounds after a tap reaction has run.
class SoundOnClickActionBase : public engine::Component {
public:
    static void Describe(engine::Type<SoundOnClickActionBase>& type) {
        type.Field("audioClipName", &SoundOnClickActionBase::audioClipName).Required();
        type.Shorthand("audioClipName");
        type.Field("clickActionBase", &SoundOnClickActionBase::clickActionBase)
            .Wire(engine::Wiring::Children)
            .Required();
    }

private:
    void OnStart() override {
        // The position is read when the event comes, not on start, so the sound begins where the
        // object is at that time.
        clickActionBase->OnHandleClick.Add(this, [this] { SoundManager::PlaySoundSpatial(audioClipName, Position()); });
    }

    AudioClipName audioClipName = AudioClipName::None;
    engine::Ref<ClickActionBase> clickActionBase;
};

ENGINE_REGISTER(SoundOnClickActionBase);

/// Sounds on every tap.
class SoundOnClickHandler : public engine::Component {
public:
    static void Describe(engine::Type<SoundOnClickHandler>& type) {
        type.Field("audioClipName", &SoundOnClickHandler::audioClipName).Required();
        type.Shorthand("audioClipName");
        type.Field("clickHandler", &SoundOnClickHandler::clickHandler).Wire(engine::Wiring::Children).Required();
    }

private:
    void OnStart() override {
        // Listens to the handler and not to a reaction, so it needs no `ClickActionBase` on the
        // object.
        clickHandler->OnClick.Add(this, [this] { SoundManager::PlaySoundSpatial(audioClipName, Position()); });
    }

    AudioClipName audioClipName = AudioClipName::None;
    engine::Ref<ClickHandler> clickHandler;
};

ENGINE_REGISTER(SoundOnClickHandler);

/// Sounds when an item is put into a container.
class SoundOnContainerPlacement : public engine::Component {
public:
    static void Describe(engine::Type<SoundOnContainerPlacement>& type) {
        type.Field("audioClipName", &SoundOnContainerPlacement::audioClipName).Required();
        type.Shorthand("audioClipName");
        type.Field("container", &SoundOnContainerPlacement::container).Wire(engine::Wiring::Nearby).Required();
    }

private:
    void OnStart() override {
        // Passes the entity, where the tap sounds above pass a position, so the sound is tied to
        // the object and not to a spot.
        container->OnItemPlaced.Add(this, [this] { SoundManager::PlaySoundSpatial(audioClipName, GetEntity()); });
    }

    AudioClipName audioClipName = AudioClipName::None;
    engine::Ref<ItemsContainer> container;
};

ENGINE_REGISTER(SoundOnContainerPlacement);

namespace {

/// A loop follows the object and ends with it; a single sound stays where it began. Gives the sound's id.
std::string PlayAt(engine::Entity& entity, AudioClipName name, bool loop) {
    // The id is what a caller later hands to `StopSound`. It matters most for a loop, which has no
    // end of its own while the object lives.
    if (loop) return SoundManager::PlaySoundSpatial(name, entity).SetLoop().Id();
    return SoundManager::PlaySoundSpatial(name, entity.Position()).Id();
}

}  // namespace

/// Sounds while an item is dragged, or when it is let go.
class SoundDraggableItem : public engine::Component {
public:
    // `WhileDragging` sounds start with the drag and are stopped with it. `OnDragFinish` sounds
    // start as the drag stops, and no id is kept for them.
    enum class ActivateTime { OnDragFinish, WhileDragging };

    struct ActivateSounds {
        static void Describe(engine::Type<ActivateSounds>& type) {
            type.Field("AudioClipName", &ActivateSounds::audioClipName).Required();
            type.Shorthand("AudioClipName");
            type.Field("ActivateTime", &ActivateSounds::activateTime);
            type.Field("Loop", &ActivateSounds::loop);
        }

        AudioClipName audioClipName = AudioClipName::None;
        ActivateTime activateTime = ActivateTime::OnDragFinish;
        // Read for `WhileDragging` only; a sound at the end of a drag is played once, whatever
        // this says.
        bool loop = false;
        // Written by `OnDragStart` and read by `OnDragStop`. It is not a described field, as it
        // has a meaning only while the object runs.
        std::string currentAudioSourceID;
    };

    static void Describe(engine::Type<SoundDraggableItem>& type) {
        type.Field("activateSounds", &SoundDraggableItem::activateSounds);
        type.Shorthand("activateSounds");
        type.Field("dragController", &SoundDraggableItem::dragController).Wire(engine::Wiring::Self).Required();
    }

private:
    void OnStart() override {
        dragController->OnDraggingStarted.Add(this, &SoundDraggableItem::OnDragStart);
        dragController->OnDraggingStopped.Add(this, &SoundDraggableItem::OnDragStop);
    }

    void OnDragStart() {
        // Taken by reference, since the id is written back into the entry: on a copy it would be
        // lost, and `OnDragStop` could not end the loop.
        for (ActivateSounds& sound : activateSounds) {
            if (sound.activateTime == ActivateTime::WhileDragging)
                sound.currentAudioSourceID = PlayAt(GetEntity(), sound.audioClipName, sound.loop);
        }
    }

    void OnDragStop() {
        for (const ActivateSounds& sound : activateSounds) {
            if (sound.activateTime == ActivateTime::WhileDragging) {
                // Done for single sounds too, so one that is longer than the drag is cut off. The
                // id stays in the entry until the next drag overwrites it.
                SoundManager::StopSound(sound.currentAudioSourceID);
            } else {
                SoundManager::PlaySoundSpatial(sound.audioClipName, Position());
            }
        }
    }

    std::vector<ActivateSounds> activateSounds;
    engine::Ref<DragControllerBase> dragController;
};

ENGINE_REGISTER(SoundDraggableItem);

/// Sounds that belong to the states of a state changer. A state that the player did not choose starts only its loops.
class SoundOnStateChange : public engine::Component {
public:
    struct AudioClipState {
        static void Describe(engine::Type<AudioClipState>& type) {
            type.Field("AudioClipName", &AudioClipState::audioClipName).Required();
            type.Field("State", &AudioClipState::state);
            type.Field("Loop", &AudioClipState::loop);
            type.Field("NonSpatial", &AudioClipState::nonSpatial);
        }

        AudioClipName audioClipName = AudioClipName::None;
        int state = 0;
        bool loop = false;
        bool nonSpatial = false;
        // Empty while another state holds. Once a sound has started, this keeps its id until the
        // state is left, even if a single sound has long ended.
        std::string currentAudioSourceID;
    };

    static void Describe(engine::Type<SoundOnStateChange>& type) {
        type.Field("states", &SoundOnStateChange::states);
        type.Shorthand("states");
        type.Field("clickActionStateChanger", &SoundOnStateChange::clickActionStateChanger)
            .Wire(engine::Wiring::Self)
            .Required();
    }

private:
    void OnStart() override {
        clickActionStateChanger->OnClickStateChanged.Add(this, &SoundOnStateChange::OnStateChange);
        // Starts the loops of the state that already holds. Passing false keeps its single sounds
        // silent, so an object does not sound as if it had just been tapped.
        OnStateChange(clickActionStateChanger->CurrentState(), false);
    }

    // Goes through all entries on each change, and several may share a state. With a loop and a
    // single sound on state 1, a player's change from 0 to 1 starts both, and any other change to
    // 1 starts the loop alone. Entries are taken in list order, so a new sound can start before an
    // old one is stopped.
    void OnStateChange(int state, bool playerClicked) {
        for (AudioClipState& sound : states) {
            std::string& id = sound.currentAudioSourceID;
            if (sound.state != state) {
                // Clearing the id lets the sound start again when its state comes back. While the
                // state stays the same the id remains, and the check below then keeps a second
                // copy from starting.
                SoundManager::StopSound(std::exchange(id, {}));
            } else if (id.empty() && (playerClicked || sound.loop)) {
                // `PlayAt` gives each sound a place, so one without a place is started here
                // directly, with the same loop setting.
                id = sound.nonSpatial ? SoundManager::PlaySound(sound.audioClipName).SetLoop(sound.loop).Id()
                                      : PlayAt(GetEntity(), sound.audioClipName, sound.loop);
            }
        }
    }

    std::vector<AudioClipState> states;
    engine::Ref<ClickActionStateChanger> clickActionStateChanger;
};

ENGINE_REGISTER(SoundOnStateChange);

}  // namespace rozized
