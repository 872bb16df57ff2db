/*
 * Starts and stops groups of particle emitters, looked up either by the animation they accompany
 * or by the kind of effect. The two maps are filled from the described fields and are independent
 * of each other, so stopping an animation's emitters does not touch the list of any effect kind.
 */
#include "avatar/body/avatar_particles_controller.h"

#include "platform/particles/particle_emitter.h"

namespace rozized {

ENGINE_REGISTER(AvatarParticlesController);

void AvatarParticlesController::Describe(engine::Type<AvatarParticlesController>& type) {
    type.Field("animationParticles", &AvatarParticlesController::animationParticles);
    type.Field("avatarParticles", &AvatarParticlesController::avatarParticles);
}

void AvatarParticlesController::PlayParticle(AnimationName animationName) {
    for (const auto& emitter : animationParticles[animationName]) emitter->Play();
}

void AvatarParticlesController::StopParticle(AnimationName animationName) {
    for (const auto& emitter : animationParticles[animationName]) {
        emitter->Stop();
        // Tears would look odd on the next face.
        if (animationName == AnimationName::EmotionCrying) emitter->Clear();
    }
}

void AvatarParticlesController::PlayParticle(AvatarParticles kind, engine::Color color) {
    for (const auto& emitter : avatarParticles[kind]) {
        // The colour is set before Play, so that the particles of this run start with it.
        emitter->SetStartColor(color);
        emitter->Play();
    }
}

void AvatarParticlesController::StopParticle(AvatarParticles kind) {
    for (const auto& emitter : avatarParticles[kind]) emitter->Stop();
}

}  // namespace rozized
