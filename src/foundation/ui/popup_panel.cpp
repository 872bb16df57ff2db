/*
 * Springs a panel open when it is enabled, fades a background in behind it, and fades its content
 * groups in once the scale is done. CloseWithScale shrinks the panel and deactivates it; the rest
 * of the closing happens in OnDisable, so a plain deactivation closes it too. Popups without a
 * persistent fade share one background through PanelsController: the first to open shows its own
 * and registers it, and the last to close hides it if its removeFadeOnDisable is set.
 */
#include "foundation/ui/popup_panel.h"

#include "foundation/ui/warp_text.h"
#include "platform/ui/ui_group.h"

namespace rozized {

ENGINE_REGISTER(PopupPanel);
ENGINE_REGISTER(PanelsController);

namespace {

constexpr float kCloseDuration = 0.2f;

}  // namespace

void PopupPanel::Describe(engine::Type<PopupPanel>& type) {
    type.Field("fade", &PopupPanel::fade);
    type.Field("removeFadeOnDisable", &PopupPanel::removeFadeOnDisable);
    type.Field("persistentFade", &PopupPanel::persistentFade);
    type.Field("scaleDuration", &PopupPanel::scaleDuration);
    type.Field("bgFadeDuration", &PopupPanel::bgFadeDuration);
    type.Field("onStartOpenEvent", &PopupPanel::onStartOpenEvent);
    type.Field("onOpenEvent", &PopupPanel::onOpenEvent);
    type.Field("onCloseEvent", &PopupPanel::onCloseEvent);
    type.Field("fadeInCanvasGroupDuration", &PopupPanel::fadeInCanvasGroupDuration);
    type.Field("disableInteractibleBeforeFade", &PopupPanel::disableInteractibleBeforeFade);
    type.Field("fadeInCanvasGroups", &PopupPanel::fadeInCanvasGroups);
    type.Field("warpTexts", &PopupPanel::warpTexts).Wire(engine::Wiring::Children);
    type.Method("CloseWithScale", &PopupPanel::CloseWithScale);
}

void PopupPanel::OnEnable() {
    AnimateScale();
    if (fade) AnimateFadeIn();
    onStartOpenEvent.Invoke();
}

void PopupPanel::OnDisable() {
    engine::Tween::CancelAll(GetEntity());
    if (fade && removeFadeOnDisable) RemoveFade();
    onCloseEvent.Invoke();
}

void PopupPanel::AnimateScale() {
    for (engine::UiGroup* group : fadeInCanvasGroups) {
        group->SetAlpha(0);
        // Without the flag the content takes input while it is still invisible.
        group->interactable = !disableInteractibleBeforeFade;
    }
    GetEntity().SetLocalScale({0, 0, 0});
    engine::Tween::Scale(GetEntity(), initialScale, scaleDuration)
        .SetEase(engine::Ease::Spring)
        .SetRealTime()
        .OnUpdate([this](float) {
            for (WarpText* text : warpTexts) text->SetPropertiesChanged(true);
        })
        .OnComplete([this] {
            onOpenEvent.Invoke();
            FadeInContent();
        });
}

void PopupPanel::FadeInContent() {
    for (engine::UiGroup* group : fadeInCanvasGroups) {
        group->interactable = true;
        // OnDisable cancels the tweens of the panel's entity, not those of separate group
        // entities, so an earlier fade may still be running.
        engine::Tween::CancelAll(group->GetEntity());
        engine::Tween::Alpha(*group, 1, fadeInCanvasGroupDuration).SetRealTime();
    }
}

void PopupPanel::CloseWithScale() {
    // A pop that is still under way would fight the shrinking.
    engine::Tween::CancelAll(GetEntity());
    engine::Tween::Scale(GetEntity(), {0, 0, 0}, kCloseDuration).OnComplete([this] {
        GetEntity().SetActive(false);
        GetEntity().SetLocalScale({1, 1, 1});
    });
}

void PopupPanel::AnimateFadeIn() {
    if (PanelsController* panels = PanelsController::Instance(); panels && !persistentFade) {
        // The background of the popup already open serves this one too, so its own stays as it is.
        if (panels->AnyOtherPopupEnabled(*this)) return;
        panels->SetActiveFade(fade);
    }
    fade->blocksInput = true;
    engine::Tween::Alpha(*fade, 1, bgFadeDuration).SetEase(engine::Ease::InOutQuad).SetRealTime();
}

void PopupPanel::RemoveFade() {
    engine::UiGroup* shown = fade;
    if (const PanelsController* panels = PanelsController::Instance(); panels && !persistentFade) {
        if (panels->AnyOtherPopupEnabled(*this)) return;
        // May be another popup's fade: A opens and registers its own, B opens over it, A closes
        // and leaves it for B, and B then hides A's.
        if (panels->GetActiveFade()) shown = panels->GetActiveFade();
    }
    // A fade-in still running would raise the alpha again.
    engine::Tween::CancelAll(shown->GetEntity());
    shown->SetAlpha(0);
    shown->blocksInput = false;
}

void PanelsController::Describe(engine::Type<PanelsController>& type) {
    type.Field("panels", &PanelsController::panels);
    type.Field("activeFade", &PanelsController::activeFade);
}

void PanelsController::OnCreate() {
    SingletonBehaviour::OnCreate();
    for (const engine::Entity* panel : panels) {
        // Panels without a PopupPanel count in AnyPanelEnabled but not here.
        if (auto* popup = panel->GetComponent<PopupPanel>()) popupPanels.emplace_back(popup);
    }
}

bool PanelsController::AnyPanelEnabled() const {
    return std::ranges::any_of(panels, [](const engine::Entity* panel) { return panel && panel->IsActive(); });
}

bool PanelsController::AnyOtherPopupEnabled(const PopupPanel& currentPopup) const {
    return std::ranges::any_of(popupPanels, [&](const PopupPanel* popup) {
        // The asking popup is left out, since it calls this while it is itself opening or closing.
        return popup && popup != &currentPopup && popup->HasFade() && !popup->HasPersistentFade() &&
               popup->GetEntity().IsActive();
    });
}

}  // namespace rozized
