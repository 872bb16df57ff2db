#pragma once

#include <deque>

#include "services/logging/sdk_debug.h"

namespace rozized {

// TODO(devtools): build the console's SDK tab.
class ContentSDKDebugging {
public:
    static void InitDebugService(SDKDebug::ServiceName) {}

    /// The newest line first.
    static inline std::deque<SDKLog> logQueue;
};

}  // namespace rozized
