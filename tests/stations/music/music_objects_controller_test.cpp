/*
 * Checks when a location's music plays and what silences it: the radio, the sound switch, blockers
 * such as a ringing alarm, and a disc. The sound service and the radio stay alive throughout a
 * test, while Enter replaces the music controller, standing in for a new visit. Results are read
 * from the clip the sound manager is playing, after enough time for fades.
 */
#include "stations/music/music_objects_controller.h"

#include "foundation/sound/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "rooms/alarms/alarm_controllers.h"
#include "stations/music/click_action_toggle_music.h"
#include "stations/music/music_disc_player_controller.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

constexpr auto kLocationMusic = "Soundtrack_SoundtrackDazarOvov";

class MusicObjectsControllerTest : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The sound service comes first, since the music controller starts its soundtrack as soon
        // as it is spawned.
        Spawn("extends: SoundService");
        radio = &Spawn<ClickActionToggleMusic>("ClickActionToggleMusic: {hasSkeletalAnimation: false}");
        Enter();
    }

    void Enter() {
        // The first call finds no controller to destroy. Later calls remove the old one at once,
        // so two never compete for the soundtrack.
        if (music) engine::DestroyNow(music->GetEntity());
        music = &Spawn<MusicObjectsController>("extends: DazarOvovSound");
        RunFrames();
    }

    /// Once the fades are over; empty for silence.
    static std::string Playing() {
        // Each call moves the simulation on by 1.2 s, so asking what plays is not free of side
        // effects.
        RunFor(1.2f);
        const auto soundtrack = SoundManager::Soundtrack();
        return soundtrack.IsAudioPlaying() ? soundtrack.AudioSource()->Clip()->Name() : "";
    }

    engine::Ref<MusicObjectsController> music;
    engine::Ref<ClickActionToggleMusic> radio;
};

TEST_F(MusicObjectsControllerTest, OnlyThePlayersOwnChoiceIsRemembered) {
    EXPECT_EQ(Playing(), kLocationMusic);
    // Stopping through the controller lasts for this visit only; a click on the radio carries over
    // to the next.
    music->StopMainSoundtrack();
    EXPECT_EQ(Playing(), "");
    Enter();
    EXPECT_EQ(Playing(), kLocationMusic);

    radio->HandleClick();
    Enter();
    EXPECT_EQ(Playing(), "");
    radio->HandleClick();
    EXPECT_EQ(Playing(), kLocationMusic);
}

TEST_F(MusicObjectsControllerTest, MusicNeedsTheSoundSwitchAndNoBlocker) {
    engine::Entity& alarm = engine::Entity::Create("Alarm");
    engine::Entity& bell = engine::Entity::Create("Bell");
    // The alarm is added twice but removed once. Music returns after the bell goes, so a blocker
    // counts once however often it is added.
    for (engine::Entity* blocker : {&alarm, &alarm, &bell}) music->AddMusicBlocker(*blocker);
    music->RemoveMusicBLocker(alarm);
    EXPECT_EQ(Playing(), "");
    music->RemoveMusicBLocker(bell);
    EXPECT_EQ(Playing(), kLocationMusic);

    SoundManager::OnToggleSound();
    EXPECT_EQ(Playing(), "");
    SoundManager::OnToggleSound();
    EXPECT_EQ(Playing(), kLocationMusic);
}

TEST_F(MusicObjectsControllerTest, ARingingAlarmHoldsTheMusicUntilItStops) {
    engine::Entity& alarm = engine::Entity::Create("Alarm");
    AlarmLoop loop;
    // The loop is given only a clip and the entity, not the music controller; it must block and
    // release the music by itself.
    loop.Start(AudioClipName::SFX_EnterRoom, alarm);
    EXPECT_EQ(Playing(), "");
    loop.Stop(alarm);
    EXPECT_EQ(Playing(), kLocationMusic);
}

TEST_F(MusicObjectsControllerTest, ADiscReplacesTheMusicUntilItStops) {
    auto& player = engine::Entity::Create("Player").AddComponent<MusicDiscPlayerController>();
    music->PlayCustomSoundtrack(player, AudioClipName::Soundtrack_JukeboxRock);
    EXPECT_EQ(Playing(), "Soundtrack_JukeboxRock");
    // The location's own music must come back without a further call.
    music->StopCustomSoundtrack(AudioClipName::Soundtrack_JukeboxRock);
    EXPECT_EQ(Playing(), kLocationMusic);
}

}  // namespace
}  // namespace rozized
