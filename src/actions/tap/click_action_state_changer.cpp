/*
 * Keeps a numbered state and announces it. Taps, loads and the start all end in
 * ExecuteStateChangeActions, which subclasses override to show the state.
 */
#include "actions/tap/click_action_state_changer.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ClickActionStateChanger);

void ClickActionStateChanger::Describe(Type<ClickActionStateChanger>& type) {
    type.Field("loopStates", &ClickActionStateChanger::loopStates);
    type.Field("statesCount", &ClickActionStateChanger::statesCount);
    type.Field("currentState", &ClickActionStateChanger::currentState);
    type.Method("SetClickState", &ClickActionStateChanger::SetClickState);
}

void ClickActionStateChanger::SetClickState(int state, bool playerClicked) {
    currentState = state;
    // This runs even if the state is unchanged, and the number is not checked against statesCount.
    ExecuteStateChangeActions(playerClicked);
}

void ClickActionStateChanger::ExecuteClickAction() {
    // With statesCount 2, taps give 1, 2 and then 0 when looping; otherwise the state stays at 2
    // and is announced again.
    const int afterLast = loopStates ? 0 : statesCount;
    SetClickState(currentState < statesCount ? currentState + 1 : afterLast, true);
}

void ClickActionStateChanger::ExecuteStateChangeActions(bool playerClicked) {
    OnClickStateChanged.Raise(currentState, playerClicked);
}

void ClickActionStateChanger::LoadComponentDataFromJSON(const std::string& json) {
    if (const auto record = ReadSavedState<StateSaveData>(json)) SetClickState(record->stateIndex, false);
}

std::string ClickActionStateChanger::GetComponentDataJSON() { return ToJson(StateSaveData{currentState}); }

}  // namespace rozized
