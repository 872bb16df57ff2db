/*
 * Runs a canvas that is either a free painting, held as pixels and a picture file, or a spawned
 * page of parts whose colours go into the JSON record. Free strokes stamp the surface and start a
 * save delay; the file is written when that runs out, or earlier on disable, on destruction or
 * when the record is requested. A tap on a blank canvas tears down the current kind before setting
 * up the next. The painting type decides which half of the state counts, so it is set before a
 * page is spawned or a surface shown.
 */
#include "stations/drawing/drawing_canvas_controller.h"

#include "actions/art/paint_actions.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "stations/drawing/action_easel_placement.h"
#include "stations/drawing/color_by_numbers.h"
#include "stations/drawing/placement_easel.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(DrawingCanvasController);

namespace {

// PartIndex is the position in the page's list of parts, so reordering the parts of a page
// template moves saved colours to other fields.
struct ColorByNumbersPartData {
    static void Describe(Type<ColorByNumbersPartData>& type) {
        type.Field("<PartIndex>k__BackingField", &ColorByNumbersPartData::PartIndex);
        type.Field("<Color>k__BackingField", &ColorByNumbersPartData::Color);
    }

    int PartIndex = 0;
    SpriteColorSaveData Color;
};

struct PaintingSaveData {
    static void Describe(Type<PaintingSaveData>& type) {
        type.Field("<PaintingType>k__BackingField", &PaintingSaveData::Type);
        type.Field("<ColorByNumbersParts>k__BackingField", &PaintingSaveData::Parts);
    }

    int Type = 0;
    std::vector<ColorByNumbersPartData> Parts;
};

// Has to match the number of PaintingType values, since it both wraps the tap cycle and bounds the
// type read from a save.
constexpr int kPaintingTypes = 5;

}  // namespace

void DrawingCanvasController::Describe(Type<DrawingCanvasController>& type) {
    using Self = DrawingCanvasController;
    type.Field("PaintingType", &Self::paintingType);
    type.Field("itemDraggable", &Self::itemDraggable).Wire(Wiring::Parents).Required();
    type.Field("actionEaselPlacement", &Self::actionEaselPlacement).Wire(Wiring::Nearby).Required();
    type.Field("canvasSpriteRenderer", &Self::canvasSpriteRenderer).Required();
    type.Field("canvasCollider", &Self::canvasCollider).Required();
    type.Field("textureWidth", &Self::textureWidth);
    type.Field("textureHeight", &Self::textureHeight);
    type.Field("colorByNumbersPages", &Self::colorByNumbersPages);
    type.Field("colorByNumbersParent", &Self::colorByNumbersParent).Required();
    type.Method("IsPainted", &Self::IsPainted);
    type.Method("CanPaint", &Self::CanPaint);
    type.Method("ResetPaintState", &Self::ResetPaintState);
}

void DrawingCanvasController::Initialize() {
    // The order matters: the surface needs a texture before it can be shown, and the collider
    // takes its size from the sprite shown.
    ClearCanvas();
    InitializeNewFreePainting();
    SetupDrawingBounds();
    InitializeCurrentPaintingMode();
}

void DrawingCanvasController::InitializeCurrentPaintingMode() {
    if (IsColorByNumbers()) return SpawnColorByNumbersPage(paintingType);
    isFirstPaint = true;
}

bool DrawingCanvasController::IsPainted() const {
    // The flag stands for any stroke made; the pixels themselves are not looked at.
    if (!IsColorByNumbers()) return isDirty;
    const ColorByNumbersPage* page = ActivePage();
    return page && page->IsPainted();
}

ColorByNumbersPage* DrawingCanvasController::ActivePage() const { return activeColorByNumbersPage.Get(); }

bool DrawingCanvasController::CanPaint() const {
    const ItemsContainer* container = itemDraggable->GetParentContainer();
    // Without a container the owner stays null, which ends the test below before the container is
    // used.
    const ItemBase* owner = container ? container->SelfItem() : nullptr;
    return owner && owner->HasActionOfType<PlacementEasel>() && container->Contains(*itemDraggable);
}

