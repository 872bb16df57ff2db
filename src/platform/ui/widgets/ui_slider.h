#pragma once

#include "platform/core/event.h"
#include "platform/scene/calls.h"
#include "platform/ui/widgets/ui_control.h"

namespace engine {

class UiRect;

/// A value that is chosen by touching or dragging along the area of the handle's parent.
class UiSlider : public UiControl {
public:
    /// The way in which the value grows.
    enum class Direction { Right, Left, Up, Down };

    static void Describe(Type<UiSlider>& type);

    float Value() const { return value; }
    /// Keeps it in range, and tells the listeners if it is new.
    void SetValue(float newValue);
    /// Keeps it in range and tells nobody.
    void SetValueWithoutNotify(float newValue);

    Event<float> OnChanged;

private:
    void OnEnable() override { PlaceHandle(); }
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }

    void Follow(const PointerEvent& event);
    void PlaceHandle() const;
    int Axis() const { return direction == Direction::Up || direction == Direction::Down; }
    /// Turns a share of the track into a share of the range, and back.
    float Oriented(float share) const;

    float value = 0;
    Vec2 range{0, 1};
    Direction direction = Direction::Right;
    Ref<UiRect> handle;
    Calls onChange;
};

}  // namespace engine
