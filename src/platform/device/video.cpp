#include "platform/device/video.h"

#include "platform/core/log.h"

namespace engine {
namespace {

std::unique_ptr<MovieWriter> current = std::make_unique<MovieWriter>();

}  // namespace

MovieWriter& MovieWriter::Get() { return *current; }
void MovieWriter::Replace(std::unique_ptr<MovieWriter> writer) { current = std::move(writer); }
void MovieWriter::Start(const Format&, std::int64_t) { LogInfo("This platform is not supported."); }

}  // namespace engine
