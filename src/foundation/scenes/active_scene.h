#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/scenes/scene_names.h"

namespace rozized {

/// Which scene is showing. The scenes' manager changes it; anyone may ask.
class ActiveScene {
public:
    static std::string Name();
    static std::string NameInSnakeCase();
    /// _Start for an unknown name.
    static SceneNames ByName(std::string_view name);
    static SceneNames Enum() { return ByName(Name()); }
    static std::string AreaName() { return RozizedAreas::GetAreaName(Enum()); }
    static bool Is(const std::vector<SceneNames>& scenes);
};

}  // namespace rozized
