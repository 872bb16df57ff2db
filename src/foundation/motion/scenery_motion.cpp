// Motions that content sets going and no code drives.

#include "foundation/helpers/transform_extensions.h"
#include "platform/render/camera.h"

namespace rozized {

/// Circles around the place where it starts.
class CircleMovement : public engine::Component {
public:
    enum class CircleAroundAxis { Z, Y };

    static void Describe(engine::Type<CircleMovement>& type) {
        type.Field("circleAroundAxis", &CircleMovement::circleAroundAxis);
        type.Field("speed", &CircleMovement::speed);
        type.Field("radius", &CircleMovement::radius);
    }

private:
    void OnCreate() override { startPos = GetEntity().LocalPosition(); }

    void OnUpdate() override {
        angle += speed * engine::Time::Delta();
        engine::Vec3 offset(std::sin(angle), std::cos(angle), 0);
        if (circleAroundAxis == CircleAroundAxis::Y) std::swap(offset.y, offset.z);
        TransformExtensions::SetLocalPosition(GetEntity(), startPos + offset * radius);
    }

    CircleAroundAxis circleAroundAxis = CircleAroundAxis::Z;
    /// In radians a second.
    float speed = 5;
    float radius = 5;
    engine::Vec3 startPos{0};
    float angle = 0;
};

ENGINE_REGISTER(CircleMovement);

/// Moves by a share of what the camera, or another object, has moved.
class ParallaxLayer : public engine::Component {
public:
    static void Describe(engine::Type<ParallaxLayer>& type) {
        type.Field("multiplier", &ParallaxLayer::multiplier);
        type.Shorthand("multiplier");
        type.Field("horizontalOnly", &ParallaxLayer::horizontalOnly);
        type.Field("optionalFollowTransform", &ParallaxLayer::optionalFollowTransform);
    }

private:
    void OnStart() override {
        followTransform = optionalFollowTransform;
        if (!followTransform && engine::Camera::Main()) followTransform = &engine::Camera::Main()->GetEntity();
        if (followTransform) startFollowPos = followTransform->Position();
        startPos = Position();
    }

    // In step with the frames: at the fixed rate the layer would judder against the camera.
    void OnLateUpdate() override {
        if (!followTransform) return;
        const engine::Vec3 shift = multiplier * (followTransform->Position() - startFollowPos);
        TransformExtensions::SetPosition(GetEntity(),
                                         startPos + (horizontalOnly ? engine::Vec3(shift.x, 0, 0) : shift));
    }

    float multiplier = 0;
    bool horizontalOnly = true;
    engine::Ref<engine::Entity> optionalFollowTransform;
    engine::Ref<engine::Entity> followTransform;
    engine::Vec3 startFollowPos{0};
    engine::Vec3 startPos{0};
};

ENGINE_REGISTER(ParallaxLayer);

/// Stays upright however its parents turn.
class NoRotationApplier : public engine::Component {
    void OnLateUpdate() override {
        const engine::Vec3 angles = GetEntity().EulerAngles();
        if (glm::dot(angles, angles) >= 1e-10f) GetEntity().SetEulerAngles(engine::Vec3(0));
    }
};

ENGINE_REGISTER(NoRotationApplier);

}  // namespace rozized
