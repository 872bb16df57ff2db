/*
 * Gives the console a saved on/off switch for each debugged service and shows or hides that
 * service's log rows to match. ContentSDKDebugging makes the switches, while switches and log rows
 * enter two static lists and find each other there by the service number in filter. A toggle saves
 * the new state and then refreshes the rows of that one service. A new log row needs its filter
 * set before Refresh is called, or it is matched against -1.
 */
#include "devtools/console/content_sdk_debugging.h"

#include "platform/assets/not_placed.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/ui_button.h"
#include "services/storage/saved_data.h"

namespace rozized {
namespace {

const engine::Color kOn{0, 1, 0, 1}, kOff{1, 0, 0, 1};

// The list is left undestroyed at exit, so a switch that dies late can still erase itself from it.
std::vector<engine::Ref<SDKDebuggingEntry>>& Switches() {
    [[clang::no_destroy]] static std::vector<engine::Ref<SDKDebuggingEntry>> switches;
    return switches;
}

std::vector<engine::Ref<SDKDebuggingLogEntry>>& LogRows() {
    [[clang::no_destroy]] static std::vector<engine::Ref<SDKDebuggingLogEntry>> rows;
    return rows;
}

}  // namespace

ENGINE_REGISTER(SDKDebuggingEntry);
ENGINE_REGISTER(SDKDebuggingLogEntry);
ENGINE_NOT_PLACED(SDKDebuggingLogEntry, "made by code: a row of the SDK debugging logs");
ENGINE_REGISTER(ContentSDKDebugging);

void SDKDebuggingEntry::Describe(engine::Type<SDKDebuggingEntry>& type) {
    type.Field("textTitle", &SDKDebuggingEntry::textTitle).Required();
    type.Field("textButton", &SDKDebuggingEntry::textButton).Required();
    type.Field("btn", &SDKDebuggingEntry::btn).Required();
    type.Field("img", &SDKDebuggingEntry::img).Required();
}

const std::vector<engine::Ref<SDKDebuggingEntry>>& SDKDebuggingEntry::Instances() { return Switches(); }

void SDKDebuggingEntry::OnCreate() { btn->OnClick.Add(this, &SDKDebuggingEntry::Toggle); }

void SDKDebuggingEntry::OnDestroy() { std::erase(Switches(), engine::Ref<SDKDebuggingEntry>(this)); }

void SDKDebuggingEntry::Init(int service) {
    // A switch joins the list here and not in OnCreate, because only now does it get the service
    // number by which rows look it up.
    Switches().emplace_back(this);
    filter = service;
    const std::string name = engine::EnumName(static_cast<SDKDebug::ServiceName>(service));
    // The key holds the enumerator's name and not its number: renumbering the services keeps the
    // saved choices, but renaming one leaves its choice behind under the old key.
    key = "SDKDebugging_" + name + "_enabled";
    textTitle->SetText(name);
    // Only a stored 1 means on; another number reads as off.
    isEnabled = SavedData::GetInt(key) == 1;
    Show();
}

void SDKDebuggingEntry::Toggle() {
    isEnabled = !isEnabled;
    SavedData::SetInt(key, isEnabled ? 1 : 0);
    Show();
    // This has to follow the change of isEnabled, because each row reads the switch back through
    // IsEnabled.
    SDKDebuggingLogEntry::RefreshAll(filter);
}

void SDKDebuggingEntry::Show() {
    textButton->SetText(isEnabled ? "Enabled" : "Disabled");
    img->SetColor(isEnabled ? kOn : kOff);
}

void SDKDebuggingLogEntry::Describe(engine::Type<SDKDebuggingLogEntry>& type) {
    type.Field("filter", &SDKDebuggingLogEntry::filter);
}

void SDKDebuggingLogEntry::OnCreate() { LogRows().emplace_back(this); }

void SDKDebuggingLogEntry::OnDestroy() { std::erase(LogRows(), engine::Ref<SDKDebuggingLogEntry>(this)); }

// The first live switch with the row's service decides. With no such switch the row is hidden.
void SDKDebuggingLogEntry::Refresh() {
    const auto& switches = Switches();
    const auto row = std::ranges::find_if(switches, [&](const auto& each) { return each && each->Filter() == filter; });
    GetEntity().SetActive(row != switches.end() && (*row)->IsEnabled());
}

void SDKDebuggingLogEntry::RefreshAll(int service) {
    // The loop walks a copy, so a row that joins or leaves the list during a Refresh cannot
    // invalidate the iteration.
    for (const auto& row : std::vector(LogRows())) {
        if (row && row->filter == service) row->Refresh();
    }
}

void ContentSDKDebugging::Describe(engine::Type<ContentSDKDebugging>& type) {
    type.Field("prefabEntry", &ContentSDKDebugging::prefabEntry).Required();
    type.Field("tList", &ContentSDKDebugging::tList).Required();
    type.Field("scroll_rect", &ContentSDKDebugging::scroll_rect);
}

void ContentSDKDebugging::Init() {
    for (const SDKDebug::ServiceName service : SDKDebug::DebugServices()) InitDebugEntry(service);
    // The loop has covered the services known by now; later ones come through the same method.
    SDKDebug::OnDebugServiceAdded.Add(this, &ContentSDKDebugging::InitDebugEntry);
}

void ContentSDKDebugging::InitDebugEntry(SDKDebug::ServiceName service) {
    prefabEntry.Instantiate({.parent = tList}).Init(static_cast<int>(service));
}

void ContentSDKDebugging::OnEnable() {
    // Moves the list back to its left edge and keeps the vertical position.
    if (scroll_rect) scroll_rect->SetNormalizedPosition({0, scroll_rect->NormalizedPosition().y});
}

}  // namespace rozized
