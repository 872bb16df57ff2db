#include "services/tools/native_bridge.h"

#include "platform/device/device.h"
#include "services/logging/zent_logger.h"
#include "services/system/main_thread_executor.h"
#include "services/tools/zent_tools.h"

namespace rozized {
namespace {

void PassToMainThread(const std::string& event) {
    MainThreadExecutor::Execute([event] {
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

ZentToolsAndroid::ZentToolsAndroid() : library(PassToMainThread) {}

bool ZentToolsAndroid::GetValueAsync(Text key) {
    library.GetValueAsync(key);
    return true;
}

bool ZentToolsAndroid::SetValueAsync(Text key, Text value) {
    library.SetValueAsync(key, value);
    return true;
}

bool ZentToolsAndroid::RemoveValueAsync(Text key) {
    library.RemoveValueAsync(key);
    return true;
}

int ZentToolsAndroid::GetCurrentlyUsedMemory() { return engine::Device::UsedMemoryMegabytes(); }
int ZentToolsAndroid::GetTotalAvailableMemory() { return engine::Device::TotalMemoryMegabytes(); }

}  // namespace rozized
