/*
 * Moves the content's anchored position straight from the finger while a pointer drags it, and
 * from the velocity in the late update once the finger has gone. Both paths ask Overshoot how far
 * a position lies past the ends, then soften that excess or take it away. During a drag the late
 * update also measures the velocity against lastPosition, so that Glide has a speed to go on with.
 * OnBeginDrag has to set the grip before OnDrag can use it.
 */
#include "platform/ui/widgets/scroll_view.h"

#include "platform/assets/assets.h"
#include "platform/core/time.h"
#include "platform/motion/fling.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace engine {

ENGINE_REGISTER(ScrollView);

namespace {

constexpr float kSpeedLeftAfterASecond = 0.1f;
constexpr float kSpringSeconds = 0.1f;
constexpr float kRestingSpeed = 2;
/// How quickly the velocity follows the finger, in shares a second.
constexpr float kVelocityTracking = 15;

/// The further the pull, the less it gives, and never more than half the view.
float Stretch(float pull, float viewSize) {
    // The result keeps the sign of the pull. In a view of 400 a pull of 100 gives 100 * 200 / 500
    // = 40, and one of 400 gives 100. The floor of 1 keeps the divisor above zero for a view
    // without size.
    const float limit = viewSize / 2;
    return pull * limit / (std::abs(pull) + std::max(viewSize, 1.0f));
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Field("content", &ScrollView::content).Required();
    type.Field("direction", &ScrollView::direction);
    type.Field("elastic", &ScrollView::elastic);
    type.Field("inertia", &ScrollView::inertia);
}

void ScrollView::OnValidate(Problems& problems) {
    const Entity* viewport = content ? content->GetEntity().Parent() : nullptr;
    if (!viewport || !viewport->GetComponent<UiRect>()) problems.Report("The content's parent must have a UiRect");
}

// Relies on the content having a parent with a UiRect, which is the condition that OnValidate
// reports on.
UiRect& ScrollView::Viewport() const { return *content->GetEntity().Parent()->GetComponent<UiRect>(); }

bool ScrollView::Scrolls(int axis) const {
    return direction != (axis == 0 ? Direction::Vertical : Direction::Horizontal);
}

Vec2 ScrollView::PointInViewport(const PointerEvent& event) const {
    return GetEntity().GetComponentInParent<Canvas>()->ScreenToLocal(Viewport().GetEntity(), event.position);
}

Vec2 ScrollView::HiddenBefore() const {
    // The local position is that of the pivot, so the share of the size below it leads to the low
    // edge. With that edge at -500 and the viewport's at -200, 300 is hidden.
    const Vec2 low = Vec2(content->GetEntity().LocalPosition()) - content->Size() * content->Pivot();
    return glm::max(Viewport().LocalRect().min - low, Vec2(0));
}

Vec2 ScrollView::HiddenAfter() const {
    const Vec2 high = Vec2(content->GetEntity().LocalPosition()) + content->Size() * (Vec2(1) - content->Pivot());
    return glm::max(high - Viewport().LocalRect().max, Vec2(0));
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 before = HiddenBefore(), total = before + HiddenAfter();
    return {total.x > 0 ? before.x / total.x : 0, total.y > 0 ? before.y / total.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Vec2 before = HiddenBefore(), total = before + HiddenAfter();
    // With 30 hidden before and 100 in total, a position of 0.5 wants 50 hidden, so the content
    // shifts by 30 - 50 = -20. An axis with nothing hidden does not shift.
    const Vec2 shift = before - glm::clamp(position, Vec2(0), Vec2(1)) * total;
    content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    StopMovement();
}

Vec2 ScrollView::Overshoot(Vec2 position) const {
    const Rect view = Viewport().LocalRect();
    // Content that is smaller than the view counts as filling it, and so rests where its pivot says.
    const Vec2 size = glm::max(content->Size(), view.Size());
    // Swaps the asked position in for the current anchored one, so a place can be tested without
    // moving the content.
    const Vec2 origin = Vec2(content->GetEntity().LocalPosition()) + position - content->AnchoredPosition();
    const Vec2 low = origin - size * content->Pivot();
    // The low edge may lie from view.max - size to view.min. For a view from 0 to 100 and a size
    // of 300 that is -200 to 0, so an edge at 20 is 20 beyond and one at -250 is -50 beyond.
    const Vec2 beyond = low - glm::min(glm::max(low, view.max - size), view.min);
    return {Scrolls(0) ? beyond.x : 0, Scrolls(1) ? beyond.y : 0};
}

void ScrollView::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The latest pointer to begin a drag takes the content over; steps from another one are then
    // ignored.
    draggingPointer = event.pointerId;
    grip = content->AnchoredPosition() - PointInViewport(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (draggingPointer != event.pointerId) return;
    const Vec2 wanted = PointInViewport(event) + grip;
    const Vec2 beyond = Overshoot(wanted);
    Vec2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        // Taking `beyond` off puts the content exactly at its end, and an elastic view adds the
        // softened part back.
        position[axis] = wanted[axis] - beyond[axis] + (elastic ? Stretch(beyond[axis], Viewport().Size()[axis]) : 0);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (draggingPointer == event.pointerId) draggingPointer.reset();
}

void ScrollView::OnDisable() {
    draggingPointer.reset();
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
        if (!draggingPointer) {
            Glide(seconds);
        } else if (inertia) {
            const Vec2 speed = (content->AnchoredPosition() - lastPosition) / seconds;
            // At 60 frames a second this closes a quarter of the gap each frame. A finger that
            // rests before it lifts thus lets the speed fade, and the content is not flung.
            velocity = Lerp(velocity, speed, seconds * kVelocityTracking);
        }
    }
    // Must follow the speed measurement above, which needs the position of the frame before.
    if (const Vec2 position = content->AnchoredPosition(); std::exchange(lastPosition, position) != position) {
        OnScrolled.Raise();
    }
}

void ScrollView::Glide(float seconds) {
    Vec2 position = content->AnchoredPosition();
    const Vec2 beyond = Overshoot(position);
    if (beyond == Vec2(0) && velocity == Vec2(0)) return;

    for (const int axis : {0, 1}) {
        if (elastic && std::abs(beyond[axis]) > 0.01f) {
            const float end = position[axis] - beyond[axis];
            position[axis] = SmoothDamp(position[axis], end, velocity[axis], kSpringSeconds, seconds);
        } else {
            if (!inertia) velocity[axis] = 0;
            // An elastic view gets here with an excess of at most 0.01, which is dropped so that
            // the spring comes to an end.
            position[axis] += Coast(velocity[axis], seconds, kSpeedLeftAfterASecond, kRestingSpeed) - beyond[axis];
        }
    }
    // Coasting may have carried the content past an end within this frame, so the new position is
    // tested again.
    if (const Vec2 past = Overshoot(position); !elastic && past != Vec2(0)) {
        position -= past;
        StopMovement();
    }
    content->SetAnchoredPosition(position);
}

}  // namespace engine
