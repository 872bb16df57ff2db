#pragma once

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_graphic.h"

// What the catalogue's drags ask of the finger that pulls an entry out of the panel.
namespace rozized::drag_pointer {

inline engine::Canvas* CanvasOf(const engine::Entity& entity) { return entity.GetComponentInParent<engine::Canvas>(); }

/// Where a UI object is on the screen, in pixels.
inline engine::Vec2 ScreenPointOf(const engine::Entity& entity) {
    const engine::Canvas* canvas = CanvasOf(entity);
    const engine::Vec2 world = engine::Vec2(entity.Position());
    if (!canvas || canvas->IsOverlay()) return world;
    return canvas->GetCamera()->WorldToScreen(world);
}

inline const engine::Touch* FingerOf(const engine::PointerEvent& press) {
    return engine::Input::FindTouch(press.pointerId);
}

inline engine::Vec2 PointerScreenPosition(const engine::PointerEvent& press) {
    const engine::Touch* touch = FingerOf(press);
    return touch ? touch->position : press.position;
}

inline engine::Vec2 WorldPosition(const engine::PointerEvent& press) {
    return engine::Camera::Main()->ScreenToWorld(PointerScreenPosition(press));
}

/// The finger is right of the panel's left edge.
inline bool IsOverPanel(const engine::PointerEvent& press, const engine::Entity& leftEdge) {
    return PointerScreenPosition(press).x > ScreenPointOf(leftEdge).x;
}

/// A finger that is gone has stopped too, so that no drag outlives it.
inline bool HasStopped(const engine::PointerEvent& press) {
    const engine::Touch* touch = FingerOf(press);
    return !touch || touch->phase == engine::TouchPhase::Ended;
}

inline bool IsOverElement(const engine::PointerEvent& press, const engine::Entity& element) {
    const engine::Canvas* canvas = CanvasOf(element);
    if (!canvas) return false;
    for (const engine::UiGraphic* hit : canvas->Raycast(PointerScreenPosition(press))) {
        for (const engine::Entity* at = &hit->GetEntity(); at; at = at->Parent()) {
            if (at == &element) return true;
        }
    }
    return false;
}

}  // namespace rozized::drag_pointer
