/*
 * Once a frame, in the late update, reads a bone of the puppet and writes its place, turn and
 * scale to this object. The mirror signs are worked out first and handed to both the rotation and
 * the scale step, which together reproduce a mirrored skeleton. Without a puppet, a rig or a bone
 * name the object is left alone.
 */
#include "foundation/animation/soft_bones_follower.h"

#include "foundation/helpers/transform_extensions.h"

namespace rozized {
namespace {

using engine::Sign;
using engine::Vec2;
using engine::Vec3;

/// The share of the remaining way that soft mode covers in a second.
constexpr float kSoftSpeed = 0.8f;

}  // namespace

ENGINE_REGISTER(SoftBonesFollower);

void SoftBonesFollower::Describe(engine::Type<SoftBonesFollower>& type) {
    type.Field("skeletonRenderer", &SoftBonesFollower::skeletonRenderer).Wire(engine::Wiring::Nearby);
    type.Field("boneName", &SoftBonesFollower::boneName);
    type.Field("followXYPosition", &SoftBonesFollower::followXYPosition);
    type.Field("followZPosition", &SoftBonesFollower::followZPosition);
    type.Field("followBoneRotation", &SoftBonesFollower::followBoneRotation);
    type.Field("followSkeletonFlip", &SoftBonesFollower::followSkeletonFlip);
    type.Field("followLocalScale", &SoftBonesFollower::followLocalScale);
    type.Field("followParentWorldScale", &SoftBonesFollower::followParentWorldScale);
    type.Field("maintainedAxisOrientation", &SoftBonesFollower::maintainedAxisOrientation);
    type.Field("softFollow", &SoftBonesFollower::softFollow);
}

bool SoftBonesFollower::SetBone(const std::string& name) {
    if (!FindBone(name)) return false;
    // Stored only after the lookup, so a failed call keeps the earlier bone. The puppet must be
    // set first, as the lookup goes through it.
    boneName = name;
    return true;
}

const engine::Bone* SoftBonesFollower::FindBone(const std::string& name) const {
    const engine::Bone* bone = skeletonRenderer->GetFigure().FindBone(name);
    if (!bone) engine::LogError("Bone not found: " + name, this);
    return bone;
}

void SoftBonesFollower::OnLateUpdate() {
    if (!skeletonRenderer || !skeletonRenderer->HasRig() || boneName.empty()) return;
    const engine::Bone* bone = FindBone(boneName);
    if (!bone) return;

    const engine::Entity* parent = GetEntity().Parent();
    const Vec3 scales = skeletonRenderer->GetEntity().LossyScale() * (parent ? parent->LossyScale() : Vec3(1));
    // The sign of a product: a puppet at -1 under a parent at -1 gives 1, as the two mirrorings
    // cancel out.
    const Vec2 mirror{Sign(scales.x), Sign(scales.y)};
    if (followBoneRotation) FollowRotation(*bone, mirror);
    FollowPosition(*bone);
    if (followParentWorldScale || followLocalScale || followSkeletonFlip) FollowScale(*bone, mirror);
}

void SoftBonesFollower::FollowPosition(const engine::Bone& bone) {
    const Vec3 current = Position();
    Vec3 target = skeletonRenderer->GetEntity().TransformPoint({bone.frame.origin, 0});
    if (!followXYPosition) target = {current.x, current.y, target.z};
    if (!followZPosition) target.z = current.z;
    // A frame of 0.02 s covers 0.02 * 0.8 = 0.016 of what remains, so steps shrink as the object
    // gets near.
    if (softFollow) target = engine::Lerp(current, target, engine::Time::Delta() * kSoftSpeed);
    TransformExtensions::SetPosition(GetEntity(), target, TransformActionTag::BoneFollower);
}

void SoftBonesFollower::FollowRotation(const engine::Bone& bone, Vec2 mirror) {
    const engine::Entity& space = skeletonRenderer->GetEntity();
    const Vec3 scale = space.LossyScale();
    // Mirroring on one axis reverses the sense of a turn: at scale (-1, 1) a bone at 30 degrees
    // counts as -30, at (-1, -1) it stays 30.
    float angle = bone.frame.Rotation() * Sign(scale.x * scale.y);
    const bool keepsX = followSkeletonFlip || maintainedAxisOrientation == AxisOrientation::XAxis;
    if ((keepsX ? mirror.x : mirror.y) < 0) angle += 180;
    if (followLocalScale && bone.local.scale.x < 0) angle += 180;
    GetEntity().SetEulerAngles(space.EulerAngles() + Vec3(0, 0, angle));
}

void SoftBonesFollower::FollowScale(const engine::Bone& bone, Vec2 mirror) {
    Vec2 scale = followParentWorldScale && bone.parent ? bone.parent->frame.Scale() : Vec2(1);
    if (followLocalScale) scale *= bone.local.scale;
    // Flips y alone. Mirrored on x, FollowRotation has added a half turn, which negates both axes,
    // and this flip restores y. Mirrored on both, the half turn is enough and the product is 1.
    if (followSkeletonFlip) scale.y *= mirror.x * mirror.y;
    GetEntity().SetLocalScale({scale, 1});
}

}  // namespace rozized
