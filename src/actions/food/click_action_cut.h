#pragma once

#include "items/model/click_action_base.h"

namespace rozized {

// TODO(actions): cut the item up.
class ClickActionCut : public ClickActionBase {
public:
    void ExecuteClickAction() override {}
    void CancelClickAction() override {}
};

}  // namespace rozized
