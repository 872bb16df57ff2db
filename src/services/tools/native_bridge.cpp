/*
 * Carries events from the tools library to ZentTools and holds the bridge methods that do more
 * than forward a call. On Android a JSON event is handed to the main thread and parsed there by
 * ZentTools, whereas the dummy skips the JSON and answers straight through TryInvokeEvent.
 */
#include "services/tools/native_bridge.h"

#include "platform/device/device.h"
#include "services/logging/zent_logger.h"
#include "services/system/main_thread_executor.h"
#include "services/tools/zent_tools.h"

namespace rozized {
namespace {

void PassToMainThread(const std::string& event) {
    MainThreadExecutor::Execute([event] {
        // The instance is looked up when the task runs, so an event that outlives ZentTools is
        // dropped.
        if (ZentTools* tools = ZentTools::Instance()) tools->OnReceiveNativeEvent(event);
    });
}

}  // namespace

void ZentToolsDummy::RequestDeviceId() {
    ZentTools::Instance()->TryInvokeEvent(ZentTools::EVENT_ON_RECEIVED_DEVICE_APP_SET_ID, "DummyDeviceId");
}

void ZentToolsDummy::RequestInstallReferer() {
    ZentTools::Instance()->TryInvokeEvent(ZentTools::EVENT_ON_RECEIVED_INSTALL_REFERER, std::nullopt);
}

int ZentToolsDummy::GetCurrentlyUsedMemory() { return engine::Device::UsedMemoryMegabytes(); }
int ZentToolsDummy::GetTotalAvailableMemory() { return engine::Device::TotalMemoryMegabytes(); }

void ZentToolsDummy::SaveInstallTracker(const InstallTrackerData& data) {
    ZentLogger::Log("Saving Install tracker data:\n" + engine::ToJson(data));
}

void ZentToolsAndroid::Init(Text eventObjectName) {
    // A repeated Init keeps the first object name and listener, and only runs the library's own
    // Init and the watchdog again.
    if (!ready) {
        library.SetEventObjectName(eventObjectName);
        library.SetEventDispatcherListener(PassToMainThread);
        ready = true;
    }
    library.Init();
    library.StartWatchdog(WATCHDOG_TIMEOUT);
}

int ZentToolsAndroid::GetCurrentlyUsedMemory() { return ready ? engine::Device::UsedMemoryMegabytes() : -1; }
int ZentToolsAndroid::GetTotalAvailableMemory() { return ready ? engine::Device::TotalMemoryMegabytes() : -1; }

}  // namespace rozized
