#pragma once

#include "platform/engine.h"

namespace rozized {

enum class ComponentState {
    Unmodified,
    Modified,
    /// The component's text is compared with the one that was loaded.
    Unknown,
};

/// A component whose state is saved with the nearest SavableStaticItem at or above it, which finds it by itself.
/// The state may be loaded before OnStart and, on an inactive object, before OnCreate. An empty text stands for none.
class ISavableComponent {
public:
    virtual ~ISavableComponent() = default;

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
        if (json.empty()) return;
        std::string error;
        const std::optional<State> state = engine::FromJson<State>(json, &error);
        if (!state) throw std::runtime_error(error);
        RestoreState(*state);
    }
    std::string GetComponentDataJSON() override { return engine::ToJson(CaptureState()); }
    ComponentState IsModified() override { return ComponentState::Unknown; }

protected:
    virtual State CaptureState() = 0;
    virtual void RestoreState(const State& state) = 0;
};

}  // namespace rozized
