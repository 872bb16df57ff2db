/*
 * Plays one short beep through the engine and checks what reaches the output by measuring recorded
 * samples. Beeper spawns a source from YAML fields, and Listen plays it and reduces one frame of
 * sound to a level per channel and a pitch. Recording has to start before the first Listen; the
 * tests of timing and of broken files need none.
 */
#include "platform/audio/audio_source.h"

#include <fstream>

#include "platform/audio/audio_output.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Heard {
    Vec2 level{0};
    float hertz = 0;
};

class AudioSourceTest : public EngineTest {
protected:
    /// The clip is a steady 1480 Hz for 0.12 s.
    static AudioSource& Beeper(std::string_view fields = "") {
        // Doubled braces are fmt's escape for literal ones. With no fields a trailing comma is
        // left, which a YAML flow mapping allows.
        return Spawn<AudioSource>(fmt::format("AudioSource: {{clip: SFX_CashRegisterBeep, {}}}", fields));
    }

    /// Plays the source and measures one frame from the middle of the beep.
    static Heard Listen(AudioSource& source) {
        source.Play();
        RunFrames(2);
        // Drops the first two frames, so that only the next one is measured.
        AudioOutput::TakeRecording();
        RunFrames(1);
        const std::vector<Vec2> samples = AudioOutput::TakeRecording();
        Heard heard;
        int risingEdges = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            heard.level += samples[i] * samples[i];
            risingEdges += samples[i - 1].x < 0 && samples[i].x >= 0;
        }
        heard.level = glm::sqrt(heard.level / static_cast<float>(samples.size()));
        // One frame holds about 24.7 cycles of 1480 Hz, so a count of 24 or 25 gives 1440 or 1500;
        // hence the tolerance of 70.
        heard.hertz = static_cast<float>(risingEdges / kFrame);
        // Outlasts the beep, so the next measurement does not hear this one.
        RunFor(0.3f);
        return heard;
    }
};

TEST_F(AudioSourceTest, IsHeardAtItsLevelAndPitch) {
    AudioOutput::StartRecording();
    const Heard plain = Listen(Beeper());
    EXPECT_NEAR(plain.hertz, 1480, 70);
    EXPECT_NEAR(plain.level.x, 0.09f, 0.03f);
    EXPECT_NEAR(Listen(Beeper("pitch: 1.5")).hertz, 2220, 70);
    EXPECT_NEAR(Listen(Beeper("volume: 0.5")).level.x, plain.level.x / 2, 0.003f);
    EXPECT_NEAR(Listen(Beeper("group: {decibels: -20}")).level.x, plain.level.x / 10, 0.001f);
    // -80 dB is a factor of 0.0001, which turns 0.09 into 0.000009.
    EXPECT_LT(Listen(Beeper("group: {decibels: -80}")).level.x, 1e-5f);
}

TEST_F(AudioSourceTest, ASpatialSoundIsPannedAndFadesOutOfView) {
    AudioOutput::StartRecording();
    AudioSource& source = Beeper("spatialBlend: 1");
    source.GetEntity().SetPosition({20, 0, 0});
    const Heard right = Listen(source);
    EXPECT_GT(right.level.y, right.level.x * 1.3f);
    source.GetEntity().SetPosition({-80, 0, 0});
    // The left channel is the one nearer to the source, so silence there comes from distance and
    // not from panning.
    EXPECT_LT(Listen(source).level.x, 1e-5f);
}

TEST_F(AudioSourceTest, PlaysPausesAndEndsWithNoDevice) {
    AudioSource& source = Beeper();
    source.Play();
    RunFrames(3);
    source.Pause();
    RunFor(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.05f, 0.001f);

    // Three more frames reach 0.1 s, still inside the clip; two more pass 0.12 s, where the
    // position returns to 0.
    source.Resume();
    RunFrames(3);
    EXPECT_TRUE(source.IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);

    source.loop = true;
    source.Play();
    RunFor(1);
    EXPECT_TRUE(source.IsPlaying());
    source.GetEntity().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, AMalformedFileIsReportedByName) {
    const std::string path = options.dataDir + "/broken.ogg";
    std::ofstream(path) << "OggS and nothing more";
    EXPECT_EQ(AudioClip::Open(path), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(path)));
}

}  // namespace
}  // namespace engine
