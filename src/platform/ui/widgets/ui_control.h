#pragma once

#include "platform/input/pointer.h"
#include "platform/scene/component.h"

namespace engine {

/// Something in a canvas that a finger works.
class UiControl : public Component, public PointerHandler {
public:
    static void Describe(Type<UiControl>& type);

    /// It is switched on, and no group above it is locked.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }

private:
    bool interactable = true;
};

}  // namespace engine
