#pragma once

#include "platform/scene/component.h"

namespace engine {

/// Fades and locks everything at and below its object.
class UiGroup : public Component {
public:
    static void Describe(Type<UiGroup>& type);

    /// False when a group at or above the entity is not interactable.
    static bool AllowsInteraction(const Entity& entity);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

    /// Off: controls still stop the pointer, but do nothing.
    bool interactable = true;
    /// Off: the pointer passes through.
    bool blocksInput = true;

private:
    float alpha = 1;
};

/// Cuts the drawing and the touch areas of everything below its object to the object's area.
class UiClip : public Component {};

}  // namespace engine
