#pragma once

#include "platform/engine.h"

namespace rozized {

struct PackageVersion {
    std::string name;
    std::string version;
    std::optional<std::chrono::year_month_day> date = {};
};

class IOnPackageVersionAdd {
public:
    virtual ~IOnPackageVersionAdd() = default;
    virtual void OnPackageVersionAdd() = 0;
};

// TODO(devtools): build the developer console.
class DebugConsole {
public:
    static bool IsOpen() { return false; }
    static bool Exists() { return false; }
    static void UpdateLastAdInfo(const std::string& /*title*/, const std::string& /*type*/, bool /*completed*/) {}
    static void AddTab(const std::string& /*name*/, const engine::Template<>& /*content*/) {}
    static void RemoveTab(const std::string& /*name*/) {}
    static void AddSDKVersion(const std::vector<PackageVersion>&) {}
};

// TODO(devtools): build the console's error line.
class DebugErrorText {
public:
    static void Show(const std::string& /*text*/) {}
};

// TODO(devtools): build the console's ads tab.
class ContentAds {
public:
    static void UpdateInfo() {}
};

// TODO(devtools): build the console's list entry.
class LogEntry : public engine::Component {
public:
    void Init(const std::string& /*text*/) {}
};

// TODO(devtools): build the console's text input.
class ConsoleInputField : public engine::Component {
public:
    std::string text;
};

}  // namespace rozized
