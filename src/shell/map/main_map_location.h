#pragma once

#include "foundation/scenes/scene_names.h"
#include "platform/engine.h"

namespace engine {
class Collider;
}

namespace rozized {

class PulseEffect;

/// A building of the map: a tap on it goes to its scene. It watches the first finger itself, so that the same touch
/// can also turn the map.
class MainMapLocation : public engine::Component {
public:
    /// In pixels.
    static constexpr float DRAG_THRESHOLD = 10;
    /// While this is set, no building reacts.
    static inline bool isPopUpActive = false;

    static void Describe(engine::Type<MainMapLocation>& type);

private:
    void OnUpdate() override;
    bool IsAt(engine::Vec2 screenPoint) const;
    void Release(engine::Vec2 screenPoint);

    SceneNames sceneToLoad = SceneNames::MainMap;
    engine::Ref<PulseEffect> pulseEffect;
    engine::LayerMask layerMask = engine::LayerMask::All();
    engine::Ref<engine::Collider> collider;

    bool isPointerDown = false;
    bool isDragging = false;
    engine::Vec2 initialTouchPosition{};
};

}  // namespace rozized
