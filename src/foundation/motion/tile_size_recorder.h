/*
 * Declares a component that holds two sizes and a sprite; neither size is read from the sprite, so
 * one that content leaves out is zero.
 */
#pragma once

#include "platform/engine.h"

namespace engine {
class SpriteRenderer;
}

namespace rozized {

/// Switches a tiled sprite between two sizes.
class TileSizeRecorder : public engine::Component {
public:
    static void Describe(engine::Type<TileSizeRecorder>& type);

    void SetToTargetTileSize();
    void SetToInitialTileSize();

private:
    void OnValidate(engine::Problems& problems) override;

    engine::Ref<engine::SpriteRenderer> visualSprite;
    engine::Vec2 initialSize{0};
    engine::Vec2 targetSize{0};
};

}  // namespace rozized
