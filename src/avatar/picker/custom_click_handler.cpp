/*
 * Turns a press and release of the pointer into a click on one of the open page's bubbles. The
 * press position is kept from frame to frame, and the release compares it with the place where the
 * finger is lifted.
 */
#include "avatar/picker/animation_placeholder.h"
#include "avatar/picker/animation_select_controller_ui.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace rozized {

/// Picks the bubble over which the finger is lifted, even if it has slipped there; a swipe picks nothing.
class CustomClickHandler : public engine::Component {
public:
    static void Describe(engine::Type<CustomClickHandler>& type) {
        type.Field("selectionController", &CustomClickHandler::selectionController)
            .Wire(engine::Wiring::Self)
            .Required();
    }

private:
    void OnUpdate() override {
        const engine::Vec2 position = engine::Input::PrimaryPosition();
        if (engine::Input::WasPrimaryPressed()) pressPosition = position;
        if (!engine::Input::WasPrimaryReleased()) return;
        // Taking the press also clears it, so each press serves one release. A release without a
        // press seen here, as when the finger was already down before this component began
        // updating, picks nothing.
        const std::optional<engine::Vec2> start = std::exchange(pressPosition, std::nullopt);
        // Both points are still in input coordinates here; only the lifting point is converted to
        // the world, for the colliders.
        if (!start || glm::distance(*start, position) > SpriteButton::TOUCH_MOVED_THRESHOLD) return;

        const engine::Vec2 point = engine::Camera::Main()->ScreenToWorld(position);
        for (const auto& bubble : selectionController->Bubbles()) {
            // Each active bubble must have a collider, since it is used without a check. The first
            // hit ends the search, so overlapping bubbles give one click.
            if (bubble->IsActiveAndEnabled() && bubble->GetComponent<engine::Collider>()->Contains(point)) {
                return bubble->OnPlaceholderClick();
            }
        }
    }

    engine::Ref<AnimationSelectControllerUI> selectionController;
    std::optional<engine::Vec2> pressPosition;
};
ENGINE_REGISTER(CustomClickHandler);

}  // namespace rozized
