#pragma once

#include "platform/scene/singleton_behaviour.h"

namespace engine {
class SplineContainer;
}

namespace rozized {

/// The ground line: the back edge of the floor. Splines raise it, in straight lines from knot to knot.
class GroundHeightManager : public engine::SingletonBehaviour<GroundHeightManager> {
public:
    static void Describe(engine::Type<GroundHeightManager>& type);

    float GetHeightAtPos(float x) const;
    void AddSplineContainer(engine::SplineContainer& container);
    void RemoveSplineContainer(engine::SplineContainer& container);

private:
    float groundHeight = 0;
    std::vector<engine::Ref<engine::SplineContainer>> splineContainers;
};

}  // namespace rozized
