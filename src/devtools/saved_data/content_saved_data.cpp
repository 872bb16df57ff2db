/*
 * Runs the panels that list, make, load, delete and reset saved-state snapshots, each for one kind
 * of storage. A panel asks the controller for a list, sorts it by two dropdowns and gives its
 * first part to reusable rows; a row loads through the controller directly but deletes through the
 * panel's yes-or-no popup. Outcomes come back as controller events, which the panel shows in its
 * info line and, after a deletion, follows with a new list. An online panel lists nothing until
 * there is a session token, which the login form obtains before its event starts the listing.
 */
#include "devtools/saved_data/content_saved_data.h"

#include <algorithm>
#include <ctime>

#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/ui_button.h"
#include "platform/ui/widgets/ui_dropdown.h"
#include "platform/ui/widgets/ui_input_field.h"

namespace rozized {
namespace {

using Controller = GameSnapshotController;
using MessageType = Controller::Message::Type;

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};

// Empty text counts as blank too, since all_of holds for no characters. The characters are taken
// as unsigned because isspace is undefined for negative values, which bytes of UTF-8 text can be.
bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string Trimmed(const std::string& text, std::string_view characters = " \t\r\n\v\f") {
    const auto first = text.find_first_not_of(characters);
    // Text made only of such characters must stop here: substr with npos as its start would throw.
    // Otherwise "  a b " has first 2 and last 4, so 4 - 2 + 1 = 3 characters, "a b", are kept.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

/// Case does not decide unless the names differ only in it.
bool NameBefore(const std::string& a, const std::string& b) {
    const auto lower = [](std::string text) {
        std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    };
    // By raw bytes "Beta" comes before "alpha", as 'B' is 66 and 'a' is 97; lowered, "alpha" comes
    // first. "Save" and "save" are equal when lowered, so the plain comparison puts "Save" first,
    // however the list arrived.
    const std::string la = lower(a), lb = lower(b);
    return la != lb ? la < lb : a < b;
}

}  // namespace

ENGINE_REGISTER(ConfirmationDialogPopup);
ENGINE_REGISTER(CreateSnapshotPopup);
ENGINE_REGISTER(SavedDataSnapshotEntry);
ENGINE_REGISTER(LoginForm);
ENGINE_REGISTER(ContentSavedData);

// The yes-or-no popup.

void ConfirmationDialogPopup::Describe(engine::Type<ConfirmationDialogPopup>& type) {
    type.Field("label", &ConfirmationDialogPopup::label).Required();
    type.Field("cancel_label", &ConfirmationDialogPopup::cancel_label).Required();
    type.Field("confirm_label", &ConfirmationDialogPopup::confirm_label).Required();
    type.Field("cancel_button", &ConfirmationDialogPopup::cancel_button).Required();
    type.Field("confirm_button", &ConfirmationDialogPopup::confirm_button).Required();
    type.Method("Cancel", &ConfirmationDialogPopup::Cancel);
    type.Method("Confirm", &ConfirmationDialogPopup::Confirm);
}

void ConfirmationDialogPopup::OnCreate() {
    cancel_button->OnClick.Add(this, &ConfirmationDialogPopup::Cancel);
    confirm_button->OnClick.Add(this, &ConfirmationDialogPopup::Confirm);
}

void ConfirmationDialogPopup::Present(const std::string& question, const std::string& cancelText,
                                      const std::string& confirmText, std::function<void()> onCancel,
                                      std::function<void()> onConfirm) {
    label->SetText(question);
    cancel_label->SetText(cancelText);
    confirm_label->SetText(confirmText);
    GetEntity().SetActive(true);
    on_cancel = std::move(onCancel);
    on_confirm = std::move(onConfirm);
}

void ConfirmationDialogPopup::Cancel() {
    // The action is taken out before it runs, so a second press on the same question finds nothing
    // to run. An empty action is allowed: that answer then only closes the popup.
    if (auto action = std::exchange(on_cancel, nullptr)) action();
    GetEntity().SetActive(false);
}

void ConfirmationDialogPopup::Confirm() {
    if (auto action = std::exchange(on_confirm, nullptr)) action();
    GetEntity().SetActive(false);
}

// The name popup.

void CreateSnapshotPopup::Describe(engine::Type<CreateSnapshotPopup>& type) {
    type.Field("cancel_button", &CreateSnapshotPopup::cancel_button).Required();
    type.Field("confirm_button", &CreateSnapshotPopup::confirm_button).Required();
    type.Field("input_field", &CreateSnapshotPopup::input_field).Required();
}

bool CreateSnapshotPopup::ValidateInput(const std::string& text) {
    return !IsBlank(text) && text.find_first_of(invalid_chars) == std::string::npos;
}

void CreateSnapshotPopup::OnCreate() {
    // Either button closes the popup after its own event.
    cancel_button->OnClick.Add(engine::WhileEnabled(this), [this] {
        CanceledEvent.Raise();
        GetEntity().SetActive(false);
    });
    confirm_button->OnClick.Add(engine::WhileEnabled(this), [this] {
        ConfirmedEvent.Raise(input_text);
        GetEntity().SetActive(false);
    });
    input_field->OnValueChanged.Add(engine::WhileEnabled(this), &CreateSnapshotPopup::OnInputChanged);
}

// Changes are heard only while the popup is enabled, so each opening reads the field afresh;
// otherwise input_text and the confirm button could lag behind what the field shows.
void CreateSnapshotPopup::OnEnable() { OnInputChanged(input_field->Text()); }

void CreateSnapshotPopup::OnInputChanged(const std::string& text) {
    input_text = text;
    confirm_button->SetInteractable(ValidateInput(text));
}

// A row.

void SavedDataSnapshotEntry::Describe(engine::Type<SavedDataSnapshotEntry>& type) {
    type.Field("label", &SavedDataSnapshotEntry::label).Required();
    type.Method("OnClickLoad", &SavedDataSnapshotEntry::OnClickLoad);
    type.Method("OnClickDelete", &SavedDataSnapshotEntry::OnClickDelete);
}

// Times are shown in the device's zone. A snapshot whose date could not be read carries the
// clock's zero and so shows a time at or near 1970-01-01. Only slashes at the ends of the name go:
// "/quick/" reads "quick", "a/b" stays.
std::string SavedDataSnapshotEntry::GetFormattedLabel(const GameSnapshot* snapshot) {
    if (snapshot == nullptr) return "Failed loading entry. Provided snapshot data is null.";
    const std::time_t time = std::chrono::system_clock::to_time_t(snapshot->creation_date);
    std::tm local{};
    localtime_r(&time, &local);
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(date) + " " + Trimmed(snapshot->name, "/\\");
}

// Called again on a row already in use when the list changes, so it must set everything that
// belongs to the snapshot. The row keeps a copy, because the panel sorts and replaces its own list
// under it.
SavedDataSnapshotEntry& SavedDataSnapshotEntry::Init(ContentSavedData& panel, const GameSnapshot& shown) {
    content = &panel;
    snapshot = shown;
    hasSnapshot = true;
    confirmation_popup = panel.GetPopup();
    UpdateUI();
    return *this;
}

void SavedDataSnapshotEntry::UpdateUI() { label->SetText(GetFormattedLabel(hasSnapshot ? &snapshot : nullptr)); }

void SavedDataSnapshotEntry::OnClickLoad() {
    if (hasSnapshot) Controller::Load(snapshot);
}

void SavedDataSnapshotEntry::OnClickDelete() {
    if (!hasSnapshot || !confirmation_popup) return;
    // The answer can come after this row was given another snapshot or destroyed, so the action
    // holds its own copy and not the row. Cancel has no action.
    const GameSnapshot chosen = snapshot;
    confirmation_popup->Present("Delete '" + snapshot.name + "' snapshot?", "Cancel", "Delete", nullptr,
                                [chosen] { Controller::RemoveSnapshot(chosen); });
}

// The login.

void LoginForm::Describe(engine::Type<LoginForm>& type) {
    type.Field("username_input", &LoginForm::username_input).Required();
    type.Field("password_input", &LoginForm::password_input).Required();
    type.Field("login_button", &LoginForm::login_button).Required();
    type.Field("info_message", &LoginForm::info_message).Required();
}

bool LoginForm::ValidateInput(const std::string& username, const std::string& password) {
    return !IsBlank(username) && !IsBlank(password);
}

void LoginForm::OnCreate() {
    login_button->OnClick.Add(this, &LoginForm::OnSubmitForm);
    // For the panel's whole life, so that the form comes back while it is hidden.
    Controller::NotAuthenticatedActionEvent.Add(this, &LoginForm::OnNotAuthenticatedAction);
}

void LoginForm::OnEnable() {
    ResetInputFields();
    ResetInfoText();
}

void LoginForm::OnDisable() {
    ResetInputFields();
    ResetInfoText();
}

void LoginForm::Show(const std::optional<GameSnapshotController::Message>& message) {
    GetEntity().SetActive(true);
    // Set after the activation, because OnEnable clears the info text and would wipe a message set
    // before it.
    if (message) SetInfoText(message->text, message->type);
}

void LoginForm::SetInfoText(const std::string& text, GameSnapshotController::Message::Type type) {
    info_message->SetText(text);
    info_message->SetColor(GameSnapshotController::Message{text, type}.GetTextColor());
}

void LoginForm::ResetInputFields() {
    username_input->SetTextWithoutNotify("");
    password_input->SetTextWithoutNotify("");
}

void LoginForm::ResetInfoText() { SetInfoText("", MessageType::Info); }

void LoginForm::OnSubmitForm() {
    const std::string username = username_input->Text();
    const std::string password = password_input->Text();
    SetInfoText("Authenticating...", MessageType::Info);
    if (!ValidateInput(username, password)) {
        SetInfoText("Username/password cannot be empty.", MessageType::Error);
        return;
    }
    // The form may be gone when the reply comes, so the callback holds a reference it can test,
    // not a bare this. No reply means that the address was refused or the body was no JSON object.
    const engine::Ref<LoginForm> self = this;
    Controller::Authenticate(username, password, [self](std::optional<snapshot_data::LoginResponse> reply) {
        if (!self) return;
        if (!reply) return self->SetInfoText("Failed communicating with server.", MessageType::Error);
        if (reply->status == snapshot_data::ResponseCodes::STATUS_SUCCESS) {
            self->SetInfoText("Authenticated successfully.", MessageType::Success);
            // The controller has stored the token by now, so listeners can ask for the list at
            // once; the form itself stays half a second longer, with the success text on it.
            self->LoggedInEvent.Raise();
            self->Start(self->HideSoon());
        } else if (reply->status == snapshot_data::ResponseCodes::STATUS_FAILED) {
            self->SetInfoText("Authentication failed.", MessageType::Error);
            self->ResetInputFields();
        } else {
            self->SetInfoText("Unhandled response from server.", MessageType::Error);
            engine::LogWarning("Unhandled login response with status: " + reply->status);
        }
    });
}

engine::Routine LoginForm::HideSoon() {
    co_await engine::RealSeconds(0.5f);
    GetEntity().SetActive(false);
}

// The panel.

void ContentSavedData::Describe(engine::Type<ContentSavedData>& type) {
    using Self = ContentSavedData;
    type.Field("storage_type", &Self::storage_type);
    type.Field("prefab_snapshot_entry", &Self::prefab_snapshot_entry).Required();
    type.Field("popup", &Self::popup).Required();
    type.Field("info_text", &Self::info_text).Required();
    type.Field("snapshots_group", &Self::snapshots_group).Required();
    type.Field("create_snapshot_popup", &Self::create_snapshot_popup).Required();
    type.Field("sort_parameter_dropdown", &Self::sort_parameter_dropdown).Required();
    type.Field("sort_order_dropdown", &Self::sort_order_dropdown).Required();
    type.Field("refresh_entries_button", &Self::refresh_entries_button);
    type.Field("login_screen", &Self::login_screen);
    type.Method("OnResetClicked", &Self::OnResetClicked);
    type.Method("OnRefreshEntriesClicked", &Self::OnRefreshEntriesClicked);
}

void ContentSavedData::OnCreate() {
    // The options must stand in the order of SortByParameter and SortByOrder, since Sort casts the
    // chosen index to them: 0 is Name, 1 is Date.
    sort_parameter_dropdown->SetOptions({{"Name"}, {"Date"}});
    sort_order_dropdown->SetOptions({{"ASC"}, {"DSC"}});
    sort_parameter_dropdown->SetValueWithoutNotify(static_cast<int>(SortByParameter::Date));
    sort_order_dropdown->SetValueWithoutNotify(static_cast<int>(SortByOrder::DSC));
    sort_parameter_dropdown->OnChanged.Add(WhileEnabled(this), &ContentSavedData::OnSortByChanged);
    sort_order_dropdown->OnChanged.Add(WhileEnabled(this), &ContentSavedData::OnSortByChanged);
    create_snapshot_popup->ConfirmedEvent.Add(WhileEnabled(this), &ContentSavedData::OnSaveSnapshot);
    Controller::MessageEvent.Add(WhileEnabled(this), &ContentSavedData::OnMessage);
    Controller::OnSnapshotDeletedEvent.Add(WhileEnabled(this), &ContentSavedData::OnSnapshotDeleted);
    if (refresh_entries_button) {
        refresh_entries_button->OnClick.Add(this, &ContentSavedData::OnRefreshEntriesClicked);
    }
    if (storage_type == SnapshotStorageType::Online && login_screen) {
        login_screen->Show();
        Controller::FailedCommunicatingWithServerEvent.Add(
            this, [this] { SetInfoText("Failed communicating with server.", kRed); });
        login_screen->LoggedInEvent.Add(this, &ContentSavedData::CreateSnapshotEntries);
    }
}

void ContentSavedData::OnEnable() {
    if (storage_type == SnapshotStorageType::Local || Controller::HasSessionToken()) CreateSnapshotEntries();
}

void ContentSavedData::OnDisable() { DestroyEntries(); }

void ContentSavedData::DestroyEntries() {
    entries.clear();
    snapshots.clear();
    // The children are copied first, because destroying one changes the group's own list during
    // the walk. The group is emptied whole, so a child that is not a row goes too.
    for (engine::Entity* child : std::vector(snapshots_group->Children())) engine::DestroyNow(*child);
}

void ContentSavedData::CreateSnapshotEntries() {
    const int refresh = ++refreshes;
    const engine::Ref<ContentSavedData> self = this;
    // Local lists arrive before this call returns, online ones usually later. If refresh 4 is
    // still on its way when 5 starts, its list finds refreshes at 5 and is dropped. The reference
    // is tested first, as the other two tests read through it; a list for a disabled panel would
    // bring back rows that OnDisable removed.
    Controller::GetSnapshots(storage_type, [self, refresh](std::vector<GameSnapshot> snapshots) {
        if (!self || refresh != self->refreshes || !self->IsActiveAndEnabled()) return;
        self->snapshots = std::move(snapshots);
        self->Sort();
        // Written only over an empty line, so a message such as the one for a deletion is not
        // lost. With 250 snapshots it says 100 of 250; with exactly 100 nothing is left out and it
        // says nothing.
        if (self->snapshots.size() > kMostRows && self->info_text->Text().empty()) {
            self->SetInfoText(fmt::format("The first {} of {} snapshots are shown", kMostRows, self->snapshots.size()),
                              {1, 1, 1, 1});
        }
    });
}

void ContentSavedData::ShowRows() {
    const std::size_t shown = std::min(snapshots.size(), kMostRows);
    while (entries.size() > shown) {
        if (entries.back()) engine::DestroyNow(entries.back()->GetEntity());
        entries.pop_back();
    }
    for (std::size_t i = 0; i < shown; ++i) {
        if (i == entries.size()) {
            entries.emplace_back(&prefab_snapshot_entry.Instantiate({.parent = snapshots_group.Get()}));
        }
        entries[i]->Init(*this, snapshots[i]);
        entries[i]->GetEntity().SetSiblingIndex(static_cast<int>(i));
    }
}

void ContentSavedData::Sort() {
    const auto parameter = static_cast<SortByParameter>(sort_parameter_dropdown->Value());
    const bool ascending = static_cast<SortByOrder>(sort_order_dropdown->Value()) == SortByOrder::ASC;
    // Descending swaps the two sides rather than negating the result: negation would put equal
    // items before each other, which a sort does not allow. Dates 1 and 2 descending: before(2, 1)
    // compares 1 < 2 and puts 2 first. Equal items keep the order they had.
    const auto before = [&](const GameSnapshot& a, const GameSnapshot& b) {
        const GameSnapshot& x = ascending ? a : b;
        const GameSnapshot& y = ascending ? b : a;
        return parameter == SortByParameter::Name ? NameBefore(x.name, y.name) : x.creation_date < y.creation_date;
    };
    if (parameter == SortByParameter::Name || parameter == SortByParameter::Date) {
        std::ranges::stable_sort(snapshots, before);
    }
    ShowRows();
}

void ContentSavedData::OnSaveSnapshot(const std::string& name) {
    ResetInfoText();
    Start(SaveAndRefresh(Trimmed(name)));
}

engine::Routine ContentSavedData::SaveAndRefresh(std::string name) {
    Controller::CreateSnapshot(name, storage_type);
    // A local snapshot is finished when CreateSnapshot returns, whereas an upload only starts
    // there and is given a second before the list is asked for.
    if (storage_type == SnapshotStorageType::Online) co_await engine::RealSeconds(1);
    CreateSnapshotEntries();
}

void ContentSavedData::OnResetClicked() {
    ResetInfoText();
    Controller::ResetSavedData();
}

void ContentSavedData::OnRefreshEntriesClicked() {
    ResetInfoText();
    CreateSnapshotEntries();
}

void ContentSavedData::SetInfoText(const std::string& message, engine::Color colour) {
    info_text->SetText(message);
    info_text->SetColor(colour);
}

void ContentSavedData::OnMessage(const GameSnapshotController::Message& message) {
    SetInfoText(message.text, message.GetTextColor());
}

void ContentSavedData::OnSnapshotDeleted(const GameSnapshot& snapshot) {
    // An upload makes and then deletes a local snapshot of its own, which raises this event too;
    // the storage test keeps an online panel from reporting it. The text is set before the
    // refresh, so that the notice about the first rows does not take its place.
    if (snapshot.storage_type != storage_type) return;
    SetInfoText("Deleted '" + snapshot.name + "' snapshot", kGreen);
    CreateSnapshotEntries();
}

}  // namespace rozized
