#pragma once

#include "platform/device/device.h"

#include <deque>

#include "platform/scene/singleton_behaviour.h"
#include "services/tools/aes.h"
#include "services/tools/native_bridge.h"

namespace rozized {

/// The packages' door to the tools library: encrypted storage that the maker's apps share, the device id, and where
/// the install came from. What needs neither cipher nor parsing is asked of the Bridge directly.
class ZentTools : public engine::SingletonBehaviour<ZentTools> {
public:
    using Text = const std::string&;

    static constexpr const char* EVENT_ON_RECEIVED_DEVICE_APP_SET_ID = "receivedDeviceAppSetId";
    static constexpr const char* EVENT_ON_RECEIVED_INSTALL_REFERER = "receivedInstallReferer";
    static constexpr const char* EVENT_ON_RECEIVED_VALUE_ASYNC = "receivedAsyncValue";
    static constexpr const char* EVENT_ON_RECEIVED_ANR = "receivedANR";

    IZentToolsNativeBridge& Bridge() { return *bridge; }
    void SetBridge(std::unique_ptr<IZentToolsNativeBridge> replacement);

    // These hold up the frame for the cipher; prefer the asynchronous forms.
    void SetValue(Text key, Text value);
    std::string GetValue(Text key, Text fallback);
    void RemoveValue(Text key);
    // Operations on one key run in the order they were asked for.
    void GetValueAsync(Text key, std::function<void(Text)> callback, Text fallback);
    void SetValueAsync(Text key, Text value, std::function<void(bool stored)> callback = {});

    void RequestDeviceId() { bridge->RequestDeviceId(); }
    /// Whole megabytes, as the device reports them; -1 when it cannot tell.
    static int GetTotalAvailableMemory() { return engine::Device::TotalMemoryMegabytes(); }
    static int GetCurrentlyUsedMemory() { return engine::Device::UsedMemoryMegabytes(); }
    /// Answers within the call once a referrer has been saved.
    void RequestInstallReferer();
    std::vector<InstallTrackerData> GetInstallTrackerByTarget(Text target);

    /// Takes the JSON text {"key": name, "value": payload}.
    void OnReceiveNativeEvent(Text json);
    void TryInvokeEvent(Text name, const std::optional<std::string>& payload);

    static inline engine::Event<Text> onReceivedDeviceAppSetId;
    static inline engine::Event<const InstallRefererData&> onReceivedInstallReferer;
    static inline engine::Event<Text> onReceivedANR;

private:
    using MaybeText = std::optional<std::string>;

    void OnCreate() override;
    void OnStart() override;
    void ReportCrossPromotion();

    void Enqueue(Text key, engine::Routine operation);
    engine::Routine RunQueue(std::string key);
    engine::Routine Read(std::string key, std::function<void(Text)> callback, std::string fallback);
    engine::Routine Write(std::string key, std::string value, std::function<void(bool)> callback);
    engine::Task<MaybeText> InBackground(MaybeText (AES::*cipher)(Text) const, Text text) const;
    engine::Task<std::string> TakeAnswer(std::string operation, std::string encryptedKey);

    std::unique_ptr<IZentToolsNativeBridge> bridge;
    AES aes;
    std::map<std::string, std::deque<engine::Routine>> pending_operations;
    std::vector<engine::Node> receivedAsyncValues;
};

}  // namespace rozized
