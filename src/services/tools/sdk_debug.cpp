/*
 * Keeps the list of services with a test switch and a capped log, and reads each switch from saved
 * data.
 */
#include "services/tools/sdk_debug.h"

#include "services/storage/saved_data.h"

namespace rozized {

void SDKDebug::InitDebugService(ServiceName service) {
    debugServices.push_back(service);
    OnDebugServiceAdded.Raise(service);
}

std::deque<SDKLog>& SDKDebug::LogQueue() {
    static std::deque<SDKLog> lines;
    return lines;
}

void SDKDebug::Log(ServiceName service, std::string message) {
    constexpr std::size_t kKeptLines = 1000;
    std::deque<SDKLog>& lines = LogQueue();
    lines.push_front({service, std::move(message), engine::Time::Wall()});
    // The 1001st line pushes out the oldest, which sits at the back.
    if (lines.size() > kKeptLines) lines.pop_back();
}

bool SDKDebug::IsServiceInTestMode(ServiceName service) {
    // For ZentTools the key is SDKDebugging_ZentTools_enabled; any value but 1 means off.
    return SavedData::GetInt("SDKDebugging_" + engine::EnumName(service) + "_enabled") == 1;
}

}  // namespace rozized
