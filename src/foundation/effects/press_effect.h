#pragma once

#include "platform/engine.h"

namespace rozized {

/// Swaps an object for its pressed look.
class PressEffect : public engine::Component {
public:
    static void Describe(engine::Type<PressEffect>& type);

    /// For `duration` seconds.
    void PlayPressedVisual();
    void StopPressedVisual();
    void SetPressed() { Show(true); }
    void SetDefault() { Show(false); }

private:
    void Show(bool pressed);

    engine::Ref<engine::Entity> defaultGO;
    engine::Ref<engine::Entity> pressedGO;
    float duration = 0;
    engine::Tween release;
};

}  // namespace rozized
