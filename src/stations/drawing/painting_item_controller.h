/*
 * Declares a component that carries a brush colour and a tool kind for an item dragged over a
 * drawing canvas. The colour comes in through OnColorReceived and is read back through BrushColor,
 * while the kind is asked for through the small queries on paintingItemType. lastCanvas remembers
 * a canvas between calls, and ResetPaintState ends the stroke on it.
 */
#pragma once

#include "foundation/sound/audio_clip_name.h"
#include "foundation/sound/audio_source_controller.h"
#include "platform/engine.h"

namespace engine {
// Forward declarations are enough for the Ref members below; code that uses the members of these
// types has to include their full headers.
class Collider;
class ParticleEmitter;
}  // namespace engine

namespace rozized {

class ActionPaintBrushColorReceive;
class DrawingCanvasController;
class ItemDraggable;

enum class PaintingItemType { Default, Paintbrush, Eraser };

/// A brush, an eraser or another tool that paints the canvas on an easel while it is dragged over it.
class PaintingItemController : public engine::Component {
public:
    static constexpr float LOOP_FADE_IN_DURATION = 0.5f;
    static constexpr float LOOP_FADE_OUT_DURATION = 1;
    static constexpr std::size_t kMaxHits = 10;

    static void Describe(engine::Type<PaintingItemController>& type);

    bool IsEraser() const { return paintingItemType == PaintingItemType::Eraser; }
    bool IsPaintbrush() const { return paintingItemType == PaintingItemType::Paintbrush; }
    // Also true for Default, which is neither an eraser nor a paintbrush, so this is not the same
    // test as IsPaintbrush().
    bool IsNotEraser() const { return !IsEraser(); }
    // Replaces the previous colour outright, nothing is mixed. The member starts as Clear.
    void OnColorReceived(engine::Color color) { brushColor = color; }
    engine::Color BrushColor() const { return brushColor; }
    /// Ends the stroke on the canvas it was over, as a release does.
    void ResetPaintState();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void StopPainting();
    void FadeOutLoop();
    void PlayLoop();
    DrawingCanvasController* FindCanvas() const;
    bool TryFillPart();

    engine::Ref<ItemDraggable> itemDraggable;
    engine::Ref<engine::Collider> paintCollider;
    engine::Ref<ActionPaintBrushColorReceive> actionPaintBrushColorReceive;
    engine::Color brushColor = engine::Color::Clear();
    PaintingItemType paintingItemType = PaintingItemType::Default;
    bool canPaintOnColorByNumbers = false;
    engine::Ref<engine::ParticleEmitter> eraserParticles;
    bool playSound = true;
    AudioClipName audioClipName = AudioClipName::None;
    AudioClipName audioClipLoopName = AudioClipName::None;

    engine::Ref<DrawingCanvasController> lastCanvas;
    bool hasPlayedSound = false;
    AudioSourceController audioController;
};

}  // namespace rozized
