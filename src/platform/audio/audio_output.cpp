/*
 * Plays clips through OpenAL, on the sound card or on a loopback device whose mix is pulled into
 * memory frame by frame. Both are the one global Device, which owns the context, the decoded
 * buffers and the voices; it is null in a headless run that does not record, and after shutdown.
 * StartVoice joins a clip's buffer to a voice, and StopVoice or LetRingOut hands the voice back
 * for reuse. StartVoice needs an open device, so IsOpen has to be asked first.
 */
#include "platform/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <future>
#include <map>

#include "platform/audio/audio_clip.h"
#include "platform/core/application.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"

namespace engine {
namespace {

/// Longer clips are decoded on another thread, so that starting music does not hold up a frame.
constexpr float kLongestDecodedAtOnce = 4;

class Device {
public:
    /// Null when the device is null or unusable.
    static std::unique_ptr<Device> Open(ALCdevice* handle, const ALCint* attributes) {
        if (!handle) return nullptr;
        auto device = std::make_unique<Device>();
        // Taken over before anything can fail, so that an early return closes the device as well.
        device->handle.reset(handle);
        device->context = alcCreateContext(handle, attributes);
        if (!device->context || !alcMakeContextCurrent(device->context)) return nullptr;
        // Turns off OpenAL's own fading with distance: loudness comes from the gain alone, and
        // position serves only for panning.
        alDistanceModel(AL_NONE);
        return device;
    }

    ~Device() {
        if (!context) return;
        alcMakeContextCurrent(context);
        // Sources go before buffers, since OpenAL does not delete a buffer that a source still
        // uses. The handle is a member and closes after this body, once the context is gone.
        alDeleteSources(static_cast<ALsizei>(voices.size()), voices.data());
        for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }

    /// 0 while the clip is being decoded.
    ALuint BufferOf(const AudioClip& clip) {
        Buffer& buffer = buffers[clip.GetObjectId()];
        if (buffer.name) return buffer.name;
        if (!buffer.samples.valid()) {
            // While recording, even long clips are decoded on the spot, so what is heard does not
            // depend on how fast another thread runs.
            const bool atOnce = recordedUntil || clip.Length() <= kLongestDecodedAtOnce;
            // The other thread works on the clip itself, which therefore has to outlive the
            // decoding.
            buffer.samples = std::async(atOnce ? std::launch::deferred : std::launch::async, &AudioClip::Decode, &clip);
        }
        // A deferred task reports `deferred`, not `timeout`, so it passes on to get(), which
        // decodes right here. One on another thread gives 0 until it is done, and the caller has
        // to try again.
        if (buffer.samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return 0;
        const std::vector<std::int16_t> samples = buffer.samples.get();
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, clip.Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip.SampleRate());
        return buffer.name;
    }

    /// 0 when all are in use.
    ALuint TakeVoice() {
        // A released voice may still be ringing out, so only one that has stopped playing is
        // taken.
        const auto silent = std::ranges::find_if(released, [](ALuint voice) {
            ALint state = 0;
            alGetSourcei(voice, AL_SOURCE_STATE, &state);
            return state != AL_PLAYING;
        });
        ALuint voice = 0;
        if (silent != released.end()) {
            voice = *silent;
            released.erase(silent);
        } else {
            alGenSources(1, &voice);
            // The name stays 0 when the device has no more sources to give.
            if (voice) voices.push_back(voice);
        }
        return voice;
    }

    void Release(ALuint voice) { released.push_back(voice); }

    void SetPaused(bool paused) { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handle.get()); }

    void Record() {
        // Worked out from the total time, not from each frame's length, so rounding never adds up.
        // From 1 s to 1.016 s it goes from 44100 to 44805, which makes 705 samples.
        const auto now = static_cast<std::size_t>(Time::Real() * AudioOutput::kRecordingRate);
        // The first call finds no earlier position, so it counts 0 and only marks where the
        // recording starts.
        const std::size_t count = now - recordedUntil.value_or(now);
        recordedUntil = now;
        if (count == 0) return;
        recording.resize(recording.size() + count);
        alcRenderSamplesSOFT(handle.get(), &recording[recording.size() - count], static_cast<ALCsizei>(count));
    }

