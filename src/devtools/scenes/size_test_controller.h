#pragma once

#include "platform/engine.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class UiDropdown;
}  // namespace engine

namespace rozized {

/// The development screen that draws one sprite at a time, chosen from a list, at the size of the reference sprite
/// (the last of the list), so that pictures made at different pixel sizes can be compared.
class SizeTestController : public engine::Component {
public:
    static void Describe(engine::Type<SizeTestController>& type);

    /// The scale that draws a sprite of this size at the reference size.
    static engine::Vec3 ScaleFor(engine::Vec2 spriteSize, engine::Vec2 referenceSize, engine::Vec2 referenceScale);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnChanged(int option);

    engine::Ref<engine::SpriteRenderer> sr;
    std::vector<engine::Ref<engine::Sprite>> sprites;
    engine::Ref<engine::UiDropdown> dropdown;
    engine::Vec2 defaultSize{1};
    engine::Vec2 defaultScale{1};
};

}  // namespace rozized
