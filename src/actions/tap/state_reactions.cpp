/*
 * Makes saved data, particles and recorded poses follow the OnClickStateChanged event of a state
 * changer. The components subscribe in OnCreate, and LinkObjectsStatesController then sets the
 * stored state in OnStart. A listener has to be subscribed by then to hear of that state. The
 * playerClicked flag separates a tap, which is saved and animated, from a state that is merely
 * set.
 */
#include "actions/tap/click_action_state_changer.h"
#include "foundation/motion/multiple_position_recorder_control.h"
#include "platform/particles/particle_emitter.h"
#include "services/storage/saved_data.h"

// Components that follow a state changer.
namespace rozized {

using namespace engine;

// SaveName is the key in SavedData, so two assets with the same SaveName share one state, and
// renaming it leaves the stored value behind under the old key.
class StateDataLinkSO : public Asset {
public:
    static void Describe(Type<StateDataLinkSO>& type) { type.Field("SaveName", &StateDataLinkSO::SaveName).Required(); }

    std::string SaveName;
};

/// Shares one state among all the objects, in whatever location, that name the same link.
class LinkObjectsStatesController : public Component {
public:
    static void Describe(Type<LinkObjectsStatesController>& type) {
        type.Field("clickActionStateChanger", &LinkObjectsStatesController::changer).Wire(Wiring::Nearby).Required();
        type.Field("stateDataLinkInfo", &LinkObjectsStatesController::link).Required();
        type.Shorthand("stateDataLinkInfo");
    }

private:
    void OnCreate() override {
        changer->OnClickStateChanged.Add(this, [this](int state, bool playerClicked) {
            // Only taps are written. OnStart below passes false, so restoring a state does not
            // save it again. A tap to state 2 stores 2, and an object with the same link that
            // starts later begins in 2.
            if (playerClicked) SavedData::SetInt(link->SaveName, state);
        });
    }
    // The stored value is read just here, so an object that has already started does not pick up a
    // tap made on another.
    void OnStart() override { changer->SetClickState(SavedData::GetInt(link->SaveName), false); }

    Ref<ClickActionStateChanger> changer;
    Ref<StateDataLinkSO> link;
};

// Several entries may share a State and then play together.
struct ParticlesOnState {
    static void Describe(Type<ParticlesOnState>& type) {
        type.Field("State", &ParticlesOnState::State);
        type.Field("Particles", &ParticlesOnState::Particles).Required();
    }

    int State = 0;
    Ref<ParticleEmitter> Particles;
};

/// Runs the particles of the current state, and stops the others.
class ParticlesOnStateChangerController : public Component {
public:
    static void Describe(Type<ParticlesOnStateChangerController>& type) {
        using Self = ParticlesOnStateChangerController;
        type.Field("stateChanger", &Self::stateChanger).Wire(Wiring::Nearby).Required();
        type.Field("particlesOnStates", &Self::particlesOnStates).Required();
    }

private:
    void OnCreate() override {
        stateChanger->OnClickStateChanged.Add(this, [this](int state, bool) {
            for (const ParticlesOnState& entry : particlesOnStates) {
                // Entries are handled in list order, so an emitter listed for both states 1 and 2
                // is played and then stopped again in state 1. A state without an entry stops them
                // all.
                entry.State == state ? entry.Particles->Play() : entry.Particles->Stop();
            }
        });
    }

    Ref<ClickActionStateChanger> stateChanger;
    std::vector<ParticlesOnState> particlesOnStates;
};

/// Keeps a group of objects in their first pose in state 0, and in their second in any other.
class PositionRecorderOnStateChange : public Component {
public:
    static void Describe(Type<PositionRecorderOnStateChange>& type) {
        using Self = PositionRecorderOnStateChange;
        type.Field("clickStateChanger", &Self::clickStateChanger).Wire(Wiring::Nearby).Required();
        type.Field("positionRecorder", &Self::recorder).Wire(Wiring::Nearby).Required();
        type.Field("animDuration", &Self::animDuration);
    }

private:
    void OnCreate() override {
        clickStateChanger->OnClickStateChanged.Add(this, [this](int state, bool playerClicked) {
            // A tap is shown as a movement; a state set by code, such as a restored one, jumps
            // straight to its pose.
            if (playerClicked) {
                state == 0 ? recorder->AnimateToInitial(animDuration) : recorder->AnimateToTarget(animDuration);
            } else {
                state == 0 ? recorder->SetToInitial() : recorder->SetToTarget();
            }
        });
    }

    Ref<ClickActionStateChanger> clickStateChanger;
    Ref<MultiplePositionRecorderControl> recorder;
    // Used for taps only.
    float animDuration = 0.3f;
};

ENGINE_REGISTER(StateDataLinkSO);
ENGINE_REGISTER(LinkObjectsStatesController);
ENGINE_REGISTER(ParticlesOnStateChangerController);
ENGINE_REGISTER(PositionRecorderOnStateChange);

}  // namespace rozized
