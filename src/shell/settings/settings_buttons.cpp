#include "items/saving/default_items_loader.h"
#include "platform/engine.h"
#include "platform/ui/widgets/ui_button.h"
#include "save/store/data_manager.h"
#include "services/privacy/privacy_policy_controller.h"
#include "services/storage/saved_data.h"

namespace rozized {

/// Wipes what the player has changed. Photos and drawings stay, and so does the running scene.
class ClearAllDataButton : public engine::Component {
public:
    static void Describe(engine::Type<ClearAllDataButton>& type) {
        type.Field("btnClear", &ClearAllDataButton::btnClear).Required().Wire(engine::Wiring::Self);
    }

private:
    void OnCreate() override { btnClear->OnClick.Add(this, &ClearAllDataButton::ClearAllData); }

    void ClearAllData() {
        SavedData::Clear();
        DataManagerBase::DeleteAllData();
        // Otherwise a new avatar that gets an old id would wear the old one's styling.
        DataManagerBase::DeleteAllData(DataManager::RUDO_CHANGES_ROOT_FOLDER);
        // As at a first start, every location gets its defaults now, not only when it is entered: a hatch shared by
        // two rooms reads the other room's records, and would find them missing and write them empty.
        DefaultItemsLoader::TryCopyAllScenesDefaultData();
    }

    engine::Ref<engine::UiButton> btnClear;
};
ENGINE_REGISTER(ClearAllDataButton);

/// Opens the question that comes before the wipe.
class ClearDataPopup : public engine::Component {
public:
    static void Describe(engine::Type<ClearDataPopup>& type) {
        type.Field("btnClearData", &ClearDataPopup::btnClearData).Required().Wire(engine::Wiring::Self);
        type.Field("popup", &ClearDataPopup::popup).Required();
    }

private:
    void OnCreate() override { btnClearData->OnClick.Add(this, &ClearDataPopup::OpenClearDataPopup); }
    void OpenClearDataPopup() { popup->SetActive(true); }

    engine::Ref<engine::UiButton> btnClearData;
    engine::Ref<engine::Entity> popup;
};
ENGINE_REGISTER(ClearDataPopup);

class PrivacyPolicyButton : public engine::Component {
public:
    static void Describe(engine::Type<PrivacyPolicyButton>& type) {
        type.Method("ShowPrivacyPolicy", &PrivacyPolicyButton::ShowPrivacyPolicy);
    }

private:
    void ShowPrivacyPolicy() { PrivacyPolicyController::Show(); }
};
ENGINE_REGISTER(PrivacyPolicyButton);

}  // namespace rozized
