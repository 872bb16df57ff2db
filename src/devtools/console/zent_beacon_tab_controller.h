#pragma once

#include "analytics/client/zent_beacon_config.h"
#include "devtools/console/content_text.h"
#include "devtools/console/debug_console.h"

namespace engine {
class UiInputField;
class UiLabel;
}  // namespace engine

namespace rozized::ZentBeaconPackage {

/// The developer console's tab for the analytics service: the user id, the sampling value and each event's rules.
class ZentBeaconTabController : public engine::Component {
public:
    static void Describe(engine::Type<ZentBeaconTabController>& type);
    static std::string EntryText(const EventConfig& rules);

    /// Copies the id to the clipboard.
    void OnClickUserId();
    /// Takes the sampling value from the input field.
    void SetCurrentValue();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Fill();
    void ShowUserId();

    engine::Ref<engine::UiInputField> percentageInputField;
    engine::Template<LogEntry> eventEntry;
    engine::Ref<engine::Entity> eventContentsParent;
    engine::Ref<engine::UiLabel> userIDText;
    bool eventsAdded = false;
};

}  // namespace rozized::ZentBeaconPackage
