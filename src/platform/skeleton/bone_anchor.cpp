/*
 * Moves its entity to a bone of a puppet on each late update, or at once through Follow. The
 * bone's frame is in the puppet's space, so Follow converts it to that of the entity's parent
 * before writing the local transform.
 */
#include "platform/skeleton/bone_anchor.h"

namespace engine {

ENGINE_REGISTER(BoneAnchor);

void BoneAnchor::Describe(Type<BoneAnchor>& type) {
    type.Field("puppet", &BoneAnchor::puppet).Wire(Wiring::Nearby).Required();
    type.Field("bone", &BoneAnchor::boneName).Required();
    type.Field("followRotation", &BoneAnchor::followRotation);
    type.Field("followScale", &BoneAnchor::followScale);
    type.Shorthand("bone");
    type.ExecutionOrder(-100);
}

void BoneAnchor::OnValidate(Problems& problems) {
    // The name can only be checked against a rig; without one, nothing is reported.
    if (puppet && puppet->HasRig() && puppet->GetRig().BoneIndex(boneName) < 0) {
        problems.Report("Unknown bone '" + boneName + "'");
    }
}

const Bone* BoneAnchor::GetBone() const {
    return puppet && puppet->HasRig() ? puppet->GetFigure().FindBone(boneName) : nullptr;
}

void BoneAnchor::Follow() {
    const Bone* bone = GetBone();
    if (!bone) return;
    Entity& self = GetEntity();
    const Entity& space = puppet->GetEntity();
    const Entity* parent = self.Parent();
    const auto inParent = [&](Vec2 point) -> Vec2 {
        // For a direct child of the puppet, bone coordinates already are local ones, which saves
        // the way through world space.
        if (parent == &space) return point;
        const Vec3 world = space.TransformPoint(Vec3(point, 0));
        return parent ? parent->InverseTransformPoint(world) : world;
    };

    const Vec2 origin = inParent(bone->frame.origin);
    // Writes only when the position differs, and keeps the entity's own z.
    if (origin != Vec2(self.LocalPosition())) self.SetLocalPosition(Vec3(origin, self.LocalPosition().z));
    if (followRotation) {
        // By the bone's up direction, which a mirror between the two spaces leaves alone.
        const Vec2 up = inParent(bone->frame.Point({0, 1})) - origin;
        // Measured from straight up: an up of (0, 1) gives 0 degrees, and (-1, 0) gives 90.
        self.SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(-up.x, up.y))});
    }
    if (followScale) self.SetLocalScale(Vec3(bone->frame.Scale(), 1));
}

}  // namespace engine
