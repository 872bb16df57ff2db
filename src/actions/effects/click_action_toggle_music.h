#pragma once

#include "items/model/click_action_base.h"

namespace rozized {

// TODO(actions): the tap reaction of a radio or speaker.
class ClickActionToggleMusic : public ClickActionBase {
public:
    void ExecuteClickAction() override { OnClickAction.Raise(); }
    void CancelClickAction() override {}
    void SetAnimState(bool /*state*/) {}

    engine::Event<> OnClickAction;
};

}  // namespace rozized