    /// In samples since start-up; empty for a sound card.
    std::optional<std::size_t> recordedUntil;
    // One element is one stereo frame of two floats, the layout that StartRecording asks of the
    // loopback device.
    std::vector<Vec2> recording;

private:
    struct Buffer {
        ALuint name = 0;
        std::future<std::vector<std::int16_t>> samples;
    };

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle{nullptr, &alcCloseDevice};
    ALCcontext* context = nullptr;
    std::map<ObjectId, Buffer> buffers;
    std::vector<ALuint> voices;
    std::vector<ALuint> released;
};

std::unique_ptr<Device> device;
float masterVolume = 1;

const PhaseHook openSoundCard(Phase::BeforeSplash, [] {
    if (Application::Options().headless) return;
    device = Device::Open(alcOpenDevice(nullptr), nullptr);
    if (!device) LogWarning("There is no sound device: the game will be silent");
    Application::OnPause.Add(Owner::Process(), [](bool paused) {
        if (device) device->SetPaused(paused);
    });
});

const PhaseHook record(Phase::Input, [] {
    // A sound card mixes by itself; only a loopback device has to be asked for its samples.
    if (device && device->recordedUntil) device->Record();
});

const PhaseHook closeDevice(Phase::Shutdown, [] { device.reset(); });

}  // namespace

float AudioOutput::Volume() { return masterVolume; }

// Voices already playing keep their old gain until UpdateVoice is next called for them.
void AudioOutput::SetVolume(float volume) { masterVolume = Clamp01(volume); }

Vec3 AudioOutput::ListenerPosition() {
    const Camera* camera = Camera::Main();
    return camera ? camera->Position() : Vec3(0);
}

void AudioOutput::StartRecording() {
    // Only one device can exist, so recording needs a run in which no sound card was opened.
    if (device) throw std::logic_error("The sound output is open already");
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_STEREO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             kRecordingRate,
                             0};
    device = Device::Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
    if (!device) throw std::runtime_error("Cannot open the loopback sound device");
    device->Record();
}

std::vector<Vec2> AudioOutput::TakeRecording() {
    return device ? std::exchange(device->recording, {}) : std::vector<Vec2>();
}

bool AudioOutput::IsOpen() { return device != nullptr; }

unsigned AudioOutput::StartVoice(const AudioClip& clip, float from, const VoiceSettings& settings) {
    const ALuint buffer = device->BufferOf(clip);
    // The buffer and the start are checked first, so a clip that is not ready, or is already past
    // its end, uses up no voice.
    const ALuint voice = buffer && from < clip.Length() ? device->TakeVoice() : 0;
    if (!voice) return 0;
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice, AL_SEC_OFFSET, from);
    // Set before playing, so that the first samples mixed already have the right gain and
    // position.
    UpdateVoice(voice, settings);
    alSourcePlay(voice);
    return voice;
}

// A gain of 0.5 at a master volume of 0.5 plays at 0.25. A pan of 1 puts the voice at x 0.58 and z
// -1, about 30 degrees to the right; 0 is straight ahead.
void AudioOutput::UpdateVoice(unsigned voice, const VoiceSettings& settings) {
    alSourcef(voice, AL_GAIN, settings.gain * masterVolume);
    alSourcef(voice, AL_PITCH, settings.pitch);
    // Thirty degrees to either side, where a pair of speakers stands.
    alSource3f(voice, AL_POSITION, settings.pan * 0.58f, 0, -1);
    alSourcei(voice, AL_LOOPING, settings.loop);
}

void AudioOutput::StopVoice(unsigned voice) {
    if (voice && device) alSourceStop(voice);
    // Already silent by now, so the voice can be reused at once.
    LetRingOut(voice);
}

// The voice plays on to its end and is reused only after that. The caller must forget its number,
// which may next belong to another sound.
void AudioOutput::LetRingOut(unsigned voice) {
    if (voice && device) device->Release(voice);
}

}  // namespace engine
