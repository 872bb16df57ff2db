#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/single_object.h"
#include "platform/reflect/node.h"

// The kits of outside analytics services. Their desktop forms write each call to the log and never use the network.
namespace engine {

/// Collects named events.
class EventKit : public SingleObject<EventKit> {
public:
    virtual ~EventKit() = default;

    /// Answers on the main thread in a later frame: with an empty text when the kit can be used, else with its status.
    virtual void CheckDependencies(std::function<void(const std::string& problem)> onChecked) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// `parameters` is a map of texts and numbers, or null.
    virtual void LogEvent(const std::string& name, const Node& parameters) = 0;
};

/// Tells which campaign an install came from.
class AttributionKit : public SingleObject<AttributionKit> {
public:
    struct Setup {
        std::string key;
        std::string secret;
        int sessionTimeoutSeconds = 0;
        bool limitDataSharing = true;
        bool under13 = true;
    };

    virtual ~AttributionKit() = default;

    virtual void SetTrackingStopped(bool stopped) = 0;
    virtual void SetGlobalProperty(const std::string& name, const std::string& value) = 0;
    virtual void Start(const Setup& setup) = 0;
    /// `arguments` is a map, or null.
    virtual void SendEvent(const std::string& name, const Node& arguments) = 0;
    virtual void ReportAdRevenue(const Node& ad) = 0;
};

}  // namespace engine
