/*
 * Goes through the emitter's particles in each late update and plays audioName for those whose
 * remaining lifetime is below kLastMoment. The sound comes from this component's position, not
 * from the particle's.
 */
#include "foundation/sound/sound_manager.h"
#include "platform/particles/particle_emitter.h"

namespace rozized {

/// Sounds once for each particle that dies, as bubbles pop.
class SoundOnParticlesEnd : public engine::Component {
public:
    static void Describe(engine::Type<SoundOnParticlesEnd>& type) {
        type.Field("particlesSystem", &SoundOnParticlesEnd::particlesSystem).Wire(engine::Wiring::Children).Required();
        type.Field("audioName", &SoundOnParticlesEnd::audioName).Required();
        type.Shorthand("audioName");
    }

private:
    void OnLateUpdate() override {
        // While time stands still a particle near its end stays there, and would sound again on
        // each frame.
        if (engine::Time::Delta() == 0) return;
        for (const engine::Particle& particle : particlesSystem->Particles()) {
            if (particle.remainingLifetime < engine::ParticleEmitter::kLastMoment)
                SoundManager::PlaySoundSpatial(audioName, Position());
        }
    }

    engine::Ref<engine::ParticleEmitter> particlesSystem;
    AudioClipName audioName = AudioClipName::None;
};

ENGINE_REGISTER(SoundOnParticlesEnd);

}  // namespace rozized
