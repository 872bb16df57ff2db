/*
 * Runs the buttons of the console's Cheats tab. One component adds the tab, and the others each
 * subscribe to a button and flip a setting, show a slider or skip a timer. The overlay switches
 * share a base that holds the on/off state and colour, and they add a preference and a call to the
 * avatars in the scenes. The height slider works on the avatar of the open picker: OnUpdate copies
 * that avatar's height into the slider, and OnSliderMoved writes the slider's value back and saves
 * it.
 */
#include "devtools/cheats/cheats.h"

#include "avatar/animation/animation_controller.h"
#include "avatar/debug/avatar_debug_manager.h"
#include "avatar/picker/animation_select_controller_ui.h"
#include "avatar/picker/click_action_animation_selection.h"
#include "avatar/saving/avatar_height_savable_component.h"
#include "devtools/cheats/cheat_show_all_styling_palettes.h"
#include "devtools/console/console.h"
#include "devtools/console/debug_console.h"
#include "dressup/color_tools/colors_controller.h"
#include "items/saving/savable_static_item.h"
#include "platform/skeleton/puppet.h"
#include "platform/storage/preferences.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/ui_button.h"
#include "platform/ui/widgets/ui_slider.h"
#include "stations/rewards/rewards_data_manager.h"

namespace rozized {
namespace {

const engine::Color kOn{0, 1, 0, 1}, kOff{1, 1, 1, 1};

void Tint(engine::UiButton* button, engine::Color color) {
    // Does nothing for a null button or for a button without an image.
    if (auto* image = button ? button->GetComponent<engine::UiImage>() : nullptr) image->SetColor(color);
}

}  // namespace

ENGINE_REGISTER(CheatsInitialization);
ENGINE_REGISTER(CheatAnimationDebugging);
ENGINE_REGISTER(CheatSkinsDebugging);
ENGINE_REGISTER(CheatHeightSlider);
ENGINE_REGISTER(HeightSliderCanvas);
ENGINE_REGISTER(CheatShowAllStylingPalettes);
ENGINE_REGISTER(CheatSkipRewardTimer);

void CheatsInitialization::Describe(engine::Type<CheatsInitialization>& type) {
    type.Field("cheatTab", &CheatsInitialization::cheatTab).Required();
}

void CheatsInitialization::OnStart() {
    // The flag is static, so it outlives this component and keeps a later one from adding a second
    // tab. Without a console it stays false, and a later component can still add the tab.
    if (!initialized && DebugConsole::Instance()) {
        DebugConsole::AddTab("Cheats", cheatTab);
        initialized = true;
    }
    // Outside the condition, so the entity goes whether or not a tab was added.
    engine::Destroy(GetEntity());
}

void CheatButtonBase::Describe(engine::Type<CheatButtonBase>& type) {
    type.Field("button", &CheatButtonBase::button).Wire(engine::Wiring::Self).Required();
}

void CheatButtonBase::OnCreate() {
    // OnButtonClick is virtual, so a click reaches the override of the derived switch even though
    // the base's method is named here. Init comes last and may already use the button.
    button->OnClick.Add(this, &CheatButtonBase::OnButtonClick);
    Init();
}

void CheatButtonBase::OnButtonClick() {
    isCheatEnabled = !isCheatEnabled;
    UpdateColor();
}

void CheatButtonBase::UpdateColor() { Tint(button, isCheatEnabled ? kOn : kOff); }

void CheatOverlaySwitch::Init() {
    // Only the switch's own state and colour are restored here; avatars are told on a click. Any
    // value other than 1 counts as off.
    isCheatEnabled = engine::Preferences::GetInt(Key()) == 1;
    UpdateColor();
}

void CheatOverlaySwitch::OnButtonClick() {
    // The base flips isCheatEnabled, so it has to run first: the lines below store and pass on the
    // new state.
    CheatButtonBase::OnButtonClick();
    // Stored before the avatars are told, so code that reads the preference during those calls
    // finds the new state.
    engine::Preferences::SetInt(Key(), isCheatEnabled ? 1 : 0);
    for (AvatarDebugManager* avatar : engine::Scenes::FindAll<AvatarDebugManager>()) {
        avatar->EnableAvatarDebugging(isCheatEnabled);
    }
}

void CheatAnimationDebugging::Describe(engine::Type<CheatAnimationDebugging>& type) { type.Base<CheatButtonBase>(); }

void CheatSkinsDebugging::Describe(engine::Type<CheatSkinsDebugging>& type) { type.Base<CheatButtonBase>(); }

void CheatHeightSlider::Describe(engine::Type<CheatHeightSlider>& type) {
    type.Field("button", &CheatHeightSlider::button).Wire(engine::Wiring::Self).Required();
    type.Field("sliderCanvas", &CheatHeightSlider::sliderCanvas).Required();
}

void CheatHeightSlider::OnCreate() { button->OnClick.Add(this, &CheatHeightSlider::Toggle); }

void CheatHeightSlider::Toggle() {
    // The first click makes the canvas and stops there; without the return, the line below would
    // at once flip the visibility of the new canvas. Later clicks reuse the same canvas and only
    // show or hide it.
    if (!sliderUI) {
        sliderUI = &sliderCanvas.Instantiate();
        return;
    }
    sliderUI->SetActive(!sliderUI->IsActiveSelf());
}

void HeightSliderCanvas::Describe(engine::Type<HeightSliderCanvas>& type) {
    type.Field("slider", &HeightSliderCanvas::slider).Required();
    type.Field("heightText", &HeightSliderCanvas::heightText).Required();
}

std::string HeightSliderCanvas::HeightText(float alpha) { return fmt::format("{:.2f}%", alpha * 100); }

void HeightSliderCanvas::OnCreate() { slider->OnChanged.Add(this, &HeightSliderCanvas::OnSliderMoved); }

void HeightSliderCanvas::OnUpdate() {
    AnimationSelectControllerUI* picker = ClickActionAnimationSelection::ActiveAnimationSelectionUI();
    if (!picker) return;
    engine::Puppet& puppet = picker->GetAnimationController().GetPuppet();
    // The height is read only when the picker's puppet differs from the last one seen. Reading it
    // on every update would keep setting the slider while it is being dragged.
    if (skeletonAnimation == &puppet) return;
    skeletonAnimation = &puppet;
    auto* height = picker->GetAnimationController().GetComponent<AvatarHeightSavableComponent>();
    // An avatar without a height component shows as 0.
    const float alpha = height ? height->AlphaValue() : 0;
    // Set without notifying, because a notification would run OnSliderMoved, which would set and
    // save the height again merely because a picker was opened.
    slider->SetValueWithoutNotify(alpha);
    heightText->SetText(HeightText(alpha));
}

void HeightSliderCanvas::OnSliderMoved(float value) {
    AnimationSelectControllerUI* picker = ClickActionAnimationSelection::ActiveAnimationSelectionUI();
    // Until OnUpdate has taken up an avatar, the slider's value belongs to none, so the move is
    // ignored. The same goes for a move while no picker is open.
    if (!picker || !skeletonAnimation) return;
    AnimationController& avatar = picker->GetAnimationController();
    auto* height = avatar.GetComponent<AvatarHeightSavableComponent>();
    if (!height) return;
    // Sets the height clip again when its track has been cleared; an avatar with no record yet keeps the height
    // without a save.
    height->SetHeightAlpha(value);
    heightText->SetText(HeightText(value));
    // The record belongs to the avatar's top object, above the figure that the wheel works.
    if (const auto* saved = avatar.GetEntity().GetComponentInParent<SavableStaticItem>()) {
        // Only the id is passed, not the value, so the height has to be set on the component
        // before this call.
        height->SaveAvatarHeight(saved->InstanceID());
    }
}

void CheatShowAllStylingPalettes::Describe(engine::Type<CheatShowAllStylingPalettes>& type) {
    type.Field("btn", &CheatShowAllStylingPalettes::btn).Wire(engine::Wiring::Self).Required();
}

void CheatShowAllStylingPalettes::OnStart() { btn->OnClick.Add(this, &CheatShowAllStylingPalettes::Toggle); }

void CheatShowAllStylingPalettes::Toggle() {
    // The flag is a static of ColorsController, so it does not depend on this button's lifetime.
    // Nothing here writes it to the preferences, unlike the overlay switches.
    ColorsController::offerAllPalettes = !ColorsController::offerAllPalettes;
    Tint(btn, ColorsController::offerAllPalettes ? SELECTED_COLOR : kOff);
}

void CheatSkipRewardTimer::Describe(engine::Type<CheatSkipRewardTimer>& type) {
    type.Field("button", &CheatSkipRewardTimer::button).Wire(engine::Wiring::Self).Required();
}

void CheatSkipRewardTimer::OnStart() { button->OnClick.Add(this, &CheatSkipRewardTimer::Skip); }

void CheatSkipRewardTimer::Skip() {
    // Where no rewards manager is found in the scenes, the click does nothing.
    if (RewardsDataManager* rewards = engine::Scenes::FindFirst<RewardsDataManager>()) rewards->SkipTimer();
}

}  // namespace rozized
