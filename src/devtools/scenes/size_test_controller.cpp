/*
 * Shows one of several sprites, chosen from a dropdown, at a constant drawn size so that their
 * resolutions can be compared. Start-up takes the last sprite's size and the renderer's scale as
 * the reference, and each choice is then scaled against that pair.
 */
#include "devtools/scenes/size_test_controller.h"

#include "devtools/scenes/size_test_grid_controller.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/widgets/ui_dropdown.h"

namespace rozized {

ENGINE_REGISTER(SizeTestController);

void SizeTestController::Describe(engine::Type<SizeTestController>& type) {
    type.Field("sr", &SizeTestController::sr).Required();
    type.Field("sprites", &SizeTestController::sprites);
    type.Field("dropdown", &SizeTestController::dropdown).Required();
}

// Each axis is scaled separately: size 2 against reference 4 at scale 1.5 gives 3, and both draw 6
// wide. A size of zero keeps the reference scale, avoiding a division by zero.
engine::Vec3 SizeTestController::ScaleFor(engine::Vec2 spriteSize, engine::Vec2 referenceSize,
                                          engine::Vec2 referenceScale) {
    const auto axis = [](float size, float reference, float scale) {
        return size > 0 ? reference / size * scale : scale;
    };
    return {axis(spriteSize.x, referenceSize.x, referenceScale.x),
            axis(spriteSize.y, referenceSize.y, referenceScale.y), 1};
}

void SizeTestController::OnStart() {
    // Empty entries must go first, because the code below dereferences each sprite and matches
    // options to sprites by position.
    std::erase_if(sprites, [](const engine::Ref<engine::Sprite>& sprite) { return !sprite; });
    std::vector<engine::UiDropdown::Option> options;
    for (auto sprite = sprites.rbegin(); sprite != sprites.rend(); ++sprite) {
        options.push_back({SizeTestGridController::SizeText(**sprite), *sprite});
    }
    if (!sprites.empty()) defaultSize = sprites.back()->Bounds().Size();
    // Read before the first OnChanged, which overwrites this scale.
    const engine::Vec3 scale = sr->GetEntity().LocalScale();
    defaultScale = {scale.x, scale.y};
    dropdown->SetOptions(std::move(options));
    dropdown->OnChanged.Add(this, &SizeTestController::OnChanged);
    dropdown->SetValueWithoutNotify(0);
    if (!sprites.empty()) OnChanged(0);
}

void SizeTestController::OnDestroy() {
    if (dropdown) dropdown->OnChanged.RemoveAll(this);
}

void SizeTestController::OnChanged(int option) {
    if (option < 0 || option >= static_cast<int>(sprites.size())) return;
    // Undoes the reversed listing: with three sprites, option 0 is sprites[2] and option 2 is
    // sprites[0].
    engine::Sprite& sprite = *sprites[sprites.size() - 1 - static_cast<std::size_t>(option)];
    sr->SetSprite(&sprite);
    sr->GetEntity().SetLocalScale(ScaleFor(sprite.Bounds().Size(), defaultSize, defaultScale));
}

}  // namespace rozized
