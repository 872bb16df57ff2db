#pragma once

#include "platform/engine.h"

namespace rozized {

class ClickActionStateChanger;

/// A lamp: its light object shows at state 0, or at the other states when `invertLightValue` is set.
class LightController : public engine::Component {
public:
    static void Describe(engine::Type<LightController>& type);

    /// At state 0, whatever the light object shows.
    bool IsLightOn() const;
    ClickActionStateChanger& StateChanger() const { return *stateChanger; }

private:
    void OnCreate() override;
    void Apply(int state, bool);

    engine::Ref<ClickActionStateChanger> stateChanger;
    engine::Ref<engine::Entity> lightOnGO;
    bool invertLightValue = false;
};

}  // namespace rozized
