#pragma once

#include "platform/engine.h"

namespace rozized {

class ClickActionStateChanger;
class OverlapInteraction;

/// Blocks a zone in state 1 and opens it in state 0, or the other way round.
class OverlapDisableOnStateChange : public engine::Component {
public:
    static void Describe(engine::Type<OverlapDisableOnStateChange>& type);

private:
    void OnCreate() override;

    engine::Ref<OverlapInteraction> overlapInteraction;
    engine::Ref<ClickActionStateChanger> actionStateChanger;
    bool invert = false;
};

}  // namespace rozized
