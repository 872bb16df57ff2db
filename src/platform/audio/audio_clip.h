#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/assets.h"

namespace engine {

/// A baked effect or piece of music, by its name. Loading reads only its format and length.
class AudioClip : public Asset {
public:
    static std::unique_ptr<AudioClip> LoadAsset(const std::string& name);
    /// Null, and logged with the path, when the file is not Ogg Vorbis in mono or stereo.
    static std::unique_ptr<AudioClip> Open(const std::string& path);

    /// In seconds.
    float Length() const { return length; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// The interleaved samples, as far as they can be read. Safe on any thread.
    std::vector<std::int16_t> Decode() const;

private:
    std::string path;
    float length = 0;
    int channels = 0;
    int sampleRate = 0;
};

}  // namespace engine
