/*
 * Turns a pointer's place along the handle's parent into a value, and the value back into the
 * handle's anchors. Both ways go through a share from the track's low end, which Oriented flips
 * for two of the directions.
 */
#include "platform/ui/widgets/ui_slider.h"

#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace engine {

ENGINE_REGISTER(UiSlider);

void UiSlider::Describe(Type<UiSlider>& type) {
    type.Base<UiControl>();
    type.Field("value", &UiSlider::value);
    type.Field("range", &UiSlider::range);
    type.Field("direction", &UiSlider::direction);
    type.Field("handle", &UiSlider::handle).Required();
    type.Field("onChange", &UiSlider::onChange);
}

void UiSlider::SetValue(float newValue) {
    newValue = Clamp(newValue, range.x, range.y);
    if (std::exchange(value, newValue) == newValue) return;
    PlaceHandle();
    onChange.Invoke(newValue);
    OnChanged.Raise(newValue);
}

void UiSlider::SetValueWithoutNotify(float newValue) {
    value = Clamp(newValue, range.x, range.y);
    PlaceHandle();
}

void UiSlider::Follow(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const Entity& track = *handle->GetEntity().Parent();
    const Rect area = UiRect::AreaOf(track);
    const Vec2 point = track.GetComponentInParent<Canvas>()->ScreenToLocal(track, event.position);
    // For a range of 0 to 10 that grows to the left, a touch at a quarter from the left edge gives
    // 1 - 0.25 = 0.75, so 7.5.
    SetValue(Lerp(range.x, range.y, Oriented(InverseLerp(area.min[Axis()], area.max[Axis()], point[Axis()]))));
}

void UiSlider::PlaceHandle() const {
    Anchors anchors = handle->GetAnchors();
    // Equal anchors tie the handle to one point along the track; the other axis keeps its own.
    anchors.min[Axis()] = anchors.max[Axis()] = Oriented(InverseLerp(range.x, range.y, value));
    handle->SetAnchors(anchors);
}

float UiSlider::Oriented(float share) const {
    // Flipping twice gives the share back, so one method serves both ways.
    return direction == Direction::Left || direction == Direction::Down ? 1 - share : share;
}

}  // namespace engine
