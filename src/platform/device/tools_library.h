#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/object.h"
#include "platform/reflect/node.h"

namespace engine {

/// The desktop form of the phone's tools library. What the maker's apps share there lies here in shared/tools.json of
/// the data folder: {"values": {...}, "installs": [...], "referrer": "..."}. A desktop has no device id to give.
/// It starts as the phone's does: the name of the object that hears it, the listener, Init, then the watchdog.
class ToolsLibrary : public Object {
public:
    ToolsLibrary();

    void SetEventObjectName(const std::string& name) { eventObjectName = name; }
    /// The listener gets each event as the JSON text {"key": name, "value": payload}, on any thread.
    void SetEventDispatcherListener(std::function<void(const std::string&)> value) { listener = std::move(value); }
    /// Reads what the apps share. Nothing is kept or answered before.
    void Init();
    bool IsInitialized() const { return initialized; }
    /// Sends "receivedANR" after a frame that took longer than this.
    void StartWatchdog(int milliseconds);
    // Whom the shared records are kept for.
    void SetPlatformName(const std::string& name) { platformName = name; }
    void SetProductionAppId(const std::string& id) { productionAppId = id; }
    const std::string& PlatformName() const { return platformName; }
    const std::string& ProductionAppId() const { return productionAppId; }
    const std::string& EventObjectName() const { return eventObjectName; }
    void SetDebugMode(bool enabled) { debug = enabled; }
    void RequestDeviceId() const;
    void RequestInstallReferrer() const;

    /// Empty when there is none.
    std::string GetValue(const std::string& key) const { return store["values"][key].Text(); }
    void SetValue(const std::string& key, const std::string& value);
    void RemoveValue(const std::string& key);
    // These answer with "receivedAsyncValue".
    void GetValueAsync(const std::string& key) const;
    void SetValueAsync(const std::string& key, const std::string& value);
    void RemoveValueAsync(const std::string& key);

    /// A JSON list of the records whose `field` is `value`.
    std::string FindInstalls(std::string_view field, const std::string& value) const;
    void SaveInstall(const std::string& json);
    void RemoveInstalls(std::string_view field, const std::string& value);
    void RemoveInstallsOlderThan(std::int64_t unixSeconds);

private:
    void Send(const char* event, Node payload) const;
    void Answer(const char* operation, const std::string& key, const std::string& value = "") const;
    Node InstallsWhere(const std::function<bool(const Node&)>& test) const;
    void Change(const char* section, Node content);

    std::function<void(const std::string&)> listener;
    std::string path;
    Node store = Node::Map();
    std::string eventObjectName;
    std::string platformName;
    std::string productionAppId;
    bool initialized = false;
    bool debug = false;
};

}  // namespace engine
