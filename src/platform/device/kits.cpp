/*
 * Turns each call to the two analytics kits into a line of the log. The constant at the end hands
 * both classes to Replace while the program's namespace-scope objects are being built, so callers
 * reach them through the abstract interfaces.
 */
#include "platform/device/kits.h"

#include <fmt/format.h>

#include "platform/core/application.h"
#include "platform/core/log.h"

namespace engine {
namespace {

std::string Spell(const std::string& name, const Node& values) {
    // The name "level" with null values gives just "level"; otherwise a space and the values as
    // JSON follow.
    return values.IsNull() ? name : name + " " + values.ToJson();
}

class LoggingEventKit : public EventKit {
    void CheckDependencies(std::function<void(const std::string&)> onChecked) override {
        // Posting lets this call return before the answer comes. The callback is captured by value
        // because the parameter may be gone by then.
        Application::Post([onChecked] { onChecked(""); });
    }
    void SetCollectionEnabled(bool enabled) override { LogInfo(fmt::format("Event kit: collection {}", enabled)); }
    void LogEvent(const std::string& name, const Node& parameters) override {
        LogInfo("Event kit: " + Spell(name, parameters));
    }
};

class LoggingAttributionKit : public AttributionKit {
    static void Note(const std::string& text) { LogInfo("Attribution kit: " + text); }

    void SetTrackingStopped(bool stopped) override { Note(stopped ? "tracking stopped" : "tracking resumed"); }
    void SetGlobalProperty(const std::string& name, const std::string& value) override { Note(name + " = " + value); }
    void Start(const Setup& setup) override {
        // Of the setup, only these two flags are logged.
        Note(fmt::format("started, under 13: {}, limited sharing: {}", setup.under13, setup.limitDataSharing));
    }
    void SendEvent(const std::string& name, const Node& arguments) override { Note(Spell(name, arguments)); }
    void ReportAdRevenue(const Node& ad) override { Note(Spell("ad revenue", ad)); }
};

/// The logging forms serve from the start, until a platform puts its own in their place.
[[maybe_unused]] const bool loggingKits = [] {
    EventKit::Replace(std::make_unique<LoggingEventKit>());
    AttributionKit::Replace(std::make_unique<LoggingAttributionKit>());
    return true;
}();

}  // namespace

}  // namespace engine
