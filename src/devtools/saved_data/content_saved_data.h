#pragma once

#include "devtools/saved_data/game_snapshot_controller.h"
#include "platform/engine.h"

namespace engine {
class UiButton;
class UiDropdown;
class UiInputField;
class UiLabel;
}  // namespace engine

namespace rozized {

class ContentSavedData;

/// A yes-or-no question over the tab; either answer may do nothing.
class ConfirmationDialogPopup : public engine::Component {
public:
    static void Describe(engine::Type<ConfirmationDialogPopup>& type);

    void Present(const std::string& question, const std::string& cancelText, const std::string& confirmText,
                 std::function<void()> onCancel, std::function<void()> onConfirm);
    void Cancel();
    void Confirm();

private:
    void OnCreate() override;

    engine::Ref<engine::UiButton> cancel_button;
    engine::Ref<engine::UiButton> confirm_button;
    engine::Ref<engine::UiLabel> label;
    engine::Ref<engine::UiLabel> cancel_label;
    engine::Ref<engine::UiLabel> confirm_label;
    std::function<void()> on_cancel;
    std::function<void()> on_confirm;
};

/// Asks for a new snapshot's name; the confirm button works only for a name that can be a folder's.
class CreateSnapshotPopup : public engine::Component {
public:
    static void Describe(engine::Type<CreateSnapshotPopup>& type);
    static bool ValidateInput(const std::string& text);

    engine::Event<const std::string&> ConfirmedEvent;
    engine::Event<> CanceledEvent;
    static inline const std::string invalid_chars{"\0/\\", 3};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnInputChanged(const std::string& text);

    engine::Ref<engine::UiButton> cancel_button;
    engine::Ref<engine::UiButton> confirm_button;
    engine::Ref<engine::UiInputField> input_field;
    std::string input_text;
};

/// One snapshot's row: its date and name, with Load and Delete.
class SavedDataSnapshotEntry : public engine::Component {
public:
    static void Describe(engine::Type<SavedDataSnapshotEntry>& type);
    static std::string GetFormattedLabel(const GameSnapshot* snapshot);

    SavedDataSnapshotEntry& Init(ContentSavedData& content, const GameSnapshot& snapshot);
    void UpdateUI();
    const GameSnapshot& GetSnapshot() const { return snapshot; }
    void OnClickLoad();
    void OnClickDelete();

private:
    engine::Ref<engine::UiLabel> label;
    engine::Ref<ContentSavedData> content;
    GameSnapshot snapshot;
    bool hasSnapshot = false;
    engine::Ref<ConfirmationDialogPopup> confirmation_popup;
};

/// The snapshot service's login, shown over the online panel until a login succeeds and again whenever the service
/// says there is none. The password goes to the controller only.
class LoginForm : public engine::Component {
public:
    static void Describe(engine::Type<LoginForm>& type);
    static bool ValidateInput(const std::string& username, const std::string& password);

    void Show(const std::optional<GameSnapshotController::Message>& message = std::nullopt);
    void SetInfoText(const std::string& text, GameSnapshotController::Message::Type type);
    void ResetInputFields();
    void ResetInfoText();
    void OnSubmitForm();
    void OnNotAuthenticatedAction(const GameSnapshotController::Message& message) { Show(message); }

    engine::Event<> LoggedInEvent;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    engine::Routine HideSoon();

    engine::Ref<engine::UiInputField> username_input;
    engine::Ref<engine::UiInputField> password_input;
    engine::Ref<engine::UiButton> login_button;
    engine::Ref<engine::UiLabel> info_message;
};

/// One panel of the Saved Data tab, for local or online snapshots: lists them, sorted, and makes, loads, deletes and
/// resets through the snapshot controller. However many there are, it shows the first rows of the chosen order only
/// (by default the newest), so that a long list costs no more a frame than a short one.
class ContentSavedData : public engine::Component {
public:
    enum class SortByParameter { Name = 0, Date = 1 };
    enum class SortByOrder { ASC = 0, DSC = 1 };
    static constexpr std::size_t kMostRows = 100;

    static void Describe(engine::Type<ContentSavedData>& type);

    void CreateSnapshotEntries();
    void Sort();
    void OnSaveSnapshot(const std::string& name);
    void OnResetClicked();
    void OnRefreshEntriesClicked();
    void OnSortByChanged() { Sort(); }
    void SetInfoText(const std::string& message, engine::Color colour);
    void ResetInfoText() { SetInfoText("", {1, 1, 1, 1}); }
    ConfirmationDialogPopup* GetPopup() const { return popup.Get(); }

    SnapshotStorageType StorageType() const { return storage_type; }
    /// The rows shown, in their order.
    const std::vector<engine::Ref<SavedDataSnapshotEntry>>& Entries() const { return entries; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMessage(const GameSnapshotController::Message& message);
    void OnSnapshotDeleted(const GameSnapshot& snapshot);
    void DestroyEntries();
    /// Shows the first of the sorted snapshots, reusing the rows there are.
    void ShowRows();
    engine::Routine SaveAndRefresh(std::string name);

    SnapshotStorageType storage_type = SnapshotStorageType::Local;
    engine::Template<SavedDataSnapshotEntry> prefab_snapshot_entry;
    engine::Ref<ConfirmationDialogPopup> popup;
    engine::Ref<engine::UiLabel> info_text;
    engine::Ref<engine::Entity> snapshots_group;
    engine::Ref<CreateSnapshotPopup> create_snapshot_popup;
    engine::Ref<engine::UiDropdown> sort_parameter_dropdown;
    engine::Ref<engine::UiDropdown> sort_order_dropdown;
    engine::Ref<engine::UiButton> refresh_entries_button;
    engine::Ref<LoginForm> login_screen;
    /// Every snapshot listed, sorted.
    std::vector<GameSnapshot> snapshots;
    std::vector<engine::Ref<SavedDataSnapshotEntry>> entries;
    /// Each refresh counts; a list that arrives after a newer refresh began is dropped.
    int refreshes = 0;
};

}  // namespace rozized
