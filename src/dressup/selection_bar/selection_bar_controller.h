#pragma once

#include "platform/engine.h"

namespace rozized {

// TODO(dressup): the bar of avatars at the foot of a location.
class SelectionBarController : public engine::Component {
public:
    static constexpr float SELECTION_BAR_ITEM_DRAG_Y = -6.4f;

    static bool IsAvatarSelectionActive() { return false; }
    void ToggleSuitcaseAnimation() {}
};

}  // namespace rozized
