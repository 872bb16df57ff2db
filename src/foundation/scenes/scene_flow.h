#pragma once

#include "foundation/scenes/scene_names.h"
#include "platform/core/answered.h"
#include "platform/engine.h"

namespace rozized {

/// Changes the scene, and remembers the scenes before, for those that stand below the scenes' manager. The manager
/// answers while it lives.
class ISceneFlow : public engine::Answered<ISceneFlow> {
public:
    virtual ~ISceneFlow() = default;

    virtual void LoadScene(SceneNames scene, bool useFade = true) = 0;
    virtual void LoadLastScene() = 0;
    virtual void LoadLastAreaScene() = 0;
    virtual SceneNames PreviousScene() const = 0;
    /// The last location, which the map and the menus go back to.
    virtual SceneNames PreviousAreaScene() const = 0;

    bool WasLastScene(SceneNames scene) const { return scene == PreviousScene(); }

    /// Tests false while no scenes' manager lives; `->` then throws.
    using Answered::Current;
};

}  // namespace rozized
