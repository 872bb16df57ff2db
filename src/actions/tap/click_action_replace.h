#pragma once

#include "items/model/click_action_base.h"

namespace rozized {

// TODO(actions): replace the item by another.
class ClickActionReplace : public ClickActionBase {
public:
    void ExecuteClickAction() override {}
    void CancelClickAction() override {}
};

}  // namespace rozized
