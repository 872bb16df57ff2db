/*
 * Fills the analytics tab from ZentBeaconClient and sends the edited sampling value back to it.
 * Fill runs whenever the tab is enabled and also when the client announces that it is initialised,
 * so a tab opened early gets its data later. The id and percentage are rewritten each time, while
 * the event entries are added once.
 */
#include "devtools/console/zent_beacon_tab_controller.h"

#include "analytics/client/zent_beacon_client.h"
#include "platform/device/device.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/ui_input_field.h"
#include "services/system/system_utils.h"

namespace rozized::ZentBeaconPackage {

ENGINE_REGISTER(ZentBeaconTabController);

void ZentBeaconTabController::Describe(engine::Type<ZentBeaconTabController>& type) {
    using Self = ZentBeaconTabController;
    type.Field("percentageInputField", &Self::percentageInputField).Required();
    type.Field("eventEntry", &Self::eventEntry).Required();
    type.Field("eventContentsParent", &Self::eventContentsParent).Required();
    type.Field("userIDText", &Self::userIDText).Required();
    type.Method("OnClickUserId", &Self::OnClickUserId);
    type.Method("SetCurrentValue", &Self::SetCurrentValue);
}

// A negative limit is shown as "infinite", while 0 is printed as "0". The custom parameters
// heading appears only if there is at least one.
std::string ZentBeaconTabController::EntryText(const EventConfig& rules) {
    std::string text = fmt::format(
        "{}\nEnabled: {}\nMaximum times event can be tracked: {}\nMaximum amount of additional parameters: {}\n"
        "Percentage of events tracked: {}",
        rules.ev, rules.en ? "True" : "False", rules.mts < 0 ? "infinite" : std::to_string(rules.mts), rules.mp,
        rules.p);
    if (!rules.pr.empty()) text += "\nCustom Parameters: ";
    for (const KeyValue& parameter : rules.pr) text += fmt::format("\n  '{}': '{}'", parameter.k, parameter.v);
    return text;
}

void ZentBeaconTabController::OnClickUserId() {
    engine::Device::SetClipboard(std::to_string(ZentBeaconClient::UserID()));
    userIDText->SetText("User ID copied");
    // The confirmation uses the id's own label, so the id has to be written back after the delay.
    engine::Tween::Delay(this, 1, [this] { ShowUserId(); }).SetRealTime();
}

void ZentBeaconTabController::SetCurrentValue() {
    ZentBeaconClient::SetUserEventsPercentage(MathUtils::ParseDouble(percentageInputField->Text()));
}

void ZentBeaconTabController::OnCreate() {
    ZentBeaconClient::onInitialized.Add(engine::WhileEnabled(this), &ZentBeaconTabController::Fill);
}

void ZentBeaconTabController::OnEnable() { Fill(); }

void ZentBeaconTabController::Fill() {
    ShowUserId();
    // The text is cut to ten characters at most; a shorter one is kept whole. Setting it without
    // notification keeps this refresh from counting as an edit.
    percentageInputField->SetTextWithoutNotify(
        ZentBeaconClient::FormatNumber(ZentBeaconClient::UserPercentage()).substr(0, 10));
    // The order of the two tests matters. Without a configuration the flag is left untouched, so a
    // later call can still add the entries; with one, the exchange sets the flag and later calls
    // stop here, which prevents duplicates.
    if (!ZentBeaconClient::Config() || std::exchange(eventsAdded, true)) return;
    for (const EventConfig* rules : ZentBeaconClient::Config()->AllEvents()) {
        eventEntry.Instantiate({.parent = eventContentsParent}).Init(EntryText(*rules));
    }
}

void ZentBeaconTabController::ShowUserId() {
    userIDText->SetText(fmt::format("User ID: {}", ZentBeaconClient::UserID()));
}

}  // namespace rozized::ZentBeaconPackage
