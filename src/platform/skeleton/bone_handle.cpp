/*
 * Links an entity with a bone in either direction. While enabled it is in its puppet's list of
 * handles; Apply then moves the entity to the bone or turns the limb towards the entity.
 */
#include "platform/skeleton/bone_handle.h"

namespace engine {

ENGINE_REGISTER(BoneHandle);

void BoneHandle::Describe(Type<BoneHandle>& type) {
    type.Field("puppet", &BoneHandle::puppet).Wire(Wiring::Parents).Required();
    type.Field("bone", &BoneHandle::boneName).Required();
    type.Field("joints", &BoneHandle::joints);
    type.Field("mode", &BoneHandle::mode);
    type.Field("weight", &BoneHandle::weight);
    type.Shorthand("bone");
}

void BoneHandle::OnValidate(Problems& problems) {
    if (puppet && puppet->HasRig() && puppet->GetRig().BoneIndex(boneName) < 0) {
        problems.Report("Unknown bone '" + boneName + "'");
    }
}

void BoneHandle::OnEnable() { puppet->handles.emplace_back(this); }

void BoneHandle::OnDisable() {
    // The puppet may already be gone here, and its list with it.
    if (puppet) std::erase(puppet->handles, this);
}

void BoneHandle::Apply(Figure& figure) {
    Bone* bone = figure.FindBone(boneName);
    if (!bone) return;
    const Entity& space = puppet->GetEntity();
    const Vec2 animated = bone->frame.origin;
    if (mode == Mode::Follow) {
        GetEntity().SetPosition(space.TransformPoint(Vec3(animated, 0)));
    } else if (weight > 0) {
        // Reach works in the puppet's space, so the entity's position is converted first. With the
        // bone at x 2, the entity at x 4 and a weight of 0.25, the target is x 2.5.
        figure.Reach(*bone, Lerp(animated, Vec2(space.InverseTransformPoint(Position())), weight), joints);
    }
}

}  // namespace engine
