#pragma once

#include "platform/core/event.h"
#include "platform/scene/calls.h"
#include "platform/ui/widgets/ui_control.h"

namespace engine {

class UiButton : public UiControl {
public:
    static void Describe(Type<UiButton>& type);

    /// As a tap does: nothing unless it is interactable.
    void Click();

    /// After the calls that content has bound.
    Event<> OnClick;

private:
    void OnPointerClick(const PointerEvent&) override { Click(); }

    Calls onClick;
};

/// A switch that a tap flips.
class UiToggle : public UiControl {
public:
    static void Describe(Type<UiToggle>& type);

    bool IsOn() const { return on; }
    /// Tells the listeners, if the value is new.
    void SetOn(bool value);

    Event<bool> OnChanged;

private:
    void OnEnable() override { Show(); }
    void OnPointerClick(const PointerEvent&) override;
    void Show() const;

    bool on = false;
    /// Active while it is on.
    Ref<Entity> mark;
    Calls onChange;
};

}  // namespace engine
