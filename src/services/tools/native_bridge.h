#pragma once

#include "platform/device/tools_library.h"
#include "services/tools/install_records.h"

namespace rozized {

/// The way from ZentTools to a platform's tools library. The base class answers for a platform that has none.
class IZentToolsNativeBridge {
public:
    using Text = const std::string&;
    virtual ~IZentToolsNativeBridge() = default;

    virtual void Init() {}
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

/// The bridge that the game uses: to the tools library of the engine layer.
class ZentToolsAndroid : public IZentToolsNativeBridge {
public:
    ZentToolsAndroid();

    void Init() override { library.StartWatchdog(WATCHDOG_TIMEOUT); }
    void SetDebugMode(bool enabled) override { library.SetDebugMode(enabled); }
    void RequestDeviceId() override { library.RequestDeviceId(); }
    void RequestInstallReferer() override { library.RequestInstallReferrer(); }

    void SetValue(Text key, Text value) override { library.SetValue(key, value); }
    std::string GetValue(Text key) override { return library.GetValue(key); }
    void RemoveValue(Text key) override { library.RemoveValue(key); }
    bool GetValueAsync(Text key) override;
    bool SetValueAsync(Text key, Text value) override;
    bool RemoveValueAsync(Text key) override;

    int GetCurrentlyUsedMemory() override;
    int GetTotalAvailableMemory() override;

    std::string GetInstallTrackerByTarget(Text target) override { return library.FindInstalls("target", target); }
    void SaveInstallTracker(const InstallTrackerData& data) override { library.SaveInstall(engine::ToJson(data)); }
    void RemoveInstallTackerByTarget(Text target) override { library.RemoveInstalls("target", target); }
    void RemoveInstallTackerBySource(Text source) override { library.RemoveInstalls("source", source); }
    void RemoveInstallTackerOlderThan(std::int64_t unixSeconds) override {
        library.RemoveInstallsOlderThan(unixSeconds);
    }

private:
    static constexpr int WATCHDOG_TIMEOUT = 3000;

    engine::ToolsLibrary library;
};

}  // namespace rozized
