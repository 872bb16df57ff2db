#pragma once

#include "items/avatars/animation_name.h"
#include "platform/engine.h"

namespace engine {
class ParticleEmitter;
}

namespace rozized {

/// The effects that stations play on an avatar.
enum class AvatarParticles { RudoRobotHairstyle, RudoRobotBeard, RudoRobotHairstyleHair, RudoRobotBeardHair };

/// An avatar's particle effects. A name or kind that has none does nothing.
class AvatarParticlesController : public engine::Component {
public:
    static void Describe(engine::Type<AvatarParticlesController>& type);

    void PlayParticle(AnimationName animationName);
    void StopParticle(AnimationName animationName);
    void PlayParticle(AvatarParticles kind, engine::Color color);
    void StopParticle(AvatarParticles kind);

private:
    using Emitters = std::vector<engine::Ref<engine::ParticleEmitter>>;

    engine::OrderedMap<AnimationName, Emitters> animationParticles;
    engine::OrderedMap<AvatarParticles, Emitters> avatarParticles;
};

}  // namespace rozized
