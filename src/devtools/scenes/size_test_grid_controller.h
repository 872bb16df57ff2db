#pragma once

#include "platform/engine.h"

namespace engine {
class Sprite;
}

namespace rozized {

/// The development screen that lays sprites out side by side, each with its size in hundredths of a world unit, so
/// that their sizes in the game can be compared.
class SizeTestGridController : public engine::Component {
public:
    static void Describe(engine::Type<SizeTestGridController>& type);

    /// "W x H", the sprite's size in world units times 100, to the nearest whole.
    static std::string SizeText(const engine::Sprite& sprite);

private:
    void OnStart() override;

    engine::Ref<engine::Entity> gridElement;
    std::vector<engine::Ref<engine::Sprite>> sprites;
    engine::Ref<engine::Entity> spawnT;
};

}  // namespace rozized
