#pragma once

#include "platform/engine.h"

namespace rozized {

enum class ComponentState {
    Unmodified,
    Modified,
    /// The component's text is compared with the one that was loaded.
    Unknown,
};

/// Thrown by LoadComponentDataFromJSON for a text that does not fit the component's state, once the component has
/// taken its defaults: the record is reported as damaged and a copy of it is kept aside, and only this state is lost.
class DamagedState : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SavedStateDamage {
    static inline std::string noted;
};

/// A component's saved state, read strictly, since only this program writes it: none for an empty text.
template <class State>
struct SavedState {
    explicit SavedState(const std::string& json) {
        if (json.empty()) return;
        value = engine::FromJsonStrictly<State>(json, &damage);
        if (!value && damage.empty()) damage = "the text does not fit";
    }
    /// Once the defaults have been taken.
    void ThrowIfDamaged() const {
        if (!value && !damage.empty()) throw DamagedState(damage);
    }

    std::optional<State> value;
    std::string damage;
};

/// For a component that reads its own saved state: the state, read strictly, or none for an empty text and for one
/// that does not fit. The component takes what it takes for none, and the record that holds a text that does not fit
/// is reported as damaged with a copy of it kept aside (TakeDamagedState).
template <class State>
std::optional<State> ReadSavedState(const std::string& json) {
    SavedState<State> state(json);
    if (!state.value && !state.damage.empty()) SavedStateDamage::noted = std::move(state.damage);
    return std::move(state.value);
}

/// What ReadSavedState has found not to fit since the last call, for the record that is being read; empty for none.
inline std::string TakeDamagedState() { return std::exchange(SavedStateDamage::noted, {}); }

/// A component whose state is saved with the nearest SavableStaticItem at or above it, which finds it by itself.
/// The state may be loaded before OnStart and, on an inactive object, before OnCreate. An empty text stands for none.
class ISavableComponent {
public:
    virtual ~ISavableComponent() = default;

    /// Throws DamagedState, or another exception, for a text that does not fit.
    virtual void LoadComponentDataFromJSON(const std::string& json) = 0;
    virtual std::string GetComponentDataJSON() = 0;
    virtual ComponentState IsModified() = 0;
    /// What the record files the text under, when that is not the name of the class.
    virtual std::string SaveKey() const { return {}; }
};

/// The short way to be savable, for a component whose state is a described struct.
template <class State>
class SavesState : public ISavableComponent {
public:
    void LoadComponentDataFromJSON(const std::string& json) override {
        const SavedState<State> state(json);
        state.ThrowIfDamaged();
        if (state.value) RestoreState(*state.value);
    }
    std::string GetComponentDataJSON() override { return engine::ToJson(CaptureState()); }
    ComponentState IsModified() override { return ComponentState::Unknown; }

protected:
    virtual State CaptureState() = 0;
    virtual void RestoreState(const State& state) = 0;
};

}  // namespace rozized
