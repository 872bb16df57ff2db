#pragma once

#include "platform/skeleton/puppet.h"

namespace engine {

/// An object that either goes along with a bone or, once it overrides, pulls the bone's limb after it.
class BoneHandle : public Component {
public:
    enum class Mode { Follow, Override };

    static void Describe(Type<BoneHandle>& type);

    Mode mode = Mode::Follow;
    /// While overriding: 0 leaves the bone to the clips, 1 takes it to this object.
    float weight = 1;

private:
    friend class Puppet;

    void OnValidate(Problems& problems) override;
    void OnEnable() override;
    void OnDisable() override;
    void Apply(Figure& figure);

    Ref<Puppet> puppet;
    std::string boneName;
    /// How many of the bones above it turn: 1 or 2.
    int joints = 2;
};

}  // namespace engine
