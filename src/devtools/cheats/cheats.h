#pragma once

#include "platform/engine.h"

namespace engine {
class Puppet;
class UiButton;
class UiLabel;
class UiSlider;
}  // namespace engine

namespace rozized {

/// Adds the console's Cheats tab once a run, then goes.
class CheatsInitialization : public engine::Component {
public:
    static void Describe(engine::Type<CheatsInitialization>& type);

private:
    void OnStart() override;

    engine::Template<> cheatTab;
    static inline bool initialized = false;
};

/// An on/off switch of the Cheats tab: green while on.
class CheatButtonBase : public engine::Component {
public:
    static void Describe(engine::Type<CheatButtonBase>& type);
    bool IsCheatEnabled() const { return isCheatEnabled; }

protected:
    void OnCreate() override;
    virtual void Init() {}
    virtual void OnButtonClick();
    void UpdateColor();

    engine::Ref<engine::UiButton> button;
    bool isCheatEnabled = false;
};

/// Shows the names of every avatar's animations, or of its skins, above it; kept in the preferences.
class CheatOverlaySwitch : public CheatButtonBase {
protected:
    void Init() override;
    void OnButtonClick() override;
    virtual const char* Key() const = 0;
};

class CheatAnimationDebugging : public CheatOverlaySwitch {
public:
    static constexpr const char* ANIMATION_DEBUGGING_KEY = "animation_debugging";
    static void Describe(engine::Type<CheatAnimationDebugging>& type);

private:
    const char* Key() const override { return ANIMATION_DEBUGGING_KEY; }
};

class CheatSkinsDebugging : public CheatOverlaySwitch {
public:
    static constexpr const char* SKINS_DEBUGGING_KEY = "skins_debugging";
    static void Describe(engine::Type<CheatSkinsDebugging>& type);

private:
    const char* Key() const override { return SKINS_DEBUGGING_KEY; }
};

/// Shows or hides a slider for the height of the avatar whose wheel is open.
class CheatHeightSlider : public engine::Component {
public:
    static void Describe(engine::Type<CheatHeightSlider>& type);
    void Toggle();

private:
    void OnCreate() override;

    engine::Ref<engine::UiButton> button;
    engine::Template<> sliderCanvas;
    engine::Ref<engine::Entity> sliderUI;
};

/// The height slider: it follows the avatar of the open wheel, and keeps what it sets in that avatar's record.
class HeightSliderCanvas : public engine::Component {
public:
    static void Describe(engine::Type<HeightSliderCanvas>& type);

    /// "37.50%".
    static std::string HeightText(float alpha);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnSliderMoved(float value);

    engine::Ref<engine::UiSlider> slider;
    engine::Ref<engine::UiLabel> heightText;
    engine::Ref<engine::Puppet> skeletonAnimation;
};

/// Ends the rewards station's wait for its next gifts.
class CheatSkipRewardTimer : public engine::Component {
public:
    static void Describe(engine::Type<CheatSkipRewardTimer>& type);
    void Skip();

private:
    void OnStart() override;

    engine::Ref<engine::UiButton> button;
};

}  // namespace rozized
