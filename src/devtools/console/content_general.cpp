/*
 * Backs the General tab with two separate groups of actions: the pop-up's switch, which is kept in
 * saved data, and direct changes to the running game. Init, the command, the tab's button and the
 * pop-up's close event all meet in EnablePopUp, DisablePopUp and SetPopUpEnabled; showing or
 * hiding the pop-up and saving its switch are separate steps that a caller combines. The speed
 * methods clamp the engine's time scale and then write it back to the input field, so the field
 * shows the value in force. Touch area markers are tracked in a list so that they can be removed
 * together.
 */
#include "devtools/console/content_general.h"

#include "devtools/console/debug_console.h"
#include "devtools/performance/performance_popup.h"
#include "platform/device/device.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/ui_button.h"
#include "platform/ui/widgets/ui_input_field.h"
#include "services/storage/saved_data.h"

namespace rozized {
namespace {

constexpr float kSlowest = 0.25f, kFastest = 5;

/// Plain number text: no trailing zeros.
std::string PlainNumber(float value) {
    // The fixed format always writes a decimal point, so the loop stops there at the latest: 5
    // goes from "5.0000" to "5." and then "5", 0.25 becomes "0.25".
    std::string text = fmt::format("{:.4f}", value);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace

ENGINE_REGISTER(ContentGeneral);

void ContentGeneral::Describe(engine::Type<ContentGeneral>& type) {
    using Self = ContentGeneral;
    type.Field("performanceMonitorEnableButton", &Self::performanceMonitorEnableButton).Required();
    type.Field("performanceMonitorEnableButtonText", &Self::performanceMonitorEnableButtonText).Required();
    // This label and copyInfoText are not marked Required, so each use tests them first; the
    // Required fields are used without a test.
    type.Field("buildInfoText", &Self::buildInfoText);
    type.Field("copyInfoText", &Self::copyInfoText);
    type.Field("popUpPrefab", &Self::popUpPrefab).Required();
    type.Field("hitboxAreaPrefab", &Self::hitboxAreaPrefab).Required();
    type.Field("gameSpeedInput", &Self::gameSpeedInput).Required();
    type.Method("IncreaseGameSpeed", &Self::IncreaseGameSpeed);
    type.Method("DecreaseGameSpeed", &Self::DecreaseGameSpeed);
    type.Method("TryShowAllButtonsClickArea", &Self::TryShowAllButtonsClickArea);
    type.Method("RemoveAllHitboxes", &Self::RemoveAllHitboxes);
    type.Method("CopyInfo", &Self::CopyInfo);
    type.Method("DisablePopUp", &Self::DisablePopUp);
}

bool ContentGeneral::PopUpEnabled() { return SavedData::GetInt(SAVED_DATA_KEY) == 1; }

void ContentGeneral::SetPopUpEnabled(bool enabled) { SavedData::SetInt(SAVED_DATA_KEY, enabled ? 1 : 0); }

// The build defines BUILD_GENERATOR, BUILD_BRANCH and BUILD_COMMIT for this file.
std::string ContentGeneral::BuildStamp() {
    return fmt::format("Build Generator: '{}'\nBranch: '{}'\nCommit id: '{}'", BUILD_GENERATOR, BUILD_BRANCH,
                       BUILD_COMMIT);
}

void ContentGeneral::OnCreate() {
    ShowSpeed(false);
    // An edit that ends while the component is inactive or disabled is dropped and leaves the time
    // scale alone.
    gameSpeedInput->OnEndEdit.Add(this, [this](const std::string& text) {
        if (IsActiveAndEnabled()) ChangeGameSpeed(text);
    });
}

void ContentGeneral::Init() {
    // Where there is no console there is no pop-up either, whatever an earlier install left switched on.
    if (PopUpEnabled() && DebugConsole::HasKey()) EnablePopUp();
    // The pop-up goes with the console, and with its own close button.
    DebugConsole::OnHide.Add(this, &ContentGeneral::DisablePopUp);
    performanceMonitorEnableButtonText->SetText(PopUpEnabled() ? TEXT_ENABLED : TEXT_DISABLED);
    DebugConsole::AddCommand(
        "performance", "Enables performance graph", [this](const std::string& text) { EnablePopUp(text); }, true);
}

void ContentGeneral::EnablePopUp(const std::string&) {
    if (!popUp) {
        // Beside the command field, so that it stays when the console's window closes.
        DebugConsole* console = DebugConsole::Instance();
        engine::Entity* parent = console ? console->CommandFieldParent() : nullptr;
        // Made on first use and then kept; later calls just activate the same instance, so its
        // close handler is added once. Without a console the parent is null.
        popUp = &popUpPrefab.Instantiate({.parent = parent});
        if (auto* panel = popUp->GetComponent<PerformancePopUp>()) {
            panel->OnClosed.Add(this, &ContentGeneral::OnPopUpClosed);
        }
    }
    popUp->SetActive(true);
}

void ContentGeneral::DisablePopUp() {
    // The saved switch stays as it is, so a pop-up hidden along with the console comes back
    // through Init at the next start.
    if (popUp) popUp->SetActive(false);
}

void ContentGeneral::OnPopUpClosed() {
    SetPopUpEnabled(false);
    performanceMonitorEnableButtonText->SetText(TEXT_DISABLED);
}

void ContentGeneral::OnEnable() {
    performanceMonitorEnableButton->OnClick.Add(this, &ContentGeneral::OnClick);
    performanceMonitorEnableButtonText->SetText(PopUpEnabled() ? TEXT_ENABLED : TEXT_DISABLED);
    UpdateText();
}

// Pairs with the Add in OnEnable; without it, each time the tab reopens would add another handler
// and one click would flip the switch several times.
void ContentGeneral::OnDisable() { performanceMonitorEnableButton->OnClick.RemoveAll(this); }

void ContentGeneral::OnClick() {
    // The saved switch decides, not whether the pop-up is visible: after the "performance" command
    // alone, a click still takes the enabling branch.
    if (PopUpEnabled()) {
        DisablePopUp();
        SetPopUpEnabled(false);
        performanceMonitorEnableButtonText->SetText(TEXT_DISABLED);
    } else {
        EnablePopUp();
        SetPopUpEnabled(true);
        performanceMonitorEnableButtonText->SetText(TEXT_ENABLED);
    }
}

void ContentGeneral::ChangeGameSpeed(const std::string& text) {
    const std::optional<float> value = engine::ParseFloat(text);
    // NaN needs its own test because clamp would pass it through to the time scale. Numbers out of
    // range are pulled in: "10" sets 5 and "0" sets 0.25.
    if (!value || std::isnan(*value)) return;
    engine::Time::SetScale(std::clamp(*value, kSlowest, kFastest));
    ShowSpeed(false);
}

void ContentGeneral::IncreaseGameSpeed(float step) {
    engine::Time::SetScale(std::clamp(engine::Time::Scale() + step, kSlowest, kFastest));
    ShowSpeed(true);
}

// Both buttons add their step; the slower one's is negative.
void ContentGeneral::DecreaseGameSpeed(float step) { IncreaseGameSpeed(step); }

void ContentGeneral::ShowSpeed(bool twoDecimals) {
    const float scale = engine::Time::Scale();
    // Buttons show two decimals and typed values up to four, so 5 reads "5.00" or "5". Just the
    // text is rounded, not the scale.
    gameSpeedInput->SetTextWithoutNotify(twoDecimals ? fmt::format("{:.2f}", scale) : PlainNumber(scale));
}

void ContentGeneral::TryShowAllButtonsClickArea() {
    // Clearing first keeps a second press from stacking markers on the same button.
    RemoveAllHitboxes();
    const engine::Entity* bootstrap = engine::Scenes::FindEntity("Services");
    for (engine::UiButton* button : engine::Scenes::FindAll<engine::UiButton>()) {
        const engine::Entity* above = &button->GetEntity();
        while (above && above != bootstrap) above = above->Parent();
        // Non-null here means the walk up the parents met "Services", so that button is skipped.
        // If there is no such entity, the walk ends at null for every button and all get a marker.
        if (above) continue;
        hitboxes.emplace_back(&hitboxAreaPrefab.Instantiate({.parent = &button->GetEntity()}));
    }
}

void ContentGeneral::RemoveAllHitboxes() {
    for (auto marker = hitboxes.rbegin(); marker != hitboxes.rend(); ++marker) {
        // Markers are children of their buttons and may have gone with them, so empty references
        // are passed over.
        if (*marker) engine::Destroy(**marker);
    }
    hitboxes.clear();
}

void ContentGeneral::CopyInfo() { Start(ShowCopied()); }

engine::Routine ContentGeneral::ShowCopied() {
    if (copyInfoText) copyInfoText->SetText("Copied!");
    engine::Device::SetClipboard(BuildStamp());
    // Real time keeps the message up for 3 seconds at any game speed; scaled time would stretch it
    // to 12 at 0.25.
    co_await engine::RealSeconds(3);
    if (copyInfoText) copyInfoText->SetText("Copy Info");
}

void ContentGeneral::UpdateText() {
    if (buildInfoText) buildInfoText->SetText(BuildStamp());
}

}  // namespace rozized
