#pragma once

#include "platform/engine.h"
#include "platform/particles/particle_emitter.h"

namespace rozized {

/// Tells of the births and deaths of an emitter's particles. A death comes when it is due, even if the particle was
/// cleared.
class ParticleLifetimeEvents : public engine::Component {
public:
    static void Describe(engine::Type<ParticleLifetimeEvents>& type);

    /// Makes `action` the only listener of particleDied.
    void SubscribeToDieEvent(engine::Owner owner, std::function<void()> action);
    void RemoveDieEvents() { particleDied.Clear(); }

    engine::Event<const engine::Particle&> particleWasBorn;
    engine::Event<> particleDied;

private:
    void OnLateUpdate() override;

    engine::Ref<engine::ParticleEmitter> particleSystemUsed;
    // What content wires to the same moments; removing the listeners above leaves these.
    engine::Calls particleWasBornCalls, particleDiedCalls;
    std::vector<float> aliveParticlesRemainingTime;
};

}  // namespace rozized
