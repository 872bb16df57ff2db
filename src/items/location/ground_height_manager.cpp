#include "items/location/ground_height_manager.h"

#include "platform/motion/spline.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(GroundHeightManager);

void GroundHeightManager::Describe(Type<GroundHeightManager>& type) {
    type.ExecutionOrder(-500);
    type.Field("groundHeight", &GroundHeightManager::groundHeight);
    type.Field("splineContainers", &GroundHeightManager::splineContainers).Wire(Wiring::Children);
}

float GroundHeightManager::GetHeightAtPos(float x) const {
    float height = groundHeight;
    for (const auto& container : splineContainers) {
        for (const Spline& spline : container->Splines()) {
            const auto& knots = spline.Knots();
            for (std::size_t index = 1; index < knots.size(); ++index) {
                const Vec2 left = knots[index - 1].position, right = knots[index].position;
                if (x < left.x || x > right.x || left.x == right.x) continue;
                height = std::max(height, Lerp(left.y, right.y, InverseLerp(left.x, right.x, x)));
                break;
            }
        }
    }
    return height;
}

void GroundHeightManager::AddSplineContainer(SplineContainer& container) {
    container.GetEntity().SetActive(true);
    splineContainers.emplace_back(&container);
}

void GroundHeightManager::RemoveSplineContainer(SplineContainer& container) {
    container.GetEntity().SetActive(false);
    std::erase(splineContainers, &container);
}

}  // namespace rozized
