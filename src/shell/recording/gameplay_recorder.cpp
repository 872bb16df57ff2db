/*
 * Writes a second camera's picture and optional sound to a movie file. OnUpdate sends video frames
 * while the two sound filters send audio, and both take their times from NextStamp, which measures
 * from the shared startTime. The recording, paused and sound flags are static, so they hold for
 * the whole process. StartRecording resets the clock and the last stamps; StopRecording closes the
 * file and then shows the popup.
 */
#include "shell/recording/gameplay_recorder.h"

#include "analytics/events/zent_beacon_wrapper.h"
#include "platform/device/video.h"
#include "platform/render/camera.h"
#include "platform/render/render_target.h"
#include "services/storage/saved_data.h"

namespace rozized {
namespace {

using engine::MovieWriter;

constexpr std::int64_t START_TIME_OFFSET = 6000000;
constexpr float GAME_AUDIO_VOLUME = 0.5f;
constexpr int kSampleRate = 48000;

}  // namespace

ENGINE_REGISTER(GameplayRecorder);

void GameplayRecorder::Describe(engine::Type<GameplayRecorder>& type) {
    type.Field("renderCamera", &GameplayRecorder::renderCamera).Wire(engine::Wiring::Children).Required();
    type.Field("videoRecordedPopup", &GameplayRecorder::videoRecordedPopup).Required();
}

void GameplayRecorder::OnCreate() {
    PrepareTexture();
    engine::Scenes::OnLoaded.Add(this, &GameplayRecorder::PrepareTexture);
    // The number is used up on each creation, even if nothing gets recorded. Without a saved value
    // it starts at -1 + 1 = 0, which is written as 000.
    const int number = SavedData::GetInt("last_video_id", -1) + 1;
    SavedData::SetInt("last_video_id", number);
    cachePath = fmt::format("file://{}/cache/DevuzuzEveda{:03}.mov", engine::Application::Options().dataDir, number);
}

void GameplayRecorder::PrepareTexture() {
    const engine::Vec2 screen = engine::Application::ScreenSize();
    // The saved setting caps the height, and the 1.0 prevents enlarging: with a cap of 1080, a
    // 2560 x 1440 screen is scaled by 0.75 to 1920 x 1080.
    const float scale =
        std::min(1.0f, static_cast<float>(SavedData::GetInt("recording_max_resolution", 1080)) / screen.y);
    renderCamera->SetTarget(std::make_shared<engine::RenderTarget>(screen * scale));
    renderCamera->GetEntity().SetActive(true);
}

bool GameplayRecorder::IsTextureValid() const {
    const engine::RenderTarget* texture = renderCamera->Target().get();
    // The main camera is part of the test because WriteFrame reads its position.
    return texture && texture->Size().x > 0 && texture->Size().y > 0 && engine::Camera::Main();
}

void GameplayRecorder::StartRecording(RecordedSound source) {
    if (recording) return;
    const engine::Vec2i size = renderCamera->PixelSize();
    MovieWriter::Instance()->Start(
        {cachePath, "h264", size.x, size.y, source == RecordedSound::None ? 0 : 1, kSampleRate}, START_TIME_OFFSET);
    sound = source;
    startTime = engine::Time::Now();
    // Picture and sound keep separate last stamps, so a frame and a sound buffer may share the
    // same time.
    lastAudioTime = lastVideoTime = 0;
    recording = true;
    paused = false;
}

void GameplayRecorder::StopRecording() {
    // The flag is cleared before the file is finished, so a repeated call cannot finish it twice.
    if (!std::exchange(recording, false)) return;
    engine::Guard(this, [this] {
        MovieWriter::Instance()->FinishAndSave();
        videoRecordedPopup->SetActive(true);
        ZentBeaconWrapper::SendIntervalEvent({EventNames::PLAYER_BEHAVIOUR, Categories::SCREEN_RECORDING,
                                              SubCategories::RECORDING_TIMES, Stats::SCREEN_RECORDED});
    });
}

void GameplayRecorder::SetPaused(bool pause) {
    // A repeated call with the same value stops here; otherwise a second pause would overwrite
    // pauseStartTime and lose part of the gap.
    if (!recording || std::exchange(paused, pause) == pause) return;
    if (pause) {
        pauseStartTime = engine::Time::Now();
    } else {
        // Moving the start forward removes the pause from the movie's time. Started at 10, paused
        // at 14 and resumed at 20, the start becomes 16, so at 21 the movie stands at 5 s.
        startTime += engine::Time::Now() - pauseStartTime;
    }
}

void GameplayRecorder::OnUpdate() {
    if (!recording) return;
    if (!IsTextureValid()) {
        engine::LogWarning("Texture is not valid, stopping recording");
        return StopRecording();
    }
    if (!paused && MovieWriter::Instance()->IsRecording()) WriteFrame();
}

void GameplayRecorder::WriteFrame() try {
    renderCamera->GetEntity().SetPosition(engine::Camera::Main()->Position());
    if (const auto stamp = NextStamp(lastVideoTime))
        MovieWriter::Instance()->WriteFrame(*renderCamera->Target(), *stamp);
} catch (const std::exception& error) {
    engine::LogWarning(fmt::format("An error occurred while writing video: {}", error.what()));
    StopRecording();
}

void GameplayRecorder::FilterGameSound(std::span<float> samples) {
    if (sound == RecordedSound::Game) WriteSound(samples);
    if (!IsMicrophoneRecording()) return;
    // Kept for FilterMicrophoneSound to mix in. During a pause nothing is kept, but the buffer is
    // still silenced below.
    if (!paused) sceneAudioData.assign(samples.begin(), samples.end());
    // The microphone would pick the game up a second time.
    std::ranges::fill(samples, 0);
}

void GameplayRecorder::FilterMicrophoneSound(std::span<float> samples) {
    if (!IsMicrophoneRecording()) return;
    if (sceneAudioData.size() == samples.size()) {
        // The game is mixed in at half volume: a voice sample of 0.2 and a game sample of 0.6 give
        // 0.5. Clearing the buffer afterwards keeps the same game sound from being mixed in twice.
        for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += sceneAudioData[i] * GAME_AUDIO_VOLUME;
        sceneAudioData.clear();
    } else if (!sceneAudioData.empty()) {
        engine::LogWarning("The arrays are of different lengths!");
    }
    WriteSound(samples);
    std::ranges::fill(samples, 0);
}

void GameplayRecorder::WriteSound(std::span<const float> samples) {
    if (!recording || paused || !IsTextureValid()) return;
    if (const auto stamp = NextStamp(lastAudioTime)) MovieWriter::Instance()->WriteSound(samples, *stamp);
}

std::optional<std::int64_t> GameplayRecorder::NextStamp(std::int64_t& last) const {
    const std::int64_t stamp = static_cast<std::int64_t>((engine::Time::Now() - startTime) * 1e6) + START_TIME_OFFSET;
    // Stamps within a track must rise, so a frame or buffer that comes no later than the last one
    // is dropped. The first passes even at time 0, since the offset already puts it above 0.
    if (stamp <= last) return std::nullopt;
    return last = stamp;
}

}  // namespace rozized
