#pragma once

#include <deque>

#include "platform/engine.h"
#include "services/tools/sdk_debug.h"

namespace engine {
class ScrollView;
class UiButton;
class UiImage;
class UiLabel;
}  // namespace engine

namespace rozized {

/// One service's test-mode switch: it is kept in the saved data and shows or hides that service's log rows.
class SDKDebuggingEntry : public engine::Component {
public:
    static void Describe(engine::Type<SDKDebuggingEntry>& type);

    static const std::vector<engine::Ref<SDKDebuggingEntry>>& Instances();
    void Init(int service);
    void Toggle();

    int Filter() const { return filter; }
    bool IsEnabled() const { return isEnabled; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Show();

    engine::Ref<engine::UiLabel> textTitle;
    engine::Ref<engine::UiLabel> textButton;
    engine::Ref<engine::UiButton> btn;
    engine::Ref<engine::UiImage> img;
    int filter = -1;
    bool isEnabled = false;
    std::string key;
};

/// Marks a row of the services' log list with its service.
class SDKDebuggingLogEntry : public engine::Component {
public:
    static void Describe(engine::Type<SDKDebuggingLogEntry>& type);

    /// Shown only while the switch of its service exists and is on.
    void Refresh();
    static void RefreshAll(int service);

    int filter = -1;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// The console's SDK Debugging tab: a switch for each service that has asked for one.
class ContentSDKDebugging : public engine::Component {
public:
    static void Describe(engine::Type<ContentSDKDebugging>& type);

    /// Makes a row for each service that has asked for a switch, and for each that asks later.
    void Init();

private:
    void OnEnable() override;
    void InitDebugEntry(SDKDebug::ServiceName service);

    engine::Template<SDKDebuggingEntry> prefabEntry;
    engine::Ref<engine::Entity> tList;
    engine::Ref<engine::ScrollView> scroll_rect;
};

}  // namespace rozized
