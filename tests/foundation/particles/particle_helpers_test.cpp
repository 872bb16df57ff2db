/*
 * Counts births and deaths of particles through listeners added in code, and checks the sounds
 * that deaths start, by a component or by a listener named in YAML.
 */
#include "foundation/particles/particle_lifetime_events.h"
#include "platform/audio/audio_source.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using ParticleHelpersTest = engine::EngineTest;

TEST_F(ParticleHelpersTest, EachParticleIsBornDiesAndPopsExactlyOnce) {
    engine::Entity& service = Spawn("extends: SoundService");
    auto& events = Spawn<ParticleLifetimeEvents>(R"(
ParticleEmitter: {sprites: particles/dot, burst: 3, rate: 100, duration: 0.105, lifetime: 0.5}
ParticleLifetimeEvents:
SoundOnParticlesEnd: SFX_HandBell)");
    int births = 0, deaths = 0;
    events.particleWasBorn.Add(events, [&] { ++births; });
    events.SubscribeToDieEvent(events, [&] { ++deaths; });
    RunFor(0.4f);
    // The burst of 3 plus 100 a second for 0.105 s gives 3 + 10 = 13. The odd duration ends
    // between the tenth particle and the eleventh, clear of rounding.
    EXPECT_EQ(births, 13);
    EXPECT_EQ(deaths, 0);
    // The last particle is born at about 0.1 s and lives 0.5 s, so by 0.8 s all are gone.
    RunFor(0.4f);
    EXPECT_EQ(deaths, 13);
    EXPECT_EQ(
        std::ranges::count_if(service.GetComponentsInChildren<engine::AudioSource>(), &engine::AudioSource::IsPlaying),
        13);
}

TEST_F(ParticleHelpersTest, ContentHearsOfDeathsAfterTheCodeListenersHaveGone) {
    auto& events = Spawn<ParticleLifetimeEvents>(R"(
ParticleEmitter: {sprites: particles/dot, burst: 2, rate: 0, duration: 0.1, lifetime: 0.3}
ParticleLifetimeEvents: {particleDied: Pop.Play}
children:
  Pop: {AudioSource: {clip: SFX_BubblePop}})");
    events.SubscribeToDieEvent(events, [] { FAIL(); });
    // Removes the listeners added in code, so FAIL must not run, while the Pop.Play named in the
    // YAML stays.
    events.RemoveDieEvents();
    const engine::AudioSource& pop = *events.GetEntity().GetComponentsInChildren<engine::AudioSource>().front();
    RunFor(0.2f);
    EXPECT_FALSE(pop.IsPlaying());
    RunFor(0.2f);
    EXPECT_TRUE(pop.IsPlaying());
}

}  // namespace
}  // namespace rozized
