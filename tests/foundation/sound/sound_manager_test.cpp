/*
 * Plays sounds through SoundManager on a spawned SoundService and checks the handles, sources,
 * volumes and recorded output. A handle names one sound by its id while sources are reused, so a
 * handle may outlive its sound. Fades make the timing matter: volumes and positions are sampled
 * during a fade as well as after it.
 */
#include "foundation/sound/sound_manager.h"

#include "foundation/sound/sound_load_controller.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "services/storage/saved_data.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using enum AudioClipName;

class SoundManagerTest : public engine::EngineTest {
protected:
    void SetUp() override {
        engine::Content::Define("scenes/Empty.yaml", "children:");
        EngineTest::SetUp();
        Spawn("extends: SoundService");
        RunFrames();
    }

    static float PeakOver(float seconds) {
        // Throws away what was recorded earlier, so the peak covers just these seconds. The test
        // has to call StartRecording first.
        engine::AudioOutput::TakeRecording();
        RunFor(seconds);
        float peak = 0;
        for (engine::Vec2 sample : engine::AudioOutput::TakeRecording()) peak = std::max(peak, std::abs(sample.x));
        return peak;
    }
};

TEST_F(SoundManagerTest, EveryNameHasAClipThatIsAudibleAndDoesNotClip) {
    const auto names = engine::EnumValues<AudioClipName>();
    // Confirms that the list reaches the enum's last name, so the loop below cannot pass on a
    // shortened one.
    ASSERT_EQ(names.back(), Ambient_AmbianceSchoolCorridorArea);
    for (AudioClipName name : std::span(names).subspan(1)) {
        SCOPED_TRACE(engine::EnumName(name));
        const AudioClipSO* sound = SoundLoadController::Instance()->TryGetAudioClipSO(name);
        ASSERT_TRUE(sound);
        const int peak = std::ranges::max(sound->GetAudioClip()->Decode());
        EXPECT_GT(peak, 2000);
        EXPECT_LT(peak, 26000);
    }
}

TEST_F(SoundManagerTest, ARecycledHandleLeavesTheNextSoundAlone) {
    const auto old = SoundManager::PlaySound(UI_MenuClick);
    const engine::AudioSource* source = old.AudioSource();
    SoundManager::StopSound(old.Id(), 1);
    RunFor(0.3f);

    const auto next = SoundManager::PlaySound(SFX_AirVentLoop).SetLoop();
    // Unless the next sound got the same source, the calls on the old handle below would prove
    // nothing.
    ASSERT_EQ(next.AudioSource(), source);
    old.SetVolume(0).ClearAudioSource();
    SoundManager::StopSound(old.Id());
    RunFor(3);
    EXPECT_FALSE(old.IsAudioPlaying());
    EXPECT_TRUE(next.IsAudioPlaying());
    EXPECT_EQ(source->volume, 1);

    SoundManager::StopSound(next.Id());
    RunFor(0.25f);
    // Without a second argument the stop fades for about half a second: 0.25 s in, the volume is
    // halved.
    EXPECT_NEAR(source->volume, 0.5f, 0.05f);
    RunFor(0.3f);
    EXPECT_FALSE(next.IsAudioPlaying());
}

TEST_F(SoundManagerTest, SoundsEndWithTheirParentOrSceneButTheMusicGoesOn) {
    engine::Entity& tap = engine::Entity::Create("Tap");
    const auto attached = SoundManager::PlaySoundSpatial(SFX_WaterPourLoop, tap).SetLoop();
    const auto loose = SoundManager::PlaySound(SFX_AirVentLoop).SetLoop();
    SoundManager::PlaySoundtrack(Soundtrack_SoundtrackTownTheme);
    engine::Destroy(tap);
    RunFrames(2);
    EXPECT_FALSE(attached.IsAudioPlaying());
    EXPECT_TRUE(loose.IsAudioPlaying());

    engine::Scenes::LoadNow("Empty");
    RunFrames();
    EXPECT_FALSE(loose.IsAudioPlaying());
    EXPECT_TRUE(SoundManager::Soundtrack().IsAudioPlaying());
    EXPECT_TRUE(SoundManager::PlaySound(SFX_Chime).IsAudioPlaying());
}

TEST_F(SoundManagerTest, TheSoundtrackRestartsOnlyForOtherMusic) {
    const auto music = SoundManager::Soundtrack();
    SoundManager::PlaySoundtrack(Soundtrack_SoundtrackTownTheme);
    RunFor(2);
    SoundManager::StopSoundtrack();
    RunFor(0.25f);
    SoundManager::PlaySoundtrack(Soundtrack_SoundtrackTownTheme);
    RunFor(0.75f);
    // 2 + 0.25 + 0.75 s: asking for the same music during its fade-out lets it play on and brings
    // the volume back to 1.
    EXPECT_NEAR(music.Time(), 3, 0.05f);
    EXPECT_EQ(music.AudioSource()->volume, 1);

    SoundManager::PauseMusic(false);
    RunFor(2);
    SoundManager::UnPauseMusic(false);
    // The position has gone from 3 to 5, so it moves on through the 2 s between these two calls.
    EXPECT_NEAR(music.Time(), 5, 0.05f);

    SoundManager::PlaySoundtrack(Soundtrack_JukeboxRock);
    RunFor(1.5f);
    EXPECT_EQ(music.AudioSource()->Clip()->Name(), "Soundtrack_JukeboxRock");
    // 1.5 s after the request the new track stands at 1 s, so it starts about half a second after
    // being asked for.
    EXPECT_NEAR(music.Time(), 1, 0.05f);
}

TEST_F(SoundManagerTest, TheSwitchSilencesEverythingAndRefusesNewSounds) {
    engine::AudioOutput::StartRecording();
    Spawn("AmbienceController: Ambient_AmbianceOutside");
    SoundManager::PlaySoundtrack(Soundtrack_SoundtrackTownTheme);
    SoundManager::PlaySound(SFX_AirVentLoop).SetLoop();
    EXPECT_GT(PeakOver(1), 0.05f);

    SoundManager::OnToggleSound();
    RunFor(0.1f);
    EXPECT_EQ(SoundManager::PlaySound(SFX_Chime).Id(), "");
    EXPECT_LT(PeakOver(1), 1e-4f);
    EXPECT_EQ(SavedData::GetInt("ZentIndicator_Sounds"), 1);

    // Switching back on makes the running sounds heard again without any new play call.
    SoundManager::OnToggleSound();
    EXPECT_GT(PeakOver(1), 0.05f);
}

}  // namespace
}  // namespace rozized
