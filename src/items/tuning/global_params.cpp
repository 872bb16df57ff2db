/*
 * Describes the tuning presets for handling items to the engine, and gives the rest of the program
 * the one in force. Callers go through GlobalParams::Params, which finds the holder and returns
 * its selected preset. Select swaps that preset and applies the new time scale at once. The curve
 * and bounce assets hang on the preset by reference, so presets can share them.
 */
#include "items/tuning/global_params.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(PlacementCurveSO);
ENGINE_REGISTER(PlacementBounceSO);
ENGINE_REGISTER(GlobalParamsSO);
ENGINE_REGISTER(GlobalParams);

void PlacementCurveSO::Describe(Type<PlacementCurveSO>& type) {
    type.Field("PlaceCurveStrength", &PlacementCurveSO::PlaceCurveStrength);
    // HeightAt multiplies the curve's value by the strength and the distance: 0.5 with a strength
    // of 2 over a distance of 3 adds 3 to the height.
    type.Field("PlaceYCurve", &PlacementCurveSO::PlaceYCurve).Required();
}

void PlacementBounceSO::Describe(Type<PlacementBounceSO>& type) {
    type.Field("AdjustBounceStrengthByDistance", &PlacementBounceSO::AdjustBounceStrengthByDistance);
    type.Field("MinDistForBounce", &PlacementBounceSO::MinDistForBounce);
    type.Field("BounceStrength", &PlacementBounceSO::BounceStrength);
    type.Field("BounceDuration", &PlacementBounceSO::BounceDuration);
    type.Field("BounceCurve", &PlacementBounceSO::BounceCurve).Required();
}

void GlobalParamsSO::Describe(Type<GlobalParamsSO>& type) {
    using Self = GlobalParamsSO;
    type.Field("centerAtPivotPoint", &Self::centerAtPivotPoint);
    type.Field("dragHeightOffset", &Self::dragHeightOffset);
    type.Field("maxAreaForOffset", &Self::maxAreaForOffset);
    type.Field("useDynamicHeightOffset", &Self::useDynamicHeightOffset);
    type.Field("dynamicHeightOffsetStrength", &Self::dynamicHeightOffsetStrength);
    type.Field("maxFollowSpeed", &Self::maxFollowSpeed);
    type.Field("maxFollowDist", &Self::maxFollowDist);
    // With the defaults, an item that lags 5 units is at 5 / 12.5 = 0.4 on this curve; a value of
    // 0.5 there means half of 150, a speed of 75.
    type.Field("followSpeedCurve", &Self::followSpeedCurve).Required();
    type.Field("pickupThresholdDuration", &Self::pickupThresholdDuration);
    type.Field("pickupAnimDuration", &Self::pickupAnimDuration);
    type.Field("pickupScaleMult", &Self::pickupScaleMult);
    type.Field("pickupTweenType", &Self::pickupTweenType);
    type.Field("clickAnimDuration", &Self::clickAnimDuration);
    type.Field("clickScaleMult", &Self::clickScaleMult);
    type.Field("clickTweenType", &Self::clickTweenType);
    type.Field("placeSpeed", &Self::placeSpeed);
    type.Field("placeAccelerate", &Self::placeAccelerate);
    type.Field("overlapNeededToInteract", &Self::overlapNeededToInteract);
    type.Field("useBounce", &Self::useBounce);
    // Required even while useBounce is off, which is its default.
    type.Field("placementBounce", &Self::placementBounce).Required();
    type.Field("placementCurve", &Self::placementCurve).Required();
    type.Field("alwaysPlaceInFront", &Self::alwaysPlaceInFront);
    type.Field("zAxisIncrement", &Self::zAxisIncrement);
    type.Field("zStepByY", &Self::zStepByY);
    type.Field("timeScale", &Self::timeScale);
}

void GlobalParams::Describe(Type<GlobalParams>& type) {
    type.ExecutionOrder(-500);
    type.Field("allParams", &GlobalParams::allParams);
    type.Field("selectedParams", &GlobalParams::selectedParams).Required();
    type.Method("Select", &GlobalParams::Select);
}

const GlobalParamsSO& GlobalParams::Params() {
    // Before an instance has registered itself, the scenes are searched for one. The reference
    // returned belongs to the preset of the moment: a caller that keeps it across Select goes on
    // reading the former preset.
    const Ref<GlobalParams> holder = Instance() ? Instance() : Ref(Scenes::FindFirst<GlobalParams>());
    return holder->ParamsSO();
}

void GlobalParams::OnCreate() {
    SingletonBehaviour::OnCreate();
    // The base class must run first, since IsInstance depends on it. A second holder is not made
    // persistent.
    if (IsInstance()) Scenes::MakePersistent(GetEntity());
}

void GlobalParams::Select(int index) {
    // An index out of range throws here, before the preset in force or the time scale has changed.
    selectedParams = allParams.at(index);
    selectedParams->SetTimeScale();
}

}  // namespace rozized
