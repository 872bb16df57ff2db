#pragma once

#include "items/model/action_base.h"

namespace rozized {

// TODO(actions): unfold while dragged or hung up.
class DragActionUnfold : public PassiveAction {
public:
    void OnGetHooked() {}
};

}  // namespace rozized
