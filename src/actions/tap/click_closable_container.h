#pragma once

#include "items/model/click_action_base.h"

namespace rozized {

// TODO(actions): open and close on a tap.
class ClickClosableContainerBase : public ClickActionBase {
public:
    bool IsOpen() const { return true; }
};

}  // namespace rozized
