#include "items/location/scroll_controller.h"

#include "foundation/helpers/transform_extensions.h"
#include "items/location/area_bounds_manager.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"

namespace rozized {

using namespace engine;

namespace {

constexpr float kScrollTweenDuration = 0.5f;
constexpr float kSidebarShare = 0.4f;

Entity& CameraEntity() { return Camera::Main()->GetEntity(); }

Rect View() { return Camera::Main()->ViewBounds(); }

bool IsTouchBlocked(const PointerEvent& event) {
    const auto blocks = [](const Collider* hit) {
        return hit->GetEntity().Tag() == ScrollController::TAG_BLOCK_SCROLLING;
    };
    return std::ranges::any_of(Physics::OverlapPoint(Camera::Main()->ScreenToWorld(event.position)), blocks);
}

}  // namespace

ENGINE_REGISTER(ScrollController);

void ScrollController::Describe(Type<ScrollController>& type) {
    using Self = ScrollController;
    type.Field("dragActivationCof", &Self::dragActivationCof);
    type.Field("dragScrollSpeed", &Self::dragScrollSpeed);
    type.Field("dragScrollDelay", &Self::dragScrollDelay);
    type.Field("inertiaStrength", &Self::inertiaStrength);
    type.Field("trackDeltasFor", &Self::trackDeltasFor);
    type.Field("resetSwipeAfter", &Self::resetSwipeAfter);
    type.Field("inertiaMinTweenDuration", &Self::inertiaMinTweenDuration);
    type.Field("inertiaMaxTweenDuration", &Self::inertiaMaxTweenDuration);
    type.Field("inertiaTweenDuration", &Self::inertiaTweenDuration);
    type.Field("tweenType", &Self::tweenType);
    type.Field("boundsManager", &Self::boundsManager).Wire(Wiring::Nearby).Required();
}

void ScrollController::OnCreate() {
    SingletonBehaviour::OnCreate();
    SetupBounds();
    Application::OnScreenResized.Add(this, &ScrollController::SetupBounds);
}

void ScrollController::SetupBounds() {
    minScreenYBound = View().min.y;
    maxScreenYBound = View().max.y;
    UpdateXBounds();
}

void ScrollController::UpdateXBounds() {
    const Vec2 bounds = boundsManager->ScrollBounds();
    const float halfView = std::min(GetCameraWidth(), bounds.y - bounds.x) / 2;
    minCameraX = bounds.x + halfView;
    maxCameraX = bounds.y - halfView;
    SetCameraXPos(GetCameraXPos());
}

float ScrollController::GetCameraXPos() { return CameraEntity().Position().x; }
float ScrollController::GetCameraWidth() { return View().Size().x; }

void ScrollController::SetCameraXPos(float x) {
    Vec3 position = CameraEntity().Position();
    position.x = Clamp(x, minCameraX, maxCameraX);
    TransformExtensions::SetPosition(CameraEntity(), position, TransformActionTag::CameraScroll);
}

void ScrollController::ScrollToPosition(Vec2 target) {
    scrollTween.Cancel();
    scrollTween = Tween::MoveX(CameraEntity(), Clamp(target.x, minCameraX, maxCameraX), kScrollTweenDuration)
                      .SetEase(Ease::OutCubic);
}

void ScrollController::OnPointerDown(const PointerEvent& event) {
    if (!IsTouchBlocked(event)) StartScrolling(event);
}

void ScrollController::OnDrag(const PointerEvent& event) {
    if (IsTouchBlocked(event)) StopScrolling(true);
}

void ScrollController::OnPointerUp(const PointerEvent&) { StopScrolling(true); }

void ScrollController::StartScrolling(const PointerEvent& event) {
    if (std::exchange(isScrolling, true)) return;
    inputHandler.SetTouchId(event);
    UpdateScrollPointerEventData();
}

void ScrollController::StopScrolling(bool allowGlide) {
    if (std::exchange(isScrolling, false) && allowGlide) Glide();
}

void ScrollController::SetBlockScrolling(bool block) {
    blockScrolling = block;
    if (!block) UpdateScrollPointerEventData();
}

void ScrollController::UpdateScrollPointerEventData() {
    Tween::CancelAll(CameraEntity());
    swipe.Clear();
    prevWorldX = inputHandler.GetWorldPos().x;
    prevScreenX = inputHandler.GetScreenPos().x;
}

void ScrollController::OnUpdate() {
    if (!isScrolling) return;
    if (blockScrolling) return Tween::CancelAll(CameraEntity());

    const float screenX = inputHandler.GetScreenPos().x;
    const float travel = std::exchange(prevScreenX, screenX) - screenX;
    if (!swipe.Record(Time::Delta(), travel, resetSwipeAfter)) return;
    SetCameraXPos(GetCameraXPos() + prevWorldX - inputHandler.GetWorldPos().x);
    prevWorldX = inputHandler.GetWorldPos().x;
}

void ScrollController::Glide() {
    const float inertia = swipe.Recent(trackDeltasFor).distance * inertiaStrength;
    const std::optional<float> duration =
        GlideDuration(inertia, inertiaTweenDuration, inertiaMinTweenDuration, inertiaMaxTweenDuration);
    if (!duration) return;
    const auto move = [self = Ref(this), from = GetCameraXPos(),
                       to = Clamp(GetCameraXPos() + inertia, minCameraX, maxCameraX)](float t) {
        self->SetCameraXPos(Lerp(from, to, t));
    };
    Tween::Run(CameraEntity(), *duration, move).SetEase(tweenType);
}

void ScrollController::OnItemDragging(Vec2 itemPos) {
    if (blockScrolling) return;
    Tween::CancelAll(CameraEntity());

    const Rect view = View();
    const float band = view.Size().x * dragActivationCof;
    const float right = view.max.x - (shouldLimitView ? view.Size().x * kSidebarShare : 0);
    const float leftPull = InverseLerp(view.min.x + band, view.min.x, itemPos.x);
    const float pull = leftPull > 0 ? -leftPull : InverseLerp(right - band, right, itemPos.x);
    if (pull == 0) return;
    // The wait begins afresh whenever the item comes to an edge, in this drag or a later one.
    if (nearEdgeFrame < Time::Frame() - 1) nearEdgeSince = Time::Now();
    nearEdgeFrame = Time::Frame();
    if (Time::Now() - nearEdgeSince < dragScrollDelay) return;
    SetCameraXPos(GetCameraXPos() + pull * dragScrollSpeed * Time::Delta());
}

}  // namespace rozized
