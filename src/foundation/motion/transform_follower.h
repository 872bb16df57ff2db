#pragma once

#include "platform/engine.h"

namespace rozized {

/// Keeps its object level with another on the chosen axes.
class TransformFollower : public engine::Component {
public:
    static void Describe(engine::Type<TransformFollower>& type);

    void SetTarget(engine::Entity* newTarget, bool followX = true, bool followY = true);

private:
    void OnLateUpdate() override;

    engine::Ref<engine::Entity> target;
    bool updateX = false;
    bool updateY = false;
};

}  // namespace rozized
