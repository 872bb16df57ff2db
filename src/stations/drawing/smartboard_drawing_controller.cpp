/*
 * Paints circles into a texture shown on a board, from finger strokes or from an eraser item, and
 * writes the result to a file. Pointer events and PaintWithItem both end in PaintShapeAt, and they
 * share lastShapeCenter as the start of the next segment. A stamp that changes the surface sets
 * unsaved, which a successful save clears. The colour buttons hear the board's colour event and
 * switch themselves off when another colour is chosen. The eraser looks for a board each update,
 * paints it with the clear colour and resets the stroke whenever it enters or leaves one.
 */
#include "stations/drawing/smartboard_drawing_controller.h"

#include "actions/tap/click_action_state_changer.h"
#include "foundation/sound/sound_manager.h"
#include "items/drag/item_draggable.h"
#include "items/location/input_handler.h"
#include "items/model/click_pointer_events.h"
#include "items/saving/savable_static_item.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(SmartboardDrawingController);
ENGINE_REGISTER(DrawingColorButtonController);
ENGINE_REGISTER(SmartboardEraserItemController);

namespace {

constexpr float kLoopFadeIn = 0.5f;
constexpr float kLoopFadeOut = 1;

}  // namespace

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// InputHandler type, which the header only declares.
SmartboardDrawingController::SmartboardDrawingController() = default;
SmartboardDrawingController::~SmartboardDrawingController() = default;

void SmartboardDrawingController::Describe(Type<SmartboardDrawingController>& type) {
    using Self = SmartboardDrawingController;
    type.Field("selfItem", &Self::selfItem).Wire(Wiring::Parents).Required();
    type.Field("canvasSpriteRenderer", &Self::canvasSpriteRenderer).Required();
    type.Field("clickPointerEvents", &Self::clickPointerEvents).Required();
    type.Field("polygonCollider", &Self::polygonCollider).Required();
    type.Field("textureWidth", &Self::textureWidth);
    type.Field("textureHeight", &Self::textureHeight);
    type.Field("pixelsPerUnit", &Self::pixelsPerUnit);
    type.Field("drawSize", &Self::drawSize);
    type.Method("ResetItemPaintState", &Self::ResetItemPaintState);
    type.Method("ChangeDrawingColor", &Self::ChangeDrawingColor);
}

void SmartboardDrawingController::OnStart() {
    inputHandler = std::make_unique<InputHandler>();
    clickPointerEvents->OnPointerDownActions.Add(this, &SmartboardDrawingController::OnPointerDown);
    clickPointerEvents->OnDragActions.Add(this, &SmartboardDrawingController::OnPointerDrag);
    clickPointerEvents->OnPointerUpActions.Add(this, &SmartboardDrawingController::OnPointerUp);
    // A surface that already has a texture is kept; loading here would replace it with the content
    // of the file.
    if (!surface.HasTexture()) {
        LoadCanvasData();
        InitializeNewPainting();
    }
}

void SmartboardDrawingController::OnDestroy() {
    if (clickPointerEvents) {
        clickPointerEvents->OnPointerDownActions.Remove(this, &SmartboardDrawingController::OnPointerDown);
        clickPointerEvents->OnDragActions.Remove(this, &SmartboardDrawingController::OnPointerDrag);
        clickPointerEvents->OnPointerUpActions.Remove(this, &SmartboardDrawingController::OnPointerUp);
    }
}

void SmartboardDrawingController::OnDisable() {
    // Leaving in the middle of a stroke keeps what was drawn.
    if (unsaved) SaveCanvas();
}

void SmartboardDrawingController::ChangeDrawingColor(Color color) {
    // Stored before the event is raised, so listeners that ask CurrentColor() get the new colour.
    currColor = color;
    OnColorChangeActions.Raise(color);
}

void SmartboardDrawingController::PaintShapeAt(Vec2 centre, float radius, Color color) {
    // The radius is given in world units and converted to pixels by the x scale alone. unsaved is
    // set only when DrawCircle reports success, so a stamp that draws nothing causes no extra save
    // in OnDisable.
    const Vec2 uv = DrawingSurface::WorldToUV(*canvasSpriteRenderer, centre);
    if (surface.DrawCircle(uv, surface.WorldToPixels(*canvasSpriteRenderer, Vec2(radius)).x, color)) unsaved = true;
}

