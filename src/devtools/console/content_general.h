#pragma once

#include "platform/engine.h"

namespace engine {
class UiButton;
class UiInputField;
class UiLabel;
}  // namespace engine

namespace rozized {

/// The console's General tab: the game's speed, the build stamp, every button's touch area, and the switch of the
/// performance pop-up.
class ContentGeneral : public engine::Component {
public:
    static constexpr const char* SAVED_DATA_KEY = "zent_perfomance_monitor_enabled";
    static constexpr const char* TEXT_ENABLED = "Disable Pop Up";
    static constexpr const char* TEXT_DISABLED = "Enable Pop Up";

    static void Describe(engine::Type<ContentGeneral>& type);

    static bool PopUpEnabled();
    static void SetPopUpEnabled(bool enabled);
    /// "Build Generator: '...'", "Branch: '...'" and "Commit id: '...'", as the build stamped them.
    static std::string BuildStamp();

    /// Once, after the console's tabs are made: shows the pop-up when its switch is on, and adds "performance".
    void Init();
    /// Shows the pop-up without changing its switch; also the "performance" command.
    void EnablePopUp(const std::string& text = "");
    void DisablePopUp();
    /// The pop-up's own close button switches it off, as the tab's button does.
    void OnPopUpClosed();
    /// The pop-up button: flips the switch, and the pop-up with it.
    void OnClick();
    void ChangeGameSpeed(const std::string& text);
    void IncreaseGameSpeed(float step);
    void DecreaseGameSpeed(float step);
    void TryShowAllButtonsClickArea();
    void RemoveAllHitboxes();
    void CopyInfo();
    void UpdateText();

    engine::Entity* PopUp() const { return popUp; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void ShowSpeed(bool twoDecimals);
    engine::Routine ShowCopied();

    engine::Ref<engine::UiButton> performanceMonitorEnableButton;
    engine::Ref<engine::UiLabel> performanceMonitorEnableButtonText;
    engine::Ref<engine::UiLabel> buildInfoText;
    engine::Ref<engine::UiLabel> copyInfoText;
    engine::Template<> popUpPrefab;
    engine::Template<> hitboxAreaPrefab;
    engine::Ref<engine::UiInputField> gameSpeedInput;
    engine::Ref<engine::Entity> popUp;
    std::vector<engine::Ref<engine::Entity>> hitboxes;
};

}  // namespace rozized
