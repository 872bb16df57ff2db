#pragma once

#include "items/avatars/animation_data.h"

namespace rozized {

/// Definitions that go together, for item templates to name.
class AnimationSet : public engine::Asset {
public:
    static void Describe(engine::Type<AnimationSet>& type) { type.Field("Animations", &AnimationSet::Animations); }

    std::vector<engine::Ref<AnimationData>> Animations;
};

}  // namespace rozized