void SmartboardDrawingController::PaintShapeMoving(Vec2 centre, float radius, Color color) {
    // Reads lastShapeCenter but does not move it. The caller must store the new centre afterwards,
    // or the next segment starts from the old point again.
    DrawingSurface::StampAlong(lastShapeCenter, centre, [&](Vec2 at) { PaintShapeAt(at, radius, color); });
}

void SmartboardDrawingController::PaintWithItem(Vec2 centre, float radius, Color color) {
    // The flag is read and cleared in one step. For centres A, B and C after a reset, A gets a
    // single stamp, then B is joined from A and C from B.
    if (std::exchange(isFirstPaint, false)) {
        PaintShapeAt(centre, radius, color);
    } else {
        PaintShapeMoving(centre, radius, color);
    }
    lastShapeCenter = centre;
}

void SmartboardDrawingController::ResetItemPaintState() {
    // Without this, the next item stroke would be joined by a line to the place where the last one
    // ended.
    isFirstPaint = true;
    SaveCanvas();
}

std::string SmartboardDrawingController::FileId() const {
    // A fixed board is saved under its object's id, a movable one under its item's.
    if (const auto* fixed = selfItem->GetEntity().GetComponent<SavableStaticItem>()) return fixed->InstanceID();
    return selfItem->ItemID();
}

void SmartboardDrawingController::SaveCanvas() {
    // A failed save leaves unsaved set, so OnDisable tries again.
    if (surface.Save(FileId())) unsaved = false;
}

void SmartboardDrawingController::LoadCanvasData() {
    surface.Load(FileId(), {textureWidth, textureHeight});
    isFirstPaint = true;
}

void SmartboardDrawingController::ClearCanvas() { surface.Clear({textureWidth, textureHeight}); }

void SmartboardDrawingController::InitializeNewPainting() {
    canvasSpriteRenderer->GetEntity().SetActive(true);
    surface.ShowOn(*canvasSpriteRenderer, pixelsPerUnit);
}

void SmartboardDrawingController::OnPointerDown(const PointerEvent& event) {
    // The first finger owns the stroke; further presses are ignored until it is released.
    if (isDrawing) return;
    isDrawing = true;
    inputHandler->SetTouchId(event);
    const Vec2 at = inputHandler->GetWorldPos();
    // Stamping at once makes a tap without any drag leave a dot.
    PaintShapeAt(at, drawSize, currColor);
    lastShapeCenter = at;
}

void SmartboardDrawingController::OnPointerDrag(const PointerEvent& event) {
    // Drags of other fingers are dropped here, as they would pull the line across the board.
    if (!isDrawing || !inputHandler->HasSameId(event)) return;
    const Vec2 at = inputHandler->GetWorldPos();
    if (polygonCollider->Contains(at)) {
        if (audioSource) {
            // A loop that is still held is faded back up rather than started a second time.
            audioSource.FadeVolumeDuration(1, kLoopFadeIn);
        } else {
            audioSource = SoundManager::PlaySoundSpatial(AudioClipName::SFX_MarkerLoop, GetEntity()).SetLoop();
        }
        PaintShapeMoving(at, drawSize, currColor);
        OnDraw.Raise();
    } else {
        FadeOutLoop();
    }
    // Updated outside the polygon too. If the finger leaves at x = 2, moves on to 3 and comes back
    // at 1.9, the new segment starts from 3, the last reported position, and not from the exit
    // point.
    lastShapeCenter = at;
}

void SmartboardDrawingController::OnPointerUp(const PointerEvent& event) {
    if (!isDrawing || !inputHandler->HasSameId(event)) return;
    isDrawing = false;
    SaveCanvas();
    FadeOutLoop();
}

void SmartboardDrawingController::FadeOutLoop() {
    if (!audioSource) return;
    // The handle is taken out of the member first, so a drag during the fade starts a new loop
    // instead of reviving the fading one, and a second call does nothing. The callback keeps its
    // own copy to clear the source when the fade ends.
    const AudioSourceController fading = std::exchange(audioSource, {});
    fading.FadeVolumeDuration(0, kLoopFadeOut, [fading] { fading.ClearAudioSource(); });
}

