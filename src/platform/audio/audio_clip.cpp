/*
 * Reads Ogg Vorbis files through libvorbisfile. LoadAsset finds the baked file for a name and Open
 * takes only the format and length from it; Decode later opens the same path again to produce the
 * samples.
 */
#include "platform/audio/audio_clip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <filesystem>

#include "platform/assets/content.h"
#include "platform/core/log.h"

namespace engine {
namespace {

struct VorbisFile {
    explicit VorbisFile(const std::string& path) : isOpen(ov_fopen(path.c_str(), &file) == 0) {}
    // A copy would make ov_clear run twice on the same decoder state.
    VorbisFile(const VorbisFile&) = delete;
    ~VorbisFile() {
        if (isOpen) ov_clear(&file);
    }

    // Declared before isOpen, whose initialiser opens into it: in the other order the `{}` would
    // wipe what ov_fopen had filled in.
    OggVorbis_File file{};
    bool isOpen;
};

}  // namespace

std::unique_ptr<AudioClip> AudioClip::LoadAsset(const std::string& name) {
    const std::string path = Content::BakedPath("sounds/" + name + ".ogg");
    return std::filesystem::exists(path) ? Open(path) : nullptr;
}

std::unique_ptr<AudioClip> AudioClip::Open(const std::string& path) {
    VorbisFile vorbis(path);
    const vorbis_info* info = vorbis.isOpen ? ov_info(&vorbis.file, -1) : nullptr;
    if (!info || info->channels > 2 || ov_pcm_total(&vorbis.file, -1) <= 0) {
        LogError("Cannot read the sound file " + path);
        return nullptr;
    }
    auto clip = std::make_unique<AudioClip>();
    clip->path = path;
    clip->length = static_cast<float>(ov_time_total(&vorbis.file, -1));
    clip->channels = info->channels;
    clip->sampleRate = static_cast<int>(info->rate);
    return clip;
}

std::vector<std::int16_t> AudioClip::Decode() const {
    std::vector<std::int16_t> samples;
    VorbisFile vorbis(path);
    while (vorbis.isOpen) {
        std::int16_t chunk[4096];
        const long bytes = ov_read(&vorbis.file, reinterpret_cast<char*>(chunk), sizeof chunk,
                                   std::endian::native == std::endian::big, sizeof chunk[0], true, nullptr);
        // Zero is the end and a negative value an error; either way the samples so far are kept.
        if (bytes <= 0) break;
        // ov_read counts bytes: 4096 of them are 2048 samples.
        samples.insert(samples.end(), chunk, chunk + bytes / sizeof chunk[0]);
    }
    return samples;
}

}  // namespace engine
