/*
 * Two buttons that pass their clicks to the IntroManager, one to start the sequence to the map and
 * one to start the sequence back to the intro; neither keeps any state of its own.
 */
#include "platform/ui/widgets/ui_button.h"
#include "shell/map/intro_manager.h"

namespace rozized {

/// From the title to the map.
class StartButton : public engine::Component {
public:
    static void Describe(engine::Type<StartButton>& type) {
        type.Field("btnStart", &StartButton::btnStart).Required().Wire(engine::Wiring::Self);
    }

private:
    void OnCreate() override { btnStart->OnClick.Add(this, &StartButton::StartGame); }
    void StartGame() { IntroManager::Instance()->StartSequenceToMap(); }

    engine::Ref<engine::UiButton> btnStart;
};
ENGINE_REGISTER(StartButton);

/// From the map back to the title.
class MapBackButton : public engine::Component {
public:
    static void Describe(engine::Type<MapBackButton>& type) {
        type.Field("button", &MapBackButton::button).Required().Wire(engine::Wiring::Self);
    }

private:
    // Bound through WhileEnabled, unlike the start button's handler, so the subscription is tied
    // to this component being enabled.
    void OnCreate() override { button->OnClick.Add(engine::WhileEnabled(this), &MapBackButton::OnBackButtonClicked); }
    void OnBackButtonClicked() { IntroManager::Instance()->StartSequenceToIntro(); }

    engine::Ref<engine::UiButton> button;
};
ENGINE_REGISTER(MapBackButton);

}  // namespace rozized
