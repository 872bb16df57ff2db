/*
 * Checks how the instrument loops of several avatars keep in step, first the arithmetic of the
 * starting position and then the loops themselves. The controller lists its loops in the order
 * they started. A new one begins at the furthest position already playing, wrapped into its own
 * length, and a stop removes the avatar's earliest entry.
 */
#include "avatar/events/music_instrument_controller.h"

#include "foundation/sound/audio_clip_so.h"
#include "foundation/sound/sound_load_controller.h"
#include "items/avatars/animation_name.h"
#include "platform/audio/audio_clip.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

TEST(InstrumentsInStep, ANewLoopJoinsTheFurthestOneWrappedIntoItsOwnLength) {
    struct Case {
        float furthest, length, start;
    };
    // The start is the remainder of position by length: 4 into 3 gives 1, and 7.5 into 2.5 gives
    // 0. A length of zero or less gives 0.
    for (const Case& c :
         {Case{0, 3, 0}, Case{1.5f, 3, 1.5f}, Case{4, 3, 1}, Case{7.5f, 2.5f, 0}, Case{3, 0, 0}, Case{3, -1, 0}}) {
        EXPECT_FLOAT_EQ(MusicInstrumentController::JoinPosition(c.furthest, c.length), c.start)
            << c.furthest << " into " << c.length;
    }
}

/// Players on a stage with the sound service, which keeps the instruments' loops.
class Band : public engine::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Spawn("extends: SoundService");
    }

    static float Length(AudioClipName clip) {
        return SoundLoadController::Instance()->TryGetAudioClipSO(clip)->GetAudioClip()->Length();
    }
    static const std::vector<MusicInstrumentController::ActiveInstrument>& Playing() {
        return MusicInstrumentController::CurrentlyPlaying();
    }
};

TEST_F(Band, ASecondAvatarJoinsTheFirstInStepAndEachStopsOnlyItsOwnFirstLoop) {
    engine::Entity& drummer = Spawn("name: Drummer");
    engine::Entity& trumpeter = Spawn("name: Trumpeter");
    MusicInstrumentController::StartPlayingInstrument("drummer", AnimationName::PlayingDrums, drummer);
    MusicInstrumentController::StartPlayingInstrument("drummer", AnimationName::PlayingDrums, drummer);
    ASSERT_EQ(Playing().size(), 1u) << "the same instrument of the same avatar plays once";
    // Lets the drums get well past their beginning, so that joining them differs from starting at
    // 0.
    RunFor(1.3f);

    const float drums = Playing()[0].AudioSourceController.Time();
    ASSERT_GT(drums, 1);
    MusicInstrumentController::StartPlayingInstrument("trumpeter", AnimationName::PlayingTrumpet, trumpeter);
    ASSERT_EQ(Playing().size(), 2u);
    RunFrames();
    const float joined = MusicInstrumentController::JoinPosition(Playing()[0].AudioSourceController.Time(),
                                                                 Length(AudioClipName::SFX_MusicTrumpet));
    // A joined position near 0 would also fit a loop that began anew, and the next check would
    // prove nothing.
    ASSERT_GT(joined, 0.5f);
    EXPECT_NEAR(Playing()[1].AudioSourceController.Time(), joined, 0.05f);

    MusicInstrumentController::StartPlayingInstrument("drummer", AnimationName::PlayingMaracas, drummer);
    ASSERT_EQ(Playing().size(), 3u) << "another instrument of the same avatar adds a loop";
    // The list holds drums, trumpet and maracas. This removes the drummer's first entry, the
    // drums, so the trumpet moves to index 0 and the maracas to 1.
    MusicInstrumentController::StopPlayingInstrument("drummer");
    ASSERT_EQ(Playing().size(), 2u);
    EXPECT_EQ(Playing()[0].AvatarID, "trumpeter");
    EXPECT_EQ(Playing()[1].AudioClipName, AudioClipName::SFX_MusicShakers);
    // An empty id matches no entry and must stop nothing.
    MusicInstrumentController::StopPlayingInstrument("");
    EXPECT_EQ(Playing().size(), 2u);
}

}  // namespace
}  // namespace rozized
