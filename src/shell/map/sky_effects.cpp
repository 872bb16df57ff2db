/*
 * Three independent background motions: one object shifted in proportion to another, one swept
 * sideways while it bobs, and one floating on two sine waves. Each records its starting place in
 * OnStart and computes its offsets from there, so rounding errors do not add up from frame to
 * frame.
 */
#include <numbers>

#include "foundation/helpers/transform_extensions.h"
#include "platform/engine.h"

namespace rozized {

using engine::Time;
using engine::Vec3;

/// Moves by a share of what another object has moved.
class ParallaxObjectController : public engine::Component {
public:
    static void Describe(engine::Type<ParallaxObjectController>& type) {
        type.Field("movableParent", &ParallaxObjectController::movableParent).Required();
        type.Field("parallaxFactor", &ParallaxObjectController::parallaxFactor);
        type.Field("isChildOfMovableParent", &ParallaxObjectController::isChildOfMovableParent);
    }

private:
    void OnStart() override {
        initialParentPos = movableParent->Position();
        initialPos = isChildOfMovableParent ? GetEntity().LocalPosition() : Position();
    }

    void OnLateUpdate() override {
        // With a factor of 0.3, a parent that has moved 10 units gives an offset of 3. For a child
        // this is a local offset, which comes on top of the movement it already inherits from the
        // parent.
        const Vec3 position = initialPos + (movableParent->Position() - initialParentPos) * parallaxFactor;
        if (isChildOfMovableParent) {
            GetEntity().SetLocalPosition(position);
        } else {
            GetEntity().SetPosition(position);
        }
    }

    engine::Ref<engine::Entity> movableParent;
    float parallaxFactor = 0;
    bool isChildOfMovableParent = false;
    Vec3 initialParentPos{}, initialPos{};
};
ENGINE_REGISTER(ParallaxObjectController);

/// Drifts to the right and back for ever, bobbing as it goes.
class CloudMoveEffect : public engine::Component {
public:
    static void Describe(engine::Type<CloudMoveEffect>& type) {
        type.Field("moveSpeed", &CloudMoveEffect::moveSpeed);
        type.Field("sineAmplitude", &CloudMoveEffect::sineAmplitude);
        type.Field("sineFrequency", &CloudMoveEffect::sineFrequency);
        type.Field("xDistance", &CloudMoveEffect::xDistance);
    }

private:
    void OnStart() override {
        startPosition = Position();
        // The duration is distance over speed, 6 / 0.5 = 12 s for one way. The absolute value
        // keeps it positive when xDistance is negative; moveSpeed must not be 0.
        engine::Tween::MoveLocalX(GetEntity(), startPosition.x + xDistance, std::abs(xDistance) / moveSpeed)
            .SetPingPong();
    }

    void OnUpdate() override {
        const float y = startPosition.y + sineAmplitude * std::sin(Time::Now() * sineFrequency);
        // Only y is replaced here, since x belongs to the tween. The bob follows the common clock,
        // so clouds with the same frequency rise and fall together.
        TransformExtensions::SetPosition(GetEntity(), {Position().x, y, Position().z});
    }

    float moveSpeed = 0.5f;
    float sineAmplitude = 0.25f;
    float sineFrequency = 0.6f;
    float xDistance = 6;
    Vec3 startPosition{};
};
ENGINE_REGISTER(CloudMoveEffect);

/// Floats around its place.
class SpriteFloatEffect : public engine::Component {
public:
    static void Describe(engine::Type<SpriteFloatEffect>& type) {
        type.Field("floatSpeed", &SpriteFloatEffect::floatSpeed);
        type.Field("horizontalAmplitude", &SpriteFloatEffect::horizontalAmplitude);
        type.Field("verticalAmplitude", &SpriteFloatEffect::verticalAmplitude);
        type.Field("randomness", &SpriteFloatEffect::randomness);
    }

private:
    void OnStart() override {
        initialLocalPos = GetEntity().LocalPosition();
        // Random starting phases keep several sprites with the same settings from moving in step.
        horizontalOffset = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        verticalOffset = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    }

    void OnUpdate() override {
        // The vertical wave runs faster by randomness, which is a fixed addition and not a random
        // one. With 1 and 1.3 radians per second the periods are about 6.3 and 4.8 s, so the path
        // does not settle into one repeated loop around the starting place.
        const Vec3 offset(horizontalAmplitude * std::sin(Time::Now() * floatSpeed + horizontalOffset),
                          verticalAmplitude * std::sin(Time::Now() * (floatSpeed + randomness) + verticalOffset), 0);
        TransformExtensions::SetLocalPosition(GetEntity(), initialLocalPos + offset);
    }

    float floatSpeed = 1;
    float horizontalAmplitude = 0.2f;
    float verticalAmplitude = 0.3f;
    float randomness = 0.3f;
    Vec3 initialLocalPos{};
    float horizontalOffset = 0, verticalOffset = 0;
};
ENGINE_REGISTER(SpriteFloatEffect);

}  // namespace rozized
