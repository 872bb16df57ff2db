#pragma once

#include "items/model/click_action_base.h"
#include "save/components/savable_component.h"
#include "stations/drawing/drawing_surface.h"

namespace engine {
class BoxCollider;
class Collider;
class SpriteRenderer;
}  // namespace engine

namespace rozized {

class ActionEaselPlacement;
class ColorByNumbersPage;
class ItemDraggable;

enum class PaintingType { Free, ColorByNumbers1, ColorByNumbers2, ColorByNumbers3, ColorByNumbers4 };

/// A canvas for the easel: a free painting kept as a picture file, or one of the pages to colour in by numbers. A blank
/// canvas on the easel takes the next kind on a tap; a painted one is taken off.
class DrawingCanvasController : public ClickActionBase, public ISavableComponent {
public:
    static constexpr float AUTO_SAVE_DELAY = 1;
    static constexpr float PIXELS_PER_UNIT = 100;

    static void Describe(engine::Type<DrawingCanvasController>& type);

    void Initialize();
    void InitializeCurrentPaintingMode();
    bool IsPainted() const;
    /// The canvas rests on an easel.
    bool CanPaint() const;
    /// Stamps the shape along its way since the last stamp; false on a page to colour by numbers.
    bool TryPaintShapeMoving(const engine::Collider& shape, engine::Color brushColor);
    void ResetPaintState() { isFirstPaint = true; }
    void TryEnableCollision();
    void TryDisableCollision();
    void MarkDirty();

    PaintingType GetPaintingType() const { return paintingType; }
    ColorByNumbersPage* ActivePage() const;
    const DrawingSurface& Surface() const { return surface; }

    void ExecuteClickAction() override;
    void CancelClickAction() override {}

    void LoadComponentDataFromJSON(const std::string& json) override;
    /// Also writes a free painting that waits to be saved, so that the picture file and the record agree.
    std::string GetComponentDataJSON() override;
    ComponentState IsModified() override { return isDirty ? ComponentState::Modified : ComponentState::Unmodified; }

private:
    void OnUpdate() override;
    void OnDisable() override { SavePending(); }
    void OnDestroy() override { SavePending(); }

    bool IsColorByNumbers() const { return paintingType != PaintingType::Free; }
    void PaintShapeAt(engine::Vec2 centre, const engine::Collider& shape, engine::Color color);
    void ClearCanvas();
    void InitializeNewFreePainting();
    void SetupDrawingBounds();
    void LoadCanvasData();
    void SaveCanvas();
    void SavePending();
    void ClearFreeDrawingAndDeleteFile();
    void SpawnColorByNumbersPage(PaintingType type);
    void DestroyColorByNumbersPage();
    std::string FileId() const;

    PaintingType paintingType = PaintingType::Free;
    engine::Ref<ItemDraggable> itemDraggable;
    engine::Ref<ActionEaselPlacement> actionEaselPlacement;
    engine::Ref<engine::SpriteRenderer> canvasSpriteRenderer;
    engine::Ref<engine::BoxCollider> canvasCollider;
    int textureWidth = 256;
    int textureHeight = 256;
    std::vector<engine::Template<ColorByNumbersPage>> colorByNumbersPages;
    engine::Ref<engine::Entity> colorByNumbersParent;

    DrawingSurface surface;
    /// When the last stamp that is not yet in the file was made.
    std::optional<float> lastPaintTime;
    bool isFirstPaint = true;
    engine::Vec2 lastShapeCenter{};
    engine::Ref<ColorByNumbersPage> activeColorByNumbersPage;
    bool isDirty = false;
};

}  // namespace rozized
