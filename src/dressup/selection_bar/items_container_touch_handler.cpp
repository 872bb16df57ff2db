#include "dressup/selection_bar/selection_bar_controller.h"
#include "platform/input/pointer.h"

namespace rozized {

using namespace engine;

/// Opens or closes the suitcase of the avatar bar when this object is tapped.
class ItemsContainerTouchHandler : public Component, public PointerHandler {
public:
    /// In pixels.
    static constexpr float DRAG_THRESHOLD = 10;

    void OnPointerUp(const PointerEvent& event) override {
        if (glm::distance(event.pressPosition, event.position) > DRAG_THRESHOLD) return;
        if (auto* bar = Scenes::FindFirst<SelectionBarController>()) bar->ToggleSuitcaseAnimation();
    }
};

ENGINE_REGISTER(ItemsContainerTouchHandler);

}  // namespace rozized