bool DrawingCanvasController::TryPaintShapeMoving(const Collider& shape, Color brushColor) {
    if (IsColorByNumbers()) return false;
    const Vec2 centre = shape.Bounds().Center();
    // The first stamp of a stroke stands alone, because lastShapeCenter still belongs to an
    // earlier stroke. Later ones fill the gap: a move of 0.48 units at 20 stamps per unit gives 10
    // steps, so 11 stamps with both ends.
    if (std::exchange(isFirstPaint, false)) {
        PaintShapeAt(centre, shape, brushColor);
    } else {
        DrawingSurface::StampAlong(lastShapeCenter, centre, [&](Vec2 at) { PaintShapeAt(at, shape, brushColor); });
    }
    lastShapeCenter = centre;
    // Each stamp restarts the delay, so a long stroke is not written to the file over and over.
    lastPaintTime = Time::Now();
    MarkDirty();
    return true;
}

void DrawingCanvasController::PaintShapeAt(Vec2 centre, const Collider& shape, Color color) {
    const Vec2 uv = DrawingSurface::WorldToUV(*canvasSpriteRenderer, centre);
    const Vec2 scale = shape.GetEntity().LossyScale();
    if (const auto* circle = dynamic_cast<const CircleCollider*>(&shape)) {
        // Only the x scale counts for a circle. With 256 pixels shown at 100 per unit and scale 1,
        // the canvas is 2.56 units wide, and a radius of 0.1 units becomes about 10 pixels.
        const float radius = surface.WorldToPixels(*canvasSpriteRenderer, Vec2(circle->Radius() * scale.x)).x;
        surface.DrawCircle(uv, radius, color);
    } else if (const auto* box = dynamic_cast<const BoxCollider*>(&shape)) {
        surface.DrawBox(uv, surface.WorldToPixels(*canvasSpriteRenderer, box->Size() * scale), color);
    }
}

void DrawingCanvasController::TryEnableCollision() {
    if (ColorByNumbersPage* page = ActivePage(); page && IsColorByNumbers()) {
        for (ColorByNumbersPart* part : page->GetParts()) part->EnableColliders();
    }
}

void DrawingCanvasController::TryDisableCollision() {
    if (ColorByNumbersPage* page = ActivePage(); page && IsColorByNumbers()) {
        for (ColorByNumbersPart* part : page->GetParts()) part->DisableColliders();
    }
}

void DrawingCanvasController::MarkDirty() {
    if (itemDraggable->DraggingDisabled()) itemDraggable->EnableItem();
    isDirty = true;
}

void DrawingCanvasController::ExecuteClickAction() {
    if (!CanPaint()) return;
    // Tested before anything is torn down, so that a tap never cycles away a canvas that has paint
    // on it.
    if (IsPainted()) return actionEaselPlacement->RemoveCanvas();

    if (IsColorByNumbers()) {
        DestroyColorByNumbersPage();
    } else {
        ClearFreeDrawingAndDeleteFile();
        canvasSpriteRenderer->GetEntity().SetActive(false);
    }
    // Wraps round after the last kind: 0 becomes 1, and 4 becomes (4 + 1) % 5 = 0, a free painting
    // again.
    paintingType = static_cast<PaintingType>((static_cast<int>(paintingType) + 1) % kPaintingTypes);
    if (IsColorByNumbers()) {
        canvasSpriteRenderer->GetEntity().SetActive(false);
    } else {
        ClearCanvas();
        // Also switches the renderer's entity back on, which is off while a page is up.
        InitializeNewFreePainting();
    }
    InitializeCurrentPaintingMode();
}

void DrawingCanvasController::OnUpdate() {
    // An empty time means that no stamp waits to be saved.
    if (lastPaintTime && Time::Now() - *lastPaintTime >= AUTO_SAVE_DELAY) SavePending();
}

void DrawingCanvasController::ClearCanvas() { surface.Clear({textureWidth, textureHeight}); }

void DrawingCanvasController::InitializeNewFreePainting() {
    canvasSpriteRenderer->GetEntity().SetActive(true);
    surface.ShowOn(*canvasSpriteRenderer, PIXELS_PER_UNIT);
}

void DrawingCanvasController::SetupDrawingBounds() {
    const Rect bounds = canvasSpriteRenderer->Bounds();
    // The bounds are in world units but a collider's size is local, so the scale is divided out:
    // 2.56 units at a scale of 2 give a size of 1.28.
    canvasCollider->SetSize(bounds.Size() / Vec2(canvasCollider->GetEntity().LossyScale()));
    canvasCollider->SetOffset(canvasCollider->GetEntity().InverseTransformPoint({bounds.Center(), 0}));
}

