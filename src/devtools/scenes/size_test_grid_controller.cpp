/*
 * Fills a grid when the scene starts: each sprite that is set gets a copy of the cell template,
 * with its picture and a caption of its size.
 */
#include "devtools/scenes/size_test_grid_controller.h"

#include "platform/render/sprite.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"

namespace rozized {

ENGINE_REGISTER(SizeTestGridController);

void SizeTestGridController::Describe(engine::Type<SizeTestGridController>& type) {
    type.Field("gridElement", &SizeTestGridController::gridElement).Required();
    type.Field("sprites", &SizeTestGridController::sprites);
    type.Field("spawnT", &SizeTestGridController::spawnT).Required();
}

std::string SizeTestGridController::SizeText(const engine::Sprite& sprite) {
    // Bounds of 1.28 by 0.5 units give "128 x 50".
    const engine::Vec2 size = sprite.Bounds().Size() * 100.0f;
    return fmt::format("{:.0f} x {:.0f}", size.x, size.y);
}

void SizeTestGridController::OnStart() {
    for (const auto& sprite : sprites) {
        // Empty entries get no cell, so they leave no gap in the grid.
        if (!sprite) continue;
        engine::Entity& cell = engine::Instantiate(*gridElement, {.parent = spawnT, .active = true});
        // The picture and the caption are looked up separately, so a template that lacks one still
        // shows the other.
        if (auto* image = cell.GetComponentInChildren<engine::UiImage>()) image->SetSprite(sprite);
        if (auto* text = cell.GetComponentInChildren<engine::UiLabel>()) text->SetText(SizeText(*sprite));
    }
}

}  // namespace rozized
