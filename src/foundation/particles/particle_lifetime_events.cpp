/*
 * Watches an emitter once a frame and raises an event for each birth and death. Births are found
 * by an age of zero, and deaths by countdowns kept here, apart from the emitter's own list. Code
 * listeners hear of a moment before the calls wired in content.
 */
#include "foundation/particles/particle_lifetime_events.h"

namespace rozized {

ENGINE_REGISTER(ParticleLifetimeEvents);

void ParticleLifetimeEvents::Describe(engine::Type<ParticleLifetimeEvents>& type) {
    type.Field("particleSystemUsed", &ParticleLifetimeEvents::particleSystemUsed).Wire(engine::Wiring::Self).Required();
    type.Field("particleWasBorn", &ParticleLifetimeEvents::particleWasBornCalls);
    type.Field("particleDied", &ParticleLifetimeEvents::particleDiedCalls);
}

void ParticleLifetimeEvents::SubscribeToDieEvent(engine::Owner owner, std::function<void()> action) {
    RemoveDieEvents();
    particleDied.Add(owner, std::move(action));
}

void ParticleLifetimeEvents::OnLateUpdate() {
    const float delta = engine::Time::Delta();
    // While time stands still, a newborn keeps its age of zero and would be announced again on
    // each frame.
    if (delta == 0) return;
    // Countdowns run before births are added, so a newborn does not lose this frame's time. With
    // 0.03 s left and frames of 0.02 s, death comes on the second.
    for (float& remaining : aliveParticlesRemainingTime) remaining -= delta;
    const std::size_t deaths =
        std::erase_if(aliveParticlesRemainingTime, [](float remaining) { return remaining <= 0; });
    for (std::size_t i = 0; i < deaths; ++i) {
        particleDied.Raise();
        particleDiedCalls.Invoke();
    }

    // By index and by copy: a listener may clear the emitter.
    const auto& particles = particleSystemUsed->Particles();
    for (std::size_t i = 0; i < particles.size(); ++i) {
        if (particles[i].Age() > 0) continue;
        const engine::Particle newborn = particles[i];
        aliveParticlesRemainingTime.push_back(newborn.remainingLifetime);
        particleWasBorn.Raise(newborn);
        particleWasBornCalls.Invoke();
    }
}

}  // namespace rozized
