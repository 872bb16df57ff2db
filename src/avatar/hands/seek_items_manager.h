#pragma once

#include "platform/engine.h"

namespace rozized {

class IHandsAnimations;
class SeekItemController;

/// An avatar's reaching hands, taken together.
class SeekItemsManager : public engine::Component {
public:
    static void Describe(engine::Type<SeekItemsManager>& type);

    /// Gives both arms back to the clips.
    void DisableHandOverriding();

private:
    std::vector<engine::Ref<SeekItemController>> seekItemControllers;
    engine::Ref<IHandsAnimations> animationController;
};

}  // namespace rozized
