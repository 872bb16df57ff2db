#pragma once

#include "platform/engine.h"

namespace rozized {

// TODO(avatar): the animation picker.
class ClickActionAnimationSelection : public engine::Component {
public:
    static void TryCloseAnimationSelection() {}
};

}  // namespace rozized
