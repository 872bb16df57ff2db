#pragma once

#include "platform/engine.h"
#include "platform/scene/singleton_behaviour.h"

namespace rozized {

/// The arc of a glide: the curve's value, times the strength and the horizontal distance, is added to the height.
class PlacementCurveSO : public engine::Asset {
public:
    static void Describe(engine::Type<PlacementCurveSO>& type);

    float HeightAt(float progress, float xDistance) const {
        return PlaceYCurve.Evaluate(progress) * PlaceCurveStrength * xDistance;
    }

    float PlaceCurveStrength = 0;
    engine::Curve PlaceYCurve;
};

class PlacementBounceSO : public engine::Asset {
public:
    static void Describe(engine::Type<PlacementBounceSO>& type);

    bool AdjustBounceStrengthByDistance = false;
    float MinDistForBounce = 0.1f;
    float BounceStrength = 1;
    float BounceDuration = 0.25f;
    engine::Curve BounceCurve;
};

/// How picking up, dragging, tapping and placing feel. Lengths are world units, times seconds.
class GlobalParamsSO : public engine::Asset {
public:
    static void Describe(engine::Type<GlobalParamsSO>& type);

    void SetTimeScale() const { engine::Time::SetScale(timeScale); }

    /// The item's pivot glides under the finger; otherwise the item keeps the point at which it was grabbed.
    bool centerAtPivotPoint = false;
    float dragHeightOffset = 0.5f;
    /// Larger items are not lifted above the finger.
    float maxAreaForOffset = 0;
    /// Tall items are lifted less.
    bool useDynamicHeightOffset = false;
    float dynamicHeightOffsetStrength = 1;
    float maxFollowSpeed = 150;
    float maxFollowDist = 12.5f;
    /// The share of maxFollowSpeed by the share of maxFollowDist that the item lags.
    engine::Curve followSpeedCurve;

    /// A shorter press is a tap.
    float pickupThresholdDuration = 0.2f;
    float pickupAnimDuration = 0.1f;
    float pickupScaleMult = 1.2f;
    engine::Ease pickupTweenType = engine::Ease::OutQuad;

    float clickAnimDuration = 0.2f;
    float clickScaleMult = 1.15f;
    engine::Ease clickTweenType = engine::Ease::OutQuad;

    float placeSpeed = 20;
    float placeAccelerate = 50;
    /// The share of an item that must lie over a zone.
    float overlapNeededToInteract = 0.5f;
    bool useBounce = false;
    engine::Ref<PlacementBounceSO> placementBounce;
    engine::Ref<PlacementCurveSO> placementCurve;
    /// A dropped item leaves an obstacle to the front, not by the shortest way.
    bool alwaysPlaceInFront = false;

    float zAxisIncrement = -0.0001f;
    float zStepByY = 0.1f;
    float timeScale = 1;
};

/// Holds the preset in force, for the whole run.
class GlobalParams : public engine::SingletonBehaviour<GlobalParams> {
public:
    static void Describe(engine::Type<GlobalParams>& type);
    /// Throws when no scene has supplied a preset.
    static const GlobalParamsSO& Params();

    const GlobalParamsSO& ParamsSO() const { return *selectedParams; }
    /// Puts one of allParams in force, with its time scale.
    void Select(int index);

private:
    void OnCreate() override;

    std::vector<engine::Ref<GlobalParamsSO>> allParams;
    engine::Ref<GlobalParamsSO> selectedParams;
};

}  // namespace rozized
