/*
 * Identifies the active scene by matching its name against the spelling of the SceneNames values.
 */
#include "foundation/scenes/active_scene.h"

#include "foundation/helpers/text_case.h"
#include "platform/engine.h"

namespace rozized {

std::string ActiveScene::Name() { return engine::Scenes::Active().Name(); }

std::string ActiveScene::NameInSnakeCase() { return TextCase::ConvertToSnakeCase(Name()); }

SceneNames ActiveScene::ByName(std::string_view name) {
    return engine::ParseEnum<SceneNames>(name).value_or(SceneNames::_Start);
}

bool ActiveScene::Is(const std::vector<SceneNames>& scenes) {
    // Compares names instead of ByName results, so a scene with an unknown name is not taken for
    // _Start.
    return std::ranges::any_of(scenes, [](SceneNames scene) { return engine::EnumName(scene) == Name(); });
}

}  // namespace rozized
