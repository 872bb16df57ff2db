#pragma once

#include "platform/engine.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace rozized {

class SavableAvatar;

/// A touch box where the legs of an avatar hang below its seat, beneath the box of one that stands: it takes presses
/// only while the avatar sits, so that a hand can lift it from its seat by its legs as well.
class SeatedTouchArea : public engine::Component {
public:
    static void Describe(engine::Type<SeatedTouchArea>& type);

private:
    void OnCreate() override;

    engine::Ref<SavableAvatar> savableAvatar;
    engine::Ref<engine::BoxCollider> area;
};

}  // namespace rozized
