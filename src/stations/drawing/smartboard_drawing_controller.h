#pragma once

#include <memory>

#include "foundation/sound/audio_source_controller.h"
#include "platform/engine.h"
#include "stations/drawing/drawing_surface.h"

namespace engine {
class CircleCollider;
class PolygonCollider;
class SpriteRenderer;
struct PointerEvent;
}  // namespace engine

namespace rozized {

class ClickActionStateChanger;
class ClickPointerEvents;
class InputHandler;
class ItemBase;
class ItemDraggable;

/// The classroom's board, drawn on with a finger in the colour of the lit button. The drawing is kept in a picture
/// file named after the board.
class SmartboardDrawingController : public engine::Component {
public:
    static void Describe(engine::Type<SmartboardDrawingController>& type);

    SmartboardDrawingController();
    ~SmartboardDrawingController() override;

    void ChangeDrawingColor(engine::Color color);
    engine::Color CurrentColor() const { return currColor; }
    void PaintShapeAt(engine::Vec2 centre, float radius, engine::Color color);
    /// From the last stamp to here; the last stamp stays where it was.
    void PaintShapeMoving(engine::Vec2 centre, float radius, engine::Color color);
    /// The first call of a stroke stamps once, the others join up.
    void PaintWithItem(engine::Vec2 centre, float radius, engine::Color color);
    /// Ends the stroke and writes the file.
    void ResetItemPaintState();
    void SaveCanvas();
    void LoadCanvasData();
    void ClearCanvas();
    const DrawingSurface& Surface() const { return surface; }

    engine::Event<engine::Color> OnColorChangeActions;
    /// At every step of a stroke.
    engine::Event<> OnDraw;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnDisable() override;

    void OnPointerDown(const engine::PointerEvent& event);
    void OnPointerDrag(const engine::PointerEvent& event);
    void OnPointerUp(const engine::PointerEvent& event);
    void InitializeNewPainting();
    void FadeOutLoop();
    std::string FileId() const;

    engine::Ref<ItemBase> selfItem;
    engine::Ref<engine::SpriteRenderer> canvasSpriteRenderer;
    engine::Ref<ClickPointerEvents> clickPointerEvents;
    engine::Ref<engine::PolygonCollider> polygonCollider;
    int textureWidth = 256;
    int textureHeight = 256;
    float pixelsPerUnit = 100;
    float drawSize = 0.1f;

    std::unique_ptr<InputHandler> inputHandler;
    DrawingSurface surface;
    engine::Vec2 lastShapeCenter{};
    engine::Color currColor = engine::Color::Clear();
    bool isDrawing = false;
    bool isFirstPaint = true;
    /// Stamps that the file does not have yet.
    bool unsaved = false;
    AudioSourceController audioSource;
};

/// One of the board's colour buttons; choosing one switches the others off.
class DrawingColorButtonController : public engine::Component {
public:
    static void Describe(engine::Type<DrawingColorButtonController>& type);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnStateChanged(int state, bool playerClicked);
    void OnBoardColorChanged(engine::Color color);

    engine::Ref<SmartboardDrawingController> drawingController;
    engine::Ref<ClickActionStateChanger> stateChanger;
    engine::Color changeToColor = engine::Color::Black();
    engine::Ref<engine::Entity> lightOnGO;
};

/// The board's sponge, which wipes the drawing while it is dragged over it.
class SmartboardEraserItemController : public engine::Component {
public:
    static constexpr std::size_t kMaxHits = 10;

    static void Describe(engine::Type<SmartboardEraserItemController>& type);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { StopLoop(); }
    void StopLoop();
    SmartboardDrawingController* FindBoard() const;

    engine::Ref<ItemDraggable> itemDraggable;
    engine::Ref<engine::CircleCollider> eraseCollider;
    float drawSize = 0;
    engine::Ref<SmartboardDrawingController> lastCanvas;
    std::string audioSourceId;
};

}  // namespace rozized
