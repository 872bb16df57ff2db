#pragma once

#include "platform/render/renderer.h"

namespace engine {

class Camera;
class UiGraphic;

/// The top of an interface: it arranges, draws and hit-tests the graphics below it.
class Canvas : public Renderer {
public:
    enum class Mode {
        Overlay,  ///< Over everything that the cameras show. World positions below it are pixels.
        Camera,   ///< Fills the camera's view, and is sorted among the sprites.
        World,    ///< Stays where its entity is, and has the size of its UiRect.
    };

    static void Describe(Type<Canvas>& type);

    bool FillsScreen() const { return mode != Mode::World; }
    /// Of a canvas that fills the screen, in its own units and around its origin.
    Rect Area() const;
    /// Pixels to one of its units.
    float ScaleFactor() const;

    /// The main camera unless another is set.
    Camera* GetCamera() const;
    void SetCamera(Ref<Camera> value) { camera = value; }

    /// A point on the screen in the space of an entity below this canvas.
    Vec2 ScreenToLocal(const Entity& entity, Vec2 screenPoint) const;
    /// The graphics of this canvas that take the pointer there, topmost first.
    std::vector<UiGraphic*> Raycast(Vec2 screenPoint) const;

    /// Brings every rectangle up to date. It happens by itself in each frame, after the late updates.
    void Arrange();

    /// Those that are active and enabled, from back to front.
    static std::vector<Canvas*> Enabled();
    /// Whether a graphic of any enabled canvas takes the pointer there, so that the world below should not.
    static bool IsOverInterface(Vec2 screenPoint);
    bool IsOverlay() const { return mode == Mode::Overlay; }

    /// Its graphics are judged one by one, through ShownGraphics.
    bool HidesWhatIsBehind() const override { return false; }

    /// A graphic that it draws, the part of the screen that it fills, in pixels, and how opaque it is there.
    struct Shown {
        UiGraphic* graphic;
        Rect screenArea;
        float alpha;
    };
    /// From back to front.
    std::vector<Shown> ShownGraphics() const;

    Rect Bounds() const override;
    void Draw(Batcher& batcher) const override;

protected:
    void OnValidate(Problems& problems) override;
    void OnCreate() override { Arrange(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 ScreenToWorld(Vec2 screenPoint) const;

    Mode mode = Mode::Overlay;
    /// The least that is shown; one side is longer on a screen of another shape.
    Vec2 size{1920, 1440};
    Ref<Camera> camera;
};

}  // namespace engine
