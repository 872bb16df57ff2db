#pragma once

#include "items/model/click_action_base.h"
#include "save/components/savable_component.h"

namespace rozized {

/// The saved record of whatever has a numbered state.
struct StateSaveData {
    static void Describe(engine::Type<StateSaveData>& type) { type.Field("stateIndex", &StateSaveData::stateIndex); }

    int stateIndex = 0;
};

/// A saved state from 0 to statesCount, both included, that each tap steps on.
class ClickActionStateChanger : public ClickActionBase, public ISavableComponent {
public:
    static void Describe(engine::Type<ClickActionStateChanger>& type);

    int CurrentState() const { return currentState; }
    /// With `playerClicked` the change plays out as after a tap; without, the object jumps to the state's look.
    void SetClickState(int state, bool playerClicked);
    void ExecuteClickAction() override;
    void CancelClickAction() override {}

    void LoadComponentDataFromJSON(const std::string& json) override;
    std::string GetComponentDataJSON() override;
    ComponentState IsModified() override { return ComponentState::Unknown; }

    /// The state, and whether the player has caused it.
    engine::Event<int, bool> OnClickStateChanged;

protected:
    void OnStart() override { ExecuteStateChangeActions(false); }
    virtual void ExecuteStateChangeActions(bool playerClicked);

    bool loopStates = false;
    int statesCount = 1;
    int currentState = 0;
};

}  // namespace rozized
