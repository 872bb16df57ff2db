#pragma once

#include "foundation/scenes/scene_names.h"
#include "platform/engine.h"

namespace rozized {

/// Changes the scene for a widget that stands below the scenes' manager. The manager answers while it lives.
class ISceneChanger {
public:
    virtual ~ISceneChanger() = default;

    virtual void LoadScene(SceneNames scene, bool useFade = true) = 0;
    virtual void LoadLastScene() = 0;
    virtual void LoadLastAreaScene() = 0;

    /// Null while no scenes' manager lives.
    static ISceneChanger* Current() { return current.Get(); }

protected:
    static void Answer(ISceneChanger& changer) { current = &changer; }

private:
    static inline engine::Ref<ISceneChanger> current;
};

}  // namespace rozized
