#pragma once

#include "platform/device/tools_library.h"
#include "services/tools/install_records.h"

namespace rozized {

/// The way from ZentTools to a platform's tools library. The base class answers for a platform that has none.
class IZentToolsNativeBridge {
public:
    using Text = const std::string&;
    virtual ~IZentToolsNativeBridge() = default;

    /// Events come back to the object of this name.
    virtual void Init(Text /*eventObjectName*/) {}
    virtual void SetDebugMode(bool) {}
    virtual void SetPlatformName(Text) {}
    virtual void SetProductionAppId(Text) {}
    virtual bool ContainsDataInPackage(Text) { return false; }
    virtual void RequestDeviceId() {}
    virtual void RequestInstallReferer() {}

    virtual void SetValue(Text /*key*/, Text /*value*/) {}
    /// Empty when there is none.
    virtual std::string GetValue(Text /*key*/) { return ""; }
    virtual void RemoveValue(Text /*key*/) {}
    // These say whether the event "receivedAsyncValue" will follow.
    virtual bool GetValueAsync(Text /*key*/) { return false; }
    virtual bool SetValueAsync(Text /*key*/, Text /*value*/) { return false; }
    virtual bool RemoveValueAsync(Text /*key*/) { return false; }
    virtual std::string GetSharedPrefsValue(Text /*key*/) { return ""; }
    virtual std::string GetSharedStoragePath() { return ""; }
    virtual std::string EncryptAES256(Text) { return ""; }
    virtual std::string DecryptAES256(Text) { return ""; }

    // In megabytes.
    virtual int GetCurrentlyUsedMemory() { return -1; }
    virtual int GetTotalAvailableMemory() { return -1; }

    /// A JSON list of InstallTrackerData, or empty.
    virtual std::string GetInstallTrackerByTarget(Text) { return ""; }
    virtual void SaveInstallTracker(const InstallTrackerData&) {}
    virtual void RemoveInstallTackerByTarget(Text) {}
    virtual void RemoveInstallTackerBySource(Text) {}
    virtual void RemoveInstallTackerOlderThan(std::int64_t /*unixSeconds*/) {}
};

class ZentToolsIOS : public IZentToolsNativeBridge {};

/// Stores nothing, and answers requests at once.
class ZentToolsDummy : public IZentToolsNativeBridge {
public:
    void RequestDeviceId() override;
    void RequestInstallReferer() override;
    int GetCurrentlyUsedMemory() override;
    int GetTotalAvailableMemory() override;
    void SaveInstallTracker(const InstallTrackerData& data) override;
};

/// The bridge that the game uses: to the tools library of the engine layer. Until Init has set the library up, every
/// call is skipped and answers as a platform without one.
class ZentToolsAndroid : public IZentToolsNativeBridge {
public:
    void Init(Text eventObjectName) override;
    bool IsReady() const { return ready; }
    const engine::ToolsLibrary& Library() const { return library; }

    void SetDebugMode(bool enabled) override { Call(&engine::ToolsLibrary::SetDebugMode, enabled); }
    void SetPlatformName(Text name) override { Call(&engine::ToolsLibrary::SetPlatformName, name); }
    void SetProductionAppId(Text id) override { Call(&engine::ToolsLibrary::SetProductionAppId, id); }
    void RequestDeviceId() override { Call(&engine::ToolsLibrary::RequestDeviceId); }
    void RequestInstallReferer() override { Call(&engine::ToolsLibrary::RequestInstallReferrer); }

    void SetValue(Text key, Text value) override { Call(&engine::ToolsLibrary::SetValue, key, value); }
    std::string GetValue(Text key) override { return ready ? library.GetValue(key) : ""; }
    void RemoveValue(Text key) override { Call(&engine::ToolsLibrary::RemoveValue, key); }
    bool GetValueAsync(Text key) override { return Call(&engine::ToolsLibrary::GetValueAsync, key); }
    bool SetValueAsync(Text key, Text value) override { return Call(&engine::ToolsLibrary::SetValueAsync, key, value); }
    bool RemoveValueAsync(Text key) override { return Call(&engine::ToolsLibrary::RemoveValueAsync, key); }

    int GetCurrentlyUsedMemory() override;
    int GetTotalAvailableMemory() override;

    std::string GetInstallTrackerByTarget(Text target) override {
        return ready ? library.FindInstalls("target", target) : "";
    }
    void SaveInstallTracker(const InstallTrackerData& data) override {
        Call(&engine::ToolsLibrary::SaveInstall, engine::ToJson(data));
    }
    void RemoveInstallTackerByTarget(Text target) override {
        Call(&engine::ToolsLibrary::RemoveInstalls, "target", target);
    }
    void RemoveInstallTackerBySource(Text source) override {
        Call(&engine::ToolsLibrary::RemoveInstalls, "source", source);
    }
    void RemoveInstallTackerOlderThan(std::int64_t unixSeconds) override {
        Call(&engine::ToolsLibrary::RemoveInstallsOlderThan, unixSeconds);
    }

private:
    static constexpr int WATCHDOG_TIMEOUT = 3000;

    /// Whether the library was there to be called.
    template <class Method, class... Args>
    bool Call(Method method, Args&&... args) {
        if (ready) (library.*method)(std::forward<Args>(args)...);
        return ready;
    }

    engine::ToolsLibrary library;
    bool ready = false;
};

}  // namespace rozized
