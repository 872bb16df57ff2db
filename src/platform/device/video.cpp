/*
 * Starting the base writer only logs a line, recording nothing.
 */
#include "platform/device/video.h"

#include "platform/core/log.h"

namespace engine {

void MovieWriter::Start(const Format&, std::int64_t) { LogInfo("This platform is not supported."); }

}  // namespace engine
