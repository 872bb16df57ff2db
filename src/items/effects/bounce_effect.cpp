/*
 * Plays a damped cosine on the local height of an object at each tap, then a second tween that
 * brings it back to rest. Both tweens write the same y, so a new bounce cancels the two of them
 * first.
 */
#include "foundation/helpers/transform_extensions.h"
#include "items/model/click_handler.h"

namespace rozized {

using namespace engine;

/// Makes an object bob up and down, less and less, when it is tapped.
class BounceEffect : public Component {
public:
    static void Describe(Type<BounceEffect>& type) {
        type.Field("clickHandler", &BounceEffect::clickHandler).Wire(Wiring::Nearby).Required();
        type.Field("objectToBounce", &BounceEffect::objectToBounce).Required();
        type.Field("amplitude", &BounceEffect::amplitude);
        type.Field("damping", &BounceEffect::damping);
        type.Field("frequency", &BounceEffect::frequency);
        type.Field("duration", &BounceEffect::duration);
        type.Field("resetDuration", &BounceEffect::resetDuration);
        type.Field("blockIfAnimating", &BounceEffect::blockIfAnimating);
    }

private:
    void OnStart() override {
        clickHandler->OnClick.Add(this, &BounceEffect::Bounce);
        // Read once, so taps in the middle of a bounce do not shift the resting height.
        initialY = objectToBounce->LocalPosition().y;
    }

    void Bounce() {
        // Looks at the bounce alone: a tap during the settling starts a new bounce even when
        // blocking is on.
        if (blockIfAnimating && bounce.IsRunning()) return;
        bounce.Cancel();
        settle.Cancel();
        bounce = Tween::Value(this, 0.0f, duration, duration, [this](float time) {
            // With the defaults the height is 1 at time 0 and about -0.51 at time 5, which is why
            // a settling move has to follow.
            const float height = amplitude * std::exp(-damping * time) * std::cos(frequency * time);
            TransformExtensions::SetLocalPositionY(*objectToBounce, initialY + height);
        });
        bounce.OnComplete(
            [this] { settle = Tween::MoveLocalY(*objectToBounce, initialY, resetDuration).SetEase(Ease::OutQuad); });
    }

    Ref<ClickHandler> clickHandler;
    Ref<Entity> objectToBounce;
    float amplitude = 1;
    float damping = 0.1f;
    /// Radians a second.
    float frequency = 2;
    float duration = 5;
    float resetDuration = 0;
    bool blockIfAnimating = false;

    float initialY = 0;
    Tween bounce, settle;
};

ENGINE_REGISTER(BounceEffect);

}  // namespace rozized
