#pragma once

#include "platform/engine.h"
#include "platform/physics/collider.h"

namespace rozized {

/// Passes on the contacts of the collider beside it.
class TriggerEnterComponent : public engine::Component, public engine::ContactListener {
public:
    engine::Event<engine::Collider&> OnTriggerEnterActions;
    engine::Event<engine::Collider&> OnTriggerExitActions;

private:
    void OnContactBegin(engine::Collider& other) override { OnTriggerEnterActions.Raise(other); }
    void OnContactEnd(engine::Collider& other) override { OnTriggerExitActions.Raise(other); }
};

}  // namespace rozized
