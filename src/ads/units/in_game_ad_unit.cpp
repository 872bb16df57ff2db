/*
 * Lets ad units in a scene ask the ad manager for ads and tracks whether one is being drawn there.
 * InGameAdUnit registers with AdServices while enabled and requests an ad; the service that draws
 * it reports back through SetShowing, which is what moves the unit to ShowingAd.
 * InGameAdUnitClickHandler finds its unit among its parents and turns pointer clicks into that
 * unit's InteractEvent. PanelAdController is separate from both: it polls AdServices until the
 * start panel can be shown.
 */
#include "ads/units/in_game_ad_unit.h"

#include "ads/services/ad_service.h"
#include "ads/services/ad_services.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_rect.h"
#include "services/logging/zent_logger.h"
#include "services/tools/sdk_debug.h"

namespace rozized {

ENGINE_REGISTER(PlaceholderReferences);
ENGINE_REGISTER(InGameAdUnit);
ENGINE_REGISTER(InGameAdUnitClickHandler);
ENGINE_REGISTER(PanelAdController);

namespace {

// Takes the member by reference so that the found component is stored in it. While the reference
// is empty the lookup runs again on each call, and the caller must be ready for a null result.
template <class T>
T* Cached(engine::Ref<T>& cache, const engine::Entity& entity) {
    if (!cache) cache = engine::Ref<T>(entity.GetComponent<T>());
    return cache.Get();
}

}  // namespace

engine::UiRect* PlaceholderReferences::RectTransform() { return Cached(rect, GetEntity()); }
engine::Renderer* PlaceholderReferences::Renderer() { return Cached(renderer, GetEntity()); }
engine::SpriteRenderer* PlaceholderReferences::SpriteRenderer() { return Cached(spriteRenderer, GetEntity()); }

void InGameAdUnit::Describe(engine::Type<InGameAdUnit>& type) {
    type.Field("Placeholder", &InGameAdUnit::Placeholder).Required();
    type.Field("AdRenderType", &InGameAdUnit::AdRenderType);
    type.Field("AdRatio", &InGameAdUnit::AdRatio);
    type.Field("InteractableUnit", &InGameAdUnit::InteractableUnit);
    type.Field("deactivatePlaceholderRendererOnAwake", &InGameAdUnit::deactivatePlaceholderRendererOnAwake);
    type.Field("handleClick", &InGameAdUnit::handleClick);
    type.Method("Show", &InGameAdUnit::Show);
    type.Method("Interact", &InGameAdUnit::Interact);
    type.Method("CurrentState", &InGameAdUnit::CurrentState);
}

// Only the drawing component is switched off, not the placeholder entity. Both kinds are tried
// because a placeholder may be drawn in the world or in the UI.
void InGameAdUnit::OnCreate() {
    if (!deactivatePlaceholderRendererOnAwake || !Placeholder) return;
    // Unseen until a network draws its ad there.
    if (auto* renderer = Placeholder->GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
    if (auto* graphic = Placeholder->GetComponent<engine::UiGraphic>()) graphic->SetEnabled(false);
}

void InGameAdUnit::OnEnable() {
    AdServices::AddInGameAdUnit(this);
    // Must come before Show: SetShowing ignores a unit that isn't Enabled, so a service that
    // answers during the request would otherwise be lost.
    _state = State::Enabled;
    Show();
}

void InGameAdUnit::OnDisable() {
    AdServices::RemoveInGameAdUnit(this);
    _activeService = {};
    _state = State::Disabled;
}

// Leaves _state alone; the drawing service changes it through SetShowing. The parameters live on
// this call's stack, so the pointer is good only until ShowAd returns.
bool InGameAdUnit::Show() {
    if (_state == State::ShowingAd) return false;
    const AdShowParameters parameters{.in_game_ad_unit = engine::Ref<InGameAdUnit>(this)};
    return AdServices::ShowAd(AdLocation::KEYWORD_IN_GAME, {}, &parameters);
}

// The only accepted step is Enabled to ShowingAd. A second service is ignored while the first one
// shows, and so is one that answers after OnDisable.
void InGameAdUnit::SetShowing(AdService& service) {
    if (_state != State::Enabled) return;
    _activeService = engine::Ref<AdService>(&service);
    _state = State::ShowingAd;
}

void InGameAdUnit::Reset() {
    _activeService = {};
    _state = State::Disabled;
}

void InGameAdUnit::Interact() {
    if (InteractableUnit) InteractEvent.Raise(*this);
}

void InGameAdUnit::SetHandleClick(bool value) {
    if (handleClick == value) return;
    // Stored before the event is raised, so a listener that reads HandleClick sees the new value.
    // Setting the same value again raises nothing.
    handleClick = value;
    HandleClickStateChangedEvent.Raise(*this, value);
}

void InGameAdUnitClickHandler::OnCreate() {
    _ad_unit = engine::Ref<InGameAdUnit>(GetEntity().GetComponentInParent<InGameAdUnit>());
    if (!_ad_unit) return SetEnabled(false);
    ApplyClickState(_ad_unit->HandleClick());
    _ad_unit->HandleClickStateChangedEvent.Add(this, [this](InGameAdUnit&, bool enabled) { ApplyClickState(enabled); });
    // UI units take input through a graphic, Mesh and Sprite units through a collider, so at most
    // one of the two references is ever filled.
    if (_ad_unit->GetRenderType() == InGameAdUnit::RenderType::UI) {
        _graphic = engine::Ref<engine::UiGraphic>(GetEntity().GetComponent<engine::UiGraphic>());
    } else {
        _collider = engine::Ref<engine::Collider>(GetEntity().GetComponent<engine::Collider>());
    }
}

void InGameAdUnitClickHandler::ApplyClickState(bool enabled) {
    SetEnabled(enabled);
    if (_collider) _collider->SetEnabled(enabled);
    if (_graphic) _graphic->blocksInput = enabled;
}

void InGameAdUnitClickHandler::OnPointerClick(const engine::PointerEvent&) {
    if (!IsEnabled() || !_ad_unit) return;
    _ad_unit->Interact();
}

void PanelAdController::Describe(engine::Type<PanelAdController>& type) {
    type.Field("animationOnClose", &PanelAdController::animationOnClose);
    type.Field("autoShow", &PanelAdController::autoShow);
    type.Field("autoClose", &PanelAdController::autoClose);
    type.Method("Show", &PanelAdController::Show);
    type.Method("Hide", &PanelAdController::Hide);
    type.Method("State", &PanelAdController::State);
}

// Waiting is set before Show so that a failed first try is repeated by OnUpdate: the state goes 0,
// 1, then 2 once the panel is asked for. A Show made before the start is left as it is.
void PanelAdController::OnStart() {
    if (autoShow && state == STATE_DISABLED) {
        state = STATE_WAITING;
        Show();
    }
    printLogs = SDKDebug::IsServiceInTestMode(SDKDebug::ServiceName::ZentAds);
}

void PanelAdController::OnUpdate() {
    if (state == STATE_WAITING) Show();
}

// When no ad can be shown the state stays as it was: from waiting, the next update tries again;
// from disabled, a manual call isn't repeated.
void PanelAdController::Show() {
    if (printLogs) ZentLogger::Log("PanelAdController.Show");
    if (state == STATE_SHOWING) return;
    if (!AdServices::CanShowAd(AdLocation::KEYWORD_START_PANEL, true)) return;
    AdServices::ShowAd(AdLocation::KEYWORD_START_PANEL);
    state = STATE_SHOWING;
}

// Also ends waiting, since OnUpdate retries only in that state. autoShow acts only at the start,
// so the panel returns only after another call to Show.
void PanelAdController::Hide() {
    if (printLogs) ZentLogger::Log("PanelAdController.Hide");
    AdServices::HidePanelAd(animationOnClose);
    state = STATE_DISABLED;
}

void PanelAdController::OnDestroy() {
    if (autoClose) Hide();
}

}  // namespace rozized
