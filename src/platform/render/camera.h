#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace engine {

class RenderTarget;
namespace gpu {
class Batches;
}

/// An orthographic view along +z, centred on its entity; it sees things at any z. Screen points are pixels from the
/// bottom left, and viewport points run from (0, 0) there to (1, 1).
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);
    Camera();
    ~Camera() override;

    /// The enabled camera tagged "MainCamera", or else the first that draws on the screen; null when there is none.
    static Camera* Main();
    /// Those that are enabled, in drawing order.
    static std::vector<Camera*> All();

    /// Half the height of the view, in world units.
    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float halfHeight) { size = halfHeight; }
    Color Background() const { return background; }
    /// Whether it fills its target with the background before it draws.
    bool Clears() const { return clear; }
    void SetBackground(Color color) { background = color; }
    LayerMask CullingMask() const { return cullingMask; }
    void SetCullingMask(LayerMask mask) { cullingMask = mask; }
    /// Cameras of greater depth draw later.
    int Depth() const { return depth; }
    /// Null for the screen.
    const std::shared_ptr<RenderTarget>& Target() const { return target; }
    void SetTarget(std::shared_ptr<RenderTarget> newTarget) { target = std::move(newTarget); }

    /// Of the target or the screen.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    /// What the camera sees, in world units.
    Rect ViewBounds() const;
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;
    Vec2 ViewportToWorld(Vec2 point) const { return ScreenToWorld(point * PixelSize()); }
    Vec2 WorldToViewport(Vec2 point) const { return WorldToScreen(point) / PixelSize(); }

    /// Draws now, enabled or not, at the shape of `into`; a null one is the window.
    void Render(const RenderTarget* into) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Mat4 WorldToPixels(Vec2 pixels) const;

    float size = 14.4f;
    Color background = Color::FromBytes(255, 239, 217);
    /// Off, it draws over what earlier cameras drew.
    bool clear = true;
    LayerMask cullingMask = LayerMask::All();
    int depth = 0;
    std::shared_ptr<RenderTarget> target;
    /// What it drew last, kept for the next frame.
    std::unique_ptr<gpu::Batches> batches;
};

}  // namespace engine
