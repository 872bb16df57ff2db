#pragma once

#include "platform/engine.h"
#include "platform/skeleton/puppet.h"

namespace rozized {

/// Keeps its object on a bone of a puppet or, in soft mode, lets it drift there.
class SoftBonesFollower : public engine::Component {
public:
    /// Which axis decides on a half turn under a mirrored skeleton.
    enum class AxisOrientation { XAxis = 1, YAxis };

    static void Describe(engine::Type<SoftBonesFollower>& type);

    engine::Puppet* SkeletonRenderer() const { return skeletonRenderer; }
    void SetSkeletonRenderer(engine::Puppet* puppet) { skeletonRenderer = puppet; }
    /// False, and logged, when the puppet has no such bone.
    bool SetBone(const std::string& name);
    void SetSoftFollow(bool soft) { softFollow = soft; }

    bool followXYPosition = true;
    bool followZPosition = true;
    bool followBoneRotation = true;
    bool followSkeletonFlip = true;
    bool followLocalScale = false;
    bool followParentWorldScale = false;
    AxisOrientation maintainedAxisOrientation = AxisOrientation::XAxis;

private:
    void OnLateUpdate() override;
    const engine::Bone* FindBone(const std::string& name) const;
    void FollowPosition(const engine::Bone& bone);
    /// `mirror` is -1 on each axis on which the puppet is mirrored against this object's parent.
    void FollowRotation(const engine::Bone& bone, engine::Vec2 mirror);
    void FollowScale(const engine::Bone& bone, engine::Vec2 mirror);

    engine::Ref<engine::Puppet> skeletonRenderer;
    std::string boneName;
    bool softFollow = false;
};

}  // namespace rozized
