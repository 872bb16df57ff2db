/*
 * Applies one of two stored sizes to the sprite when content or code calls for it. Nothing is
 * applied on start, so until the first call the sprite keeps the size it already has.
 */
#include "foundation/motion/tile_size_recorder.h"

#include "platform/render/sprite_renderer.h"

namespace rozized {

ENGINE_REGISTER(TileSizeRecorder);

void TileSizeRecorder::Describe(engine::Type<TileSizeRecorder>& type) {
    type.Field("visualSprite", &TileSizeRecorder::visualSprite).Wire(engine::Wiring::Self).Required();
    type.Field("initialSize", &TileSizeRecorder::initialSize);
    type.Field("targetSize", &TileSizeRecorder::targetSize);
    type.Method("SetToTargetTileSize", &TileSizeRecorder::SetToTargetTileSize);
    type.Method("SetToInitialTileSize", &TileSizeRecorder::SetToInitialTileSize);
}

void TileSizeRecorder::SetToTargetTileSize() { visualSprite->SetSize(targetSize); }

void TileSizeRecorder::SetToInitialTileSize() { visualSprite->SetSize(initialSize); }

void TileSizeRecorder::OnValidate(engine::Problems& problems) {
    // The mode can be read only if there is a sprite, so a missing one is passed over here;
    // Required() marks the field itself.
    if (visualSprite && visualSprite->GetDrawMode() != engine::DrawMode::Tiled)
        problems.Report(visualSprite->Name() + " sprite 'drawMode' is not set to Tiled!");
}

}  // namespace rozized
