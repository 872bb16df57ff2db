#pragma once

#include "platform/device/device.h"
#include "platform/engine.h"

namespace engine {
class UiRect;
}

namespace rozized {

/// Keeps a catalogue panel clear of a notch on its side of the screen. It is idle until something enables it.
class CustomDressUpSafeArea : public engine::Component {
public:
    static void Describe(engine::Type<CustomDressUpSafeArea>& type);

    /// Also when just the size of the screen has changed.
    static inline engine::Event<> OnSafeAreaApplied;

private:
    void OnCreate() override { SetEnabled(false); }
    void OnUpdate() override;

    engine::Ref<engine::UiRect> rectTransform;
    engine::Rect lastSafeArea;
    engine::Vec2i lastScreenSize{0};
    std::optional<engine::Orientation> lastOrientation;
};

}  // namespace rozized
