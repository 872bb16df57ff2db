/*
 * Lets a dragged tool paint whatever canvas its collider touches. Each update finds a canvas that
 * can be painted, then either fills one part of a page or has the canvas stamp a free stroke. The
 * last canvas is remembered between updates to tell a continued stroke from a new one. The looping
 * sound and the eraser's particles last across updates and end through StopPainting, once the drag
 * ends or no canvas is under the tool.
 */
#include "stations/drawing/painting_item_controller.h"

#include "actions/art/paint_actions.h"
#include "foundation/sound/sound_manager.h"
#include "items/drag/item_draggable.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "stations/drawing/color_by_numbers.h"
#include "stations/drawing/drawing_canvas_controller.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(PaintingItemController);

namespace {

std::vector<Collider*> Hits(const Collider& shape) {
    std::vector<Collider*> hits = Physics::OverlapCollider(shape);
    // Overlaps beyond the limit are ignored, so a canvas or part that comes later in the list is
    // not found.
    if (hits.size() > PaintingItemController::kMaxHits) hits.resize(PaintingItemController::kMaxHits);
    return hits;
}

}  // namespace

void PaintingItemController::Describe(Type<PaintingItemController>& type) {
    using Self = PaintingItemController;
    type.Field("itemDraggable", &Self::itemDraggable).Wire(Wiring::Parents).Required();
    type.Field("paintCollider", &Self::paintCollider).Required();
    type.Field("actionPaintBrushColorReceive", &Self::actionPaintBrushColorReceive).Wire(Wiring::Nearby);
    type.Field("brushColor", &Self::brushColor);
    type.Field("paintingItemType", &Self::paintingItemType);
    type.Field("canPaintOnColorByNumbers", &Self::canPaintOnColorByNumbers);
    type.Field("eraserParticles", &Self::eraserParticles);
    type.Field("playSound", &Self::playSound);
    type.Field("audioClipName", &Self::audioClipName);
    type.Field("audioClipLoopName", &Self::audioClipLoopName);
    type.Method("ResetPaintState", &Self::ResetPaintState);
}

void PaintingItemController::OnStart() {
    // The receiver is optional; without one the tool keeps the brush colour it was set up with.
    if (actionPaintBrushColorReceive) {
        actionPaintBrushColorReceive->OnColorReceived.Add(this, &PaintingItemController::OnColorReceived);
    }
}

void PaintingItemController::OnDestroy() {
    if (actionPaintBrushColorReceive) {
        actionPaintBrushColorReceive->OnColorReceived.Remove(this, &PaintingItemController::OnColorReceived);
    }
}

void PaintingItemController::ResetPaintState() {
    if (lastCanvas) lastCanvas->ResetPaintState();
    lastCanvas = nullptr;
}

void PaintingItemController::OnUpdate() {
    if (!itemDraggable->CurrentStateController() || !paintCollider) {
        hasPlayedSound = false;
        // A new drag starts a new stroke, rather than joining the last one across the canvas.
        ResetPaintState();
        return StopPainting();
    }
    // A clear colour means that a brush has nothing to paint with, while an eraser works
    // regardless.
    if (!IsEraser() && brushColor == Color::Clear()) return;

    DrawingCanvasController* canvas = FindCanvas();
    if (!canvas) {
        // Coming back then counts as a new contact, which resets the stroke, so no line joins the
        // exit to the entry.
        lastCanvas = nullptr;
        return StopPainting();
    }
    if (canvas != lastCanvas.Get()) {
        if (lastCanvas) lastCanvas->ResetPaintState();
        canvas->ResetPaintState();
        lastCanvas = canvas;
    }

    // A tool that may not fill parts goes on to TryPaintShapeMoving, which refuses on a page, so
    // the loop does not start.
    if (canvas->GetPaintingType() != PaintingType::Free && canPaintOnColorByNumbers) {
        // The fill comes first in the condition, so that parts are still filled after the sound
        // has played its one time in this drag.
        if (TryFillPart() && playSound && !hasPlayedSound && audioClipName != AudioClipName::None) {
            SoundManager::PlaySoundSpatial(audioClipName, GetEntity());
            hasPlayedSound = true;
        }
        return;
    }
    if (IsEraser() && eraserParticles && !eraserParticles->IsEmitting()) eraserParticles->Play();
    if (canvas->TryPaintShapeMoving(*paintCollider, brushColor) && playSound) PlayLoop();
}

DrawingCanvasController* PaintingItemController::FindCanvas() const {
    for (Collider* hit : Hits(*paintCollider)) {
        auto* canvas = hit->GetEntity().GetComponentInParent<DrawingCanvasController>();
        // A canvas that is not on an easel is passed over, and the search goes on to the next hit.
        if (canvas && canvas->CanPaint()) return canvas;
    }
    return nullptr;
}

bool PaintingItemController::TryFillPart() {
    for (Collider* hit : Hits(*paintCollider)) {
        auto* part = hit->GetEntity().GetComponentInParent<ColorByNumbersPart>();
        // At most one part is filled per update, the first hit that takes this colour.
        if (part && part->CanPaint(brushColor)) {
            part->Paint(brushColor);
            return true;
        }
    }
    return false;
}

void PaintingItemController::PlayLoop() {
    if (!audioController) {
        if (audioClipLoopName == AudioClipName::None) return;
        audioController = SoundManager::PlaySoundSpatial(audioClipLoopName, GetEntity()).SetLoop();
        // Starts silent, so that the fade below brings it in from nothing.
        if (audioController) audioController.SetVolume(0);
    }
    if (audioController) audioController.FadeVolumeDuration(0.5f, LOOP_FADE_IN_DURATION);
}

void PaintingItemController::StopPainting() {
    if (eraserParticles && eraserParticles->IsEmitting()) eraserParticles->Stop();
    FadeOutLoop();
}

void PaintingItemController::FadeOutLoop() {
    if (!audioController) return;
    // Emptying the member first lets a new stroke start its own loop while this one fades. The
    // callback holds its own copy of the handle to release the source at the end.
    const AudioSourceController fading = std::exchange(audioController, {});
    fading.FadeVolumeDuration(0, LOOP_FADE_OUT_DURATION, [fading] { fading.ClearAudioSource(); });
}

}  // namespace rozized
