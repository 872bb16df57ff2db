/*
 * Runs the console window: each added tab gets a content entity and a menu button, one tab is
 * shown at a time, and a single image sums up the buttons' warnings. A tab and its button are tied
 * together by name, "Tab-" plus the name on the entity and the plain name on the button. A log
 * entry goes through HandleLog to the Logs button, whose setters raise OnWarningImageUpdate, and
 * that makes the console recompute its own image.
 */
#include "devtools/console/console.h"

#include "devtools/console/content_text.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/ui_button.h"

namespace rozized {
namespace {

const engine::Color kErrorColor{1, 0, 0, 1};
const engine::Color kWarningColor{1, 235 / 255.0f, 4 / 255.0f, 1};
/// Every tab fills the window between these bars.
constexpr float kTopBar = 96, kBottomBar = 50;

}  // namespace

ENGINE_REGISTER(ConsoleButton);
ENGINE_REGISTER(Console);

void ConsoleButton::Describe(engine::Type<ConsoleButton>& type) {
    type.Field("button", &ConsoleButton::button).Required();
    // Optional, so every use of the image checks it first; button and text are required and used
    // without a check.
    type.Field("warningImage", &ConsoleButton::warningImage);
    type.Field("text", &ConsoleButton::text).Required();
    type.Field("rt", &ConsoleButton::rt).Wire(engine::Wiring::Self);
}

void ConsoleButton::OnCreate() {
    button->OnClick.Add(this, [this] { OnClick.Raise(); });
}

void ConsoleButton::SetButtonText(const std::string& name) {
    buttonName = name;
    text->SetText(name);
}

// A button without an image reads as having no warning, so it cannot light the console's
// indicator.
bool ConsoleButton::WarningEnabled() const { return warningImage && warningImage->GetEntity().IsActiveSelf(); }

void ConsoleButton::SetWarningEnabled(bool enabled) {
    if (warningImage) warningImage->GetEntity().SetActive(enabled);
    // Raised even when nothing changed or there is no image; the listener recomputes from scratch,
    // so extra calls do no harm.
    OnWarningImageUpdate.Raise();
}

engine::Color ConsoleButton::WarningColor() const {
    return warningImage ? warningImage->GetColor() : engine::Color::White();
}

void ConsoleButton::SetWarningColor(engine::Color color) {
    if (warningImage) warningImage->SetColor(color);
    OnWarningImageUpdate.Raise();
}

void Console::Describe(engine::Type<Console>& type) {
    type.Field("warningImage", &Console::warningImage);
    type.Field("navigation_menu", &Console::navigation_menu).Required();
    type.Field("tab_instantiate_gameobject", &Console::tab_instantiate_gameobject).Required();
    type.Field("buttonPrefab", &Console::buttonPrefab).Required();
    type.Method("ShowHideButtons", &Console::ShowHideButtons);
    type.Method("ClearIndicator", &Console::ClearIndicator);
}

void Console::OnCreate() {
    UpdateSizes();
    HideAllTabs();
    UpdateWarningImage();
}

engine::Entity& Console::AddTab(const std::string& name, const engine::Template<>& content) {
    engine::Entity& tab = content.Instantiate({.parent = tab_instantiate_gameobject});
    tab.SetName("Tab-" + name);
    ConsoleButton& tabButton = buttonPrefab.Instantiate({.parent = navigation_menu});
    tabButton.SetButtonText(name);
    tabButton.GetEntity().SetName("Button-" + name);
    tabButton.OnWarningImageUpdate.Add(this, &Console::UpdateWarningImage);
    // The click handler keeps a Ref instead of a plain reference because RemoveTab may destroy the
    // tab; the handler tests it before showing the tab.
    const engine::Ref<engine::Entity> shown = &tab;
    tabButton.OnClick.Add(this, [this, shown] {
        if (shown) ShowCustomTab(*shown);
    });
    custom_tabs_buttons.emplace_back(&tabButton);
    custom_tabs.emplace_back(&tab);
    // buttons_enabled starts false, so a button added before the first ShowHideButtons call stays
    // hidden until then.
    tabButton.GetEntity().SetActive(buttons_enabled);
    const engine::Vec2i screen = engine::Application::ScreenSize();
    // Just portrait screens change the size: 1080 by 1920 gets 125 by 40, while 1920 by 1080 keeps
    // the prefab's.
    if (auto* rect = tabButton.GetComponent<engine::UiRect>(); rect && screen.x < screen.y) rect->SetSize({125, 40});
    tab.SetActive(false);
    // UpdateSizes walks custom_tabs, so the new tab must already be in the list.
    UpdateSizes();
    return tab;
}

// Tab and button are looked up separately, and the first match of each goes. An unknown name
// removes nothing.
void Console::RemoveTab(const std::string& name) {
    const auto tab =
        std::ranges::find_if(custom_tabs, [&](const auto& each) { return each && each->Name() == "Tab-" + name; });
    if (tab != custom_tabs.end()) {
        // Destroyed before the erase, which invalidates the iterator.
        engine::Destroy(**tab);
        custom_tabs.erase(tab);
    }
    const auto button =
        std::ranges::find_if(custom_tabs_buttons, [&](const auto& each) { return each && each->ButtonText() == name; });
    if (button != custom_tabs_buttons.end()) {
        engine::Destroy((*button)->GetEntity());
        custom_tabs_buttons.erase(button);
    }
    UpdateSizes();
}

ConsoleButton* Console::GetButtonForTab(const std::string& name) const {
    for (const auto& button : custom_tabs_buttons) {
        if (button && button->ButtonText() == name) return button;
    }
    return nullptr;
}

void Console::ShowCustomTab(engine::Entity& tab) {
    HideAllTabs();
    tab.SetActive(true);
}

void Console::ShowHideButtons() {
    buttons_enabled = !buttons_enabled;
    for (const auto& button : custom_tabs_buttons) {
        if (button) button->GetEntity().SetActive(buttons_enabled);
    }
    // Hiding the bar closes the open tab too, and showing the bar again does not reopen it.
    if (!buttons_enabled) HideAllTabs();
}

void Console::HideAllTabs() {
    for (const auto& tab : custom_tabs) {
        if (tab) tab->SetActive(false);
    }
}

void Console::ClearIndicator() {
    // Lets later warnings colour the Logs button again, which HandleLog holds back while this is
    // set.
    has_errors = false;
    if (warningImage) warningImage->GetEntity().SetActive(false);
}

void Console::UpdateWarningImage() {
    if (!warningImage) return;
    // Starts from off, then lets each warned button set the colour. The last one wins unless a
    // button with HasError ends the loop: yellow, red with an error, yellow leaves red.
    warningImage->GetEntity().SetActive(false);
    for (const auto& button : custom_tabs_buttons) {
        if (!button || !button->WarningEnabled()) continue;
        warningImage->GetEntity().SetActive(true);
        warningImage->SetColor(button->WarningColor());
        if (button->HasError) break;
    }
}

void Console::UpdateSizes() {
    for (const auto& tab : custom_tabs) {
        auto* rect = tab ? tab->GetComponent<engine::UiRect>() : nullptr;
        if (!rect) continue;
        // The right edge keeps its offset while the left goes to 0. With stretched anchors, a
        // window 800 high leaves 800 - 96 - 50 = 654 for the tab.
        rect->SetOffsetMax({rect->OffsetMax().x, -kTopBar});
        rect->SetOffsetMin({0, kBottomBar});
    }
}

void Console::HandleLog(const DebugLog& log) {
    // While this is off the entry is dropped altogether, from the indicator and from the list.
    if (!logsActive) return;
    // Looked up on demand, since the Logs tab may be added after the first entries arrive; a
    // failed lookup is tried again with the next entry.
    if (!logsConsoleButton) logsConsoleButton = GetButtonForTab("Logs");
    if (log.type == DebugLog::Error || log.type == DebugLog::Exception) {
        has_errors = true;
        if (logsConsoleButton) {
            // Set before the two setters, because they raise the event on which UpdateWarningImage
            // reads HasError.
            logsConsoleButton->HasError = true;
            logsConsoleButton->SetWarningColor(kErrorColor);
            logsConsoleButton->SetWarningEnabled(true);
        }
    } else if (log.type == DebugLog::Warning && !has_errors && logsConsoleButton) {
        logsConsoleButton->HasError = false;
        logsConsoleButton->SetWarningColor(kWarningColor);
        logsConsoleButton->SetWarningEnabled(true);
    }
    if (content_logs) content_logs->AddLog(log);
}

void Console::LogVersion(const std::string& text) {
    if (content_versions) content_versions->AddLog(text, 0);
}

}  // namespace rozized