void DrawingColorButtonController::Describe(Type<DrawingColorButtonController>& type) {
    using Self = DrawingColorButtonController;
    type.Field("drawingController", &Self::drawingController).Required();
    type.Field("stateChanger", &Self::stateChanger).Wire(Wiring::Nearby).Required();
    type.Field("changeToColor", &Self::changeToColor);
    type.Field("lightOnGO", &Self::lightOnGO).Required();
}

void DrawingColorButtonController::OnStart() {
    drawingController->OnColorChangeActions.Add(this, &DrawingColorButtonController::OnBoardColorChanged);
    stateChanger->OnClickStateChanged.Add(this, &DrawingColorButtonController::OnStateChanged);
    // Applies the state the button begins with, as no event announces it: a button that starts lit
    // also sets the board's colour.
    OnStateChanged(stateChanger->CurrentState(), false);
}

void DrawingColorButtonController::OnDestroy() {
    if (drawingController) {
        drawingController->OnColorChangeActions.Remove(this, &DrawingColorButtonController::OnBoardColorChanged);
    }
    if (stateChanger) stateChanger->OnClickStateChanged.Remove(this, &DrawingColorButtonController::OnStateChanged);
}

void DrawingColorButtonController::OnStateChanged(int state, bool /*playerClicked*/) {
    lightOnGO->SetActive(state != 0);
    // State 0 only puts the light out. It sends no colour, so a button being switched off by
    // another one cannot start a new round of colour events.
    if (state != 0) drawingController->ChangeDrawingColor(changeToColor);
}

void DrawingColorButtonController::OnBoardColorChanged(Color color) {
    // The button whose colour was chosen recognises it and stays lit. Those already off are
    // skipped.
    if (!SameDrawingColor(color, changeToColor) && stateChanger->CurrentState() != 0)
        stateChanger->SetClickState(0, false);
}

void SmartboardEraserItemController::Describe(Type<SmartboardEraserItemController>& type) {
    using Self = SmartboardEraserItemController;
    type.Field("itemDraggable", &Self::itemDraggable).Wire(Wiring::Parents).Required();
    type.Field("eraseCollider", &Self::eraseCollider).Required();
}

void SmartboardEraserItemController::OnCreate() {
    // Turns the collider's local radius into world units, so a radius of 0.5 at a scale of 2 gives
    // 1. It is computed once; a later change of scale does not alter the wiped width.
    drawSize = eraseCollider->Radius() * eraseCollider->GetEntity().LossyScale().x;
}

SmartboardDrawingController* SmartboardEraserItemController::FindBoard() const {
    std::vector<Collider*> hits = Physics::OverlapCollider(*eraseCollider);
    // Only the first kMaxHits colliders are searched, and the first that leads to a board wins.
    if (hits.size() > kMaxHits) hits.resize(kMaxHits);
    for (Collider* hit : hits) {
        if (auto* board = hit->GetEntity().GetComponentInParent<SmartboardDrawingController>()) return board;
    }
    return nullptr;
}

void SmartboardEraserItemController::OnUpdate() {
    SmartboardDrawingController* board =
        itemDraggable->CurrentStateController() && eraseCollider ? FindBoard() : nullptr;
    if (!board) {
        // Letting go over the board ends the stroke there and keeps what was wiped.
        if (lastCanvas) lastCanvas->ResetItemPaintState();
        lastCanvas = nullptr;
        return StopLoop();
    }
    if (board != lastCanvas.Get()) {
        if (lastCanvas) lastCanvas->ResetItemPaintState();
        // Makes the first wipe on this board a single stamp; otherwise it would be joined to the
        // end of an earlier stroke.
        board->ResetItemPaintState();
        lastCanvas = board;
    }
    board->PaintWithItem(eraseCollider->Bounds().Center(), drawSize, Color::Clear());
    // An empty id means that no loop is running, which keeps a new sound from starting at every
    // update.
    if (audioSourceId.empty()) {
        audioSourceId = SoundManager::PlaySoundSpatial(AudioClipName::SFX_MoppingFloor, GetEntity()).SetLoop().Id();
    }
}

void SmartboardEraserItemController::StopLoop() {
    if (audioSourceId.empty()) return;
    // The id is emptied as it is handed over, so repeated calls from OnUpdate and OnDestroy stop
    // the sound once.
    SoundManager::StopSound(std::exchange(audioSourceId, {}), 0.5f);
}

}  // namespace rozized
