#pragma once

#include "platform/scene/calls.h"
#include "platform/scene/singleton_behaviour.h"

namespace engine {
class UiGroup;
}

namespace rozized {

class WarpText;

/// Pops a panel in whenever it is activated, over a dark background, and then fades its content in.
class PopupPanel : public engine::Component {
public:
    static void Describe(engine::Type<PopupPanel>& type);

    /// Shrinks the panel away and deactivates it.
    void CloseWithScale();
    bool HasFade() const { return fade; }
    /// The background is this popup's alone, and not shared with the others.
    bool HasPersistentFade() const { return persistentFade; }

private:
    void OnCreate() override { initialScale = GetEntity().LocalScale(); }
    void OnEnable() override;
    void OnDisable() override;

    void AnimateScale();
    void FadeInContent();
    void AnimateFadeIn();
    void RemoveFade();

    engine::Ref<engine::UiGroup> fade;
    bool removeFadeOnDisable = false;
    bool persistentFade = false;
    float scaleDuration = 0.65f;
    float bgFadeDuration = 0.65f;
    engine::Calls onStartOpenEvent, onOpenEvent, onCloseEvent;
    float fadeInCanvasGroupDuration = 0.3f;
    bool disableInteractibleBeforeFade = true;
    std::vector<engine::Ref<engine::UiGroup>> fadeInCanvasGroups;
    std::vector<engine::Ref<WarpText>> warpTexts;
    engine::Vec3 initialScale{1};
};

/// Knows a scene's panels, and the one background that its open popups share.
class PanelsController : public engine::SingletonBehaviour<PanelsController> {
public:
    static void Describe(engine::Type<PanelsController>& type);

    bool AnyPanelEnabled() const;
    /// Only popups with a shared background count.
    bool AnyOtherPopupEnabled(const PopupPanel& currentPopup) const;

    void SetActiveFade(engine::Ref<engine::UiGroup> canvasGroup) { activeFade = canvasGroup; }
    engine::UiGroup* GetActiveFade() const { return activeFade; }
    void AddPanelToList(engine::Entity& panel) { panels.emplace_back(&panel); }
    void RemovePanelFromList(const engine::Entity& panel) { std::erase(panels, &panel); }

private:
    void OnCreate() override;

    std::vector<engine::Ref<engine::Entity>> panels;
    engine::Ref<engine::UiGroup> activeFade;
    std::vector<engine::Ref<PopupPanel>> popupPanels;
};

}  // namespace rozized
