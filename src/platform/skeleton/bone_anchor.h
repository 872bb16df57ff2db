#pragma once

#include "platform/skeleton/puppet.h"

namespace engine {

/// Keeps its object on a bone, after each frame's animation.
class BoneAnchor : public Component {
public:
    static void Describe(Type<BoneAnchor>& type);

    Puppet* GetPuppet() const { return puppet; }
    /// Null when the puppet has no such bone.
    const Bone* GetBone() const;
    void SetBone(std::string name) { boneName = std::move(name); }
    /// Goes to the bone now, without waiting for the end of the frame.
    void Follow();

    bool followRotation = false;
    bool followScale = false;

private:
    void OnValidate(Problems& problems) override;
    void OnLateUpdate() override { Follow(); }

    Ref<Puppet> puppet;
    std::string boneName;
};

}  // namespace engine
