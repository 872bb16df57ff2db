#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/core/single_object.h"

namespace engine {

class RenderTarget;

/// Writes a movie and puts it in the user's gallery. The desktop has no encoder: this base class never records.
class MovieWriter : public SingleObject<MovieWriter> {
public:
    struct Format {
        std::string url;
        std::string codec;
        int width = 0;
        int height = 0;
        /// 0 for a silent movie.
        int channels = 0;
        int sampleRate = 0;
    };

    virtual ~MovieWriter() = default;

    // Times are in microseconds.
    virtual void Start(const Format& format, std::int64_t time);
    virtual bool IsRecording() const { return false; }
    virtual void WriteFrame(const RenderTarget&, std::int64_t /*time*/) {}
    virtual void WriteSound(std::span<const float>, std::int64_t /*time*/) {}
    virtual void FinishAndSave() {}
};

}  // namespace engine
