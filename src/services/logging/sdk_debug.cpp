/*
 * Keeps the services' log, newest line first, in the console's queue, and reads their test
 * switches from the saved data.
 */
#include "services/logging/sdk_debug.h"

#include "devtools/console/content_sdk_debugging.h"
#include "services/storage/saved_data.h"

namespace rozized {

void SDKDebug::InitDebugService(ServiceName service) { ContentSDKDebugging::InitDebugService(service); }

void SDKDebug::Log(ServiceName service, std::string message) {
    constexpr std::size_t kKeptLines = 1000;
    std::deque<SDKLog>& lines = ContentSDKDebugging::logQueue;
    lines.push_front({service, std::move(message), engine::Time::Wall()});
    // Each call adds one line, so dropping one is enough: the 1001st pushes out the oldest.
    if (lines.size() > kKeptLines) lines.pop_back();
}

bool SDKDebug::IsServiceInTestMode(ServiceName service) {
    return SavedData::GetInt("SDKDebugging_" + engine::EnumName(service) + "_enabled") == 1;
}

}  // namespace rozized
