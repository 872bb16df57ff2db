#pragma once

#include "items/model/action_base.h"

namespace rozized {

class ObstacleColliderBox;

/// Grows a piece of decor's two obstacle boxes upward and gives them back their first size.
class ActionObstacleController : public PassiveAction {
public:
    struct ColliderData {
        engine::Vec2 size{0};
        engine::Vec2 offset{0};
    };

    static void Describe(engine::Type<ActionObstacleController>& type);

    /// The bottom edge stays; raising twice adds up.
    void RaiseObstacleCollider(float raiseAmount) { Raise(obstacleCollider, raiseAmount); }
    void RaiseHomeAreaObstacleCollider(float raiseAmount) { Raise(homeItemObstacleCollider, raiseAmount); }
    /// Back to the sizes seen first.
    void ResetObstacleCollider();
    /// How far up, in the world, `box` now reaches beyond what the piece stands on.
    float RaisedHeight(const ObstacleColliderBox& box) const;

private:
    void SaveInitialValues();
    void Raise(const engine::Ref<ObstacleColliderBox>& box, float amount);

    engine::Ref<ObstacleColliderBox> obstacleCollider;
    engine::Ref<ObstacleColliderBox> homeItemObstacleCollider;
    std::map<const ObstacleColliderBox*, ColliderData> initialObstacleSizeMap;
};

/// While a piece of decor is dragged over a spot that its placement would move it from, it pulses in a warning tint.
class ActionDragPlacementCheck : public PassiveAction {
public:
    static void Describe(engine::Type<ActionDragPlacementCheck>& type);

    void PreparePlacementColorEffect() { hasDragFinished = false; }
    void ResetPlacementColorEffect();
    bool IsPlacementCorrect() const { return isPlacementCorrect; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    engine::Color incorrectPlacementColor = engine::Color::FromBytes(255, 90, 90, 200);
    bool isPlacementCorrect = true;
    bool hasDragFinished = true;
};

}  // namespace rozized