std::string DrawingCanvasController::FileId() const { return itemDraggable->ItemID(); }

void DrawingCanvasController::LoadCanvasData() {
    // A missing or unreadable file leaves a clear texture and does not count as paint.
    if (surface.Load(FileId(), {textureWidth, textureHeight}) == DrawingSurface::LoadResult::Loaded) MarkDirty();
    isFirstPaint = true;
}

void DrawingCanvasController::SaveCanvas() { surface.Save(FileId()); }

void DrawingCanvasController::SavePending() {
    // Taking the time away first makes a second call do nothing, as when disabling is followed by
    // destruction.
    if (!std::exchange(lastPaintTime, std::nullopt)) return;
    SaveCanvas();
}

void DrawingCanvasController::ClearFreeDrawingAndDeleteFile() {
    surface.Erase();
    // Otherwise a pending save would write the file again after it is deleted.
    lastPaintTime.reset();
    DrawingSurface::Delete(FileId());
}

void DrawingCanvasController::SpawnColorByNumbersPage(PaintingType type) {
    // A page restored with the location may already be up when the canvas is made ready again.
    DestroyColorByNumbersPage();
    for (const Template<ColorByNumbersPage>& page : colorByNumbersPages) {
        // Empty slots are passed over and the first page of the right type wins; if none matches,
        // the canvas is left without a page.
        if (!page || page->GetPagePaintingType() != type) continue;
        ColorByNumbersPage& spawned = page.Instantiate({.parent = colorByNumbersParent.Get()});
        spawned.GetEntity().SetLocalPosition({});
        activeColorByNumbersPage = &spawned;
        spawned.Initialize(*this);
        // Colours that the template carries would otherwise count as paint.
        spawned.ResetColors();
        break;
    }
    // The parts of a canvas outside a container stay without collision until TryEnableCollision is
    // called.
    if (!itemDraggable->IsInsideContainer()) TryDisableCollision();
}

void DrawingCanvasController::DestroyColorByNumbersPage() {
    if (ColorByNumbersPage* page = ActivePage()) Destroy(page->GetEntity());
    // Cleared at once, so that ActivePage does not hand out a page that is being destroyed.
    activeColorByNumbersPage = nullptr;
}

std::string DrawingCanvasController::GetComponentDataJSON() {
    SavePending();
    PaintingSaveData data{.Type = static_cast<int>(paintingType)};
    if (const ColorByNumbersPage* page = ActivePage(); page && IsColorByNumbers()) {
        const auto& parts = page->GetParts();
        // Blank parts are written too, each under its position in the list.
        for (std::size_t i = 0; i < parts.size(); ++i) {
            data.Parts.push_back(
                {static_cast<int>(i), SpriteColorSaveData::From(parts[i]->GetSpriteRenderer().GetColor())});
        }
    }
    return ToJson(data);
}

void DrawingCanvasController::LoadComponentDataFromJSON(const std::string& json) {
    const std::optional<PaintingSaveData> data = ReadSavedState<PaintingSaveData>(json);
    if (!data) return LogInfo("No valid data found in JSON, skipping.", this);
    // Checked before the cast; a type outside 0 to 4 leaves the canvas as it was.
    if (data->Type < 0 || data->Type >= kPaintingTypes)
        return LogWarning("The saved kind of painting is unknown", this);
    paintingType = static_cast<PaintingType>(data->Type);
    if (IsColorByNumbers()) {
        canvasSpriteRenderer->GetEntity().SetActive(false);
        SpawnColorByNumbersPage(paintingType);
        ColorByNumbersPage* page = ActivePage();
        if (!page) return;
        const auto& parts = page->GetParts();
        for (const ColorByNumbersPartData& entry : data->Parts) {
            // An entry that points outside the page is dropped, and the other colours still load.
            if (entry.PartIndex < 0 || entry.PartIndex >= std::ssize(parts)) continue;
            // Set on the renderer rather than through Paint, so that loading raises no event and
            // does not mark the canvas as changed.
            parts[entry.PartIndex]->GetSpriteRenderer().SetColor(entry.Color.ToColor());
        }
        return;
    }
    isFirstPaint = true;
    // Creates the texture even when there is no file, so it has to come before the surface is
    // shown and measured.
    LoadCanvasData();
    InitializeNewFreePainting();
    SetupDrawingBounds();
}

}  // namespace rozized
