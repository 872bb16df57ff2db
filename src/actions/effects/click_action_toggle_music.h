#pragma once

#include "platform/engine.h"

namespace rozized {

// TODO(actions): the tap reaction of a radio or speaker.
class ClickActionToggleMusic : public engine::Component {
public:
    void SetAnimState(bool /*state*/) {}

    engine::Event<> OnClickAction;
};

}  // namespace rozized
