/*
 * Steps emitters through time and checks their particles: how many there are, where they go, and
 * when the emitter itself disappears.
 */
#include "platform/particles/particle_emitter.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using ParticleEmitterTest = EngineTest;

TEST_F(ParticleEmitterTest, OneShotBurstsWhereItWasPutAndGoesWithItsLastChild) {
    const Ref<ParticleEmitter> emitter = &Spawn<ParticleEmitter>(R"(
ParticleEmitter: {burst: 5, maxParticles: 4, duration: 0.1, lifetime: 0.2, destroyWhenDone: true}
children: {Smoke: {ParticleEmitter: {burst: 1, duration: 0.1, lifetime: 1}}})");
    emitter->GetEntity().SetPosition({3, 4, 0});
    emitter->SetStartColor(Color::Black());
    RunFrames();
    // The burst asks for 5, but maxParticles holds it to 4.
    ASSERT_EQ(emitter->Particles().size(), 4u);
    EXPECT_EQ(emitter->Particles()[0].position, Vec2(3, 4));
    EXPECT_EQ(emitter->Particles()[0].color, Color::Black());

    RunFor(0.8f);
    // Its own particles are gone after about 0.3 s; the child's smoke, which lives for 1 s, keeps
    // it alive. The Ref turns empty once it is destroyed.
    ASSERT_TRUE(emitter);
    RunFor(0.4f);
    EXPECT_FALSE(emitter);
}

TEST_F(ParticleEmitterTest, StoppedStreamRunsOutAndShowsEachDeathOnce) {
    auto& emitter = Spawn<ParticleEmitter>(R"(
ParticleEmitter: {rate: 10, loop: true, duration: 0.3, lifetime: [2, 3], playOnEnable: false,
                  direction: 0, spread: 0, speed: 1, area: [-0.001, 0]})");
    RunFor(0.5f);
    EXPECT_FALSE(emitter.IsPlaying());
    emitter.Play();
    RunFor(1.05f);
    emitter.Stop();
    // 10 a second for 1.05 s makes 10 whole particles; looping carries the stream past its
    // duration of 0.3 s.
    ASSERT_EQ(emitter.Particles().size(), 10u);
    EXPECT_LT(emitter.Particles()[0].position.x, -0.9f) << "a negative width mirrors the direction";

    long deaths = 0;
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames();
        // Counted anew each frame, so a particle that stayed in its last moment for two frames
        // would count twice, and one that skipped it not at all.
        deaths += std::ranges::count_if(emitter.Particles(), [](const Particle& particle) {
            return particle.remainingLifetime < ParticleEmitter::kLastMoment;
        });
    }
    EXPECT_EQ(deaths, 10);
    EXPECT_FALSE(emitter.IsPlaying());
}

}  // namespace
}  // namespace engine
