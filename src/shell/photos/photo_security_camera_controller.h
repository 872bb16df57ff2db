#pragma once

#include "foundation/pools/singleton_behaviour.h"

namespace rozized {

// TODO(shell): photograph a location as it is left.
class PhotoSecurityCameraController : public SingletonBehaviour<PhotoSecurityCameraController> {
public:
    void OnSceneExitAction() {}
};

}  // namespace rozized
