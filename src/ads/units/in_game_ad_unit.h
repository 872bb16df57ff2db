#pragma once

#include "platform/engine.h"
#include "platform/input/pointer.h"

namespace engine {
class Collider;
class Renderer;
class SpriteRenderer;
class UiGraphic;
class UiRect;
}  // namespace engine

namespace rozized {

class AdService;

/// The render parts of an ad's placeholder, found once.
class PlaceholderReferences : public engine::Component {
public:
    engine::UiRect* RectTransform();
    engine::Renderer* Renderer();
    engine::SpriteRenderer* SpriteRenderer();

private:
    engine::Ref<engine::UiRect> rect;
    engine::Ref<engine::Renderer> renderer;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

/// A place in a scene, such as a poster, where an ad network may draw an ad. While enabled it is known to the ad
/// manager and asks for an ad.
class InGameAdUnit : public engine::Component {
public:
    enum class RenderType { UI, Mesh, Sprite };
    enum class Ratio { Box, Portrait, Landscape, WideLandscape };
    enum class State { Disabled, Enabled, ShowingAd };

    static void Describe(engine::Type<InGameAdUnit>& type);

    /// False while an ad is shown here.
    bool Show();
    /// For the service that draws an ad here.
    void SetShowing(AdService& service);
    void Reset();
    void Interact();

    bool HandleClick() const { return handleClick; }
    void SetHandleClick(bool value);
    State CurrentState() const { return _state; }
    RenderType GetRenderType() const { return AdRenderType; }
    engine::Entity* GetPlaceholder() const { return Placeholder.Get(); }

    engine::Event<InGameAdUnit&> InteractEvent;
    engine::Event<InGameAdUnit&, bool> HandleClickStateChangedEvent;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Entity> Placeholder;
    RenderType AdRenderType = RenderType::Sprite;
    Ratio AdRatio = Ratio::Box;
    bool InteractableUnit = true;
    bool deactivatePlaceholderRendererOnAwake = true;
    bool handleClick = true;
    engine::Ref<AdService> _activeService;
    State _state = State::Disabled;
};

/// Turns taps on an ad unit's placeholder into the unit's interact event.
class InGameAdUnitClickHandler : public engine::Component, public engine::PointerHandler {
public:
private:
    void OnCreate() override;
    void OnPointerClick(const engine::PointerEvent&) override;
    void ApplyClickState(bool enabled);

    engine::Ref<InGameAdUnit> _ad_unit;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::UiGraphic> _graphic;
};

/// Asks for the panel ad of the start as soon as one can be shown.
class PanelAdController : public engine::Component {
public:
    static constexpr int STATE_DISABLED = 0;
    static constexpr int STATE_WAITING = 1;
    static constexpr int STATE_SHOWING = 2;

    static void Describe(engine::Type<PanelAdController>& type);

    void Show();
    void Hide();
    int State() const { return state; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    bool animationOnClose = false;
    bool autoShow = true;
    bool autoClose = true;
    int state = STATE_DISABLED;
    bool printLogs = false;
};

}  // namespace rozized
