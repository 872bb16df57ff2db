/*
 * Drives the recording classes through an engine fixture, with a writer that keeps what it
 * receives in memory instead of making a movie. The movie test is one sequence in which each step
 * rests on the one before: replace the writer, set the screen size, let a countdown start the
 * recorder, pause, mix sound, stop.
 */
#include "platform/device/video.h"
#include "shell/recording/android_utils.h"
#include "shell/recording/recording_widgets.h"
#include "shell/recording/video_recording_manager.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using RecordingTest = engine::EngineTest;

// Says it is recording even before Start, and each write replaces the last, so a test sees the
// latest frame time and sound block.
struct Movie : engine::MovieWriter {
    void Start(const Format& started, std::int64_t) override { format = started; }
    bool IsRecording() const override { return true; }
    void WriteFrame(const engine::RenderTarget&, std::int64_t time) override { lastFrame = time; }
    void WriteSound(std::span<const float> samples, std::int64_t) override {
        sound.assign(samples.begin(), samples.end());
    }

    Format format;
    std::int64_t lastFrame = 0;
    std::vector<float> sound;
};

TEST_F(RecordingTest, TheManagerRemovesItselfAndHoldsNothingUp) {
    const engine::Ref<engine::Entity> controls = &engine::Template<>("VideoRecording").Instantiate();
    RunFrames();
    EXPECT_FALSE(controls);
    bool left = false;
    // With no popup to show, the call returns false but has already run the callback, so a caller
    // that waits for it to leave is not stuck.
    EXPECT_FALSE(VideoRecordingManager::TryShowRecordingEndPopup([&] { left = true; }));
    EXPECT_TRUE(left);
}

TEST_F(RecordingTest, AMovieIsScaledMixedAndHasNoGapAfterAPause) {
    engine::MovieWriter::Replace(std::make_unique<Movie>());
    const auto& movie = static_cast<Movie&>(*engine::MovieWriter::Instance());
    engine::Application::SetScreenSize({2560, 1440});
    Spawn("{tag: MainCamera, Camera: {}}");
    auto& recorder = Spawn<GameplayRecorder>(
        "{GameplayRecorder: {videoRecordedPopup: Saved}, children: {Lens: {Camera: {}}, Saved: {active: false}}}");
    auto& counter = Spawn<TimeCounter>("{TimeCounter: {}, UiLabel: {}}");
    counter.StartTimer([&] { recorder.StartRecording(RecordedSound::Microphone); });
    RunFor(3.9f);
    EXPECT_FALSE(GameplayRecorder::IsRecording());
    RunFor(1.1f);
    EXPECT_THAT(movie.format,
                testing::FieldsAre(testing::EndsWith("/DevuzuzEveda000.mov"), "h264", 1920, 1080, 1, 48000));

    recorder.SetPaused(true);
    RunFor(10);
    recorder.SetPaused(false);
    RunFrames();
    EXPECT_NEAR(movie.lastFrame, 7e6, 1e5);

    std::array game{1.0f};
    std::array voice{0.25f};
    recorder.FilterGameSound(game);
    recorder.FilterMicrophoneSound(voice);
    // Game 1.0 and voice 0.25 arrive as one sample of 0.75, not the plain sum 1.25, and the
    // filters then leave both buffers silent.
    EXPECT_THAT(movie.sound, testing::ElementsAre(0.75f));
    EXPECT_EQ(game[0] + voice[0], 0);
    recorder.StopRecording();
    EXPECT_TRUE(recorder.GetEntity().Find("Saved")->IsActive());
}

TEST_F(RecordingTest, ARefusedMicrophoneIsExplained) {
    Spawn<AndroidUtils>("AndroidUtils:").StartRecording();
    RunFrames();
    EXPECT_TRUE(Logged("Need RECORD_AUDIO permission"));
}

}  // namespace
}  // namespace rozized
