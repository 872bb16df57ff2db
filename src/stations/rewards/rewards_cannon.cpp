/*
 * Fires reward gifts onto a platform and follows them with the camera. StartShootSequence stores
 * the shot and plays the shoot clip; an event inside that clip calls FireGift, which takes a box
 * from RewardsDataManager and sends it towards a point worked out from the shot. OnLateUpdate then
 * tracks the box until its placement ends, and raises OnShootSequenceFinished. The timer methods
 * only draw the countdown, which the data manager keeps.
 */
#include "foundation/animation/animations_controller.h"
#include "foundation/effects/pulsate_once_effect.h"
#include "foundation/logging/log.h"
#include "foundation/sound/sound_manager.h"
#include "items/drag/item_draggable.h"
#include "items/interactions/interactions_controller.h"
#include "items/location/scroll_controller.h"
#include "items/placement/custom_shape.h"
#include "items/placement/placement_reaction_data.h"
#include "items/tuning/global_params.h"
#include "platform/ui/ui_label.h"
#include "stations/rewards/rewards_data_manager.h"
#include "stations/rewards/rewards_station.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(RewardsCannon);

void RewardsCannon::PlatformShape::Describe(Type<PlatformShape>& type) {
    type.Field("platformType", &PlatformShape::platformType);
    type.Field("shape", &PlatformShape::shape).Required();
}

void RewardsCannon::Describe(Type<RewardsCannon>& type) {
    using Self = RewardsCannon;
    type.Field("shootPlacementSpeed", &Self::shootPlacementSpeed);
    type.Field("shootPlacementCurve", &Self::shootPlacementCurve);
    type.Field("itemScaleInDuration", &Self::itemScaleInDuration);
    type.Field("itemScaleInCurve", &Self::itemScaleInCurve);
    type.Field("shootStartPos", &Self::shootStartPos).Required();
    type.Field("platformShapes", &Self::platformShapes).Required();
    type.Field("cameraStepValue", &Self::cameraStepValue);
    type.Field("idleAnim", &Self::idleAnim);
    type.Field("shootAnim", &Self::shootAnim);
    type.Field("bubbleAnim", &Self::bubbleAnim);
    type.Field("shootEvent", &Self::shootEvent);
    type.Field("timerText", &Self::timerText).Required();
    type.Field("animControl", &Self::animControl).Required().Wire(Wiring::Children);
    type.Field("timerPulsateEffect", &Self::timerPulsateEffect).Required();
}

void RewardsCannon::OnValidate(Problems& problems) {
    for (const PlatformType platform : EnumValues<PlatformType>()) {
        // The same test as in GetFinalTargetPosition: an entry without a shape counts as no entry.
        if (std::ranges::none_of(platformShapes, [&](const PlatformShape& shape) {
                return shape.platformType == platform && shape.shape;
            })) {
            problems.Report(fmt::format("PlatformShape is not defined for: {}", EnumName(platform)));
        }
    }
}

void RewardsCannon::OnCreate() {
    animControl->AddEventHandleCallback(this, [this](Playback&, const ClipEvent& event) {
        // The launch is timed by the clip, not by code. A shoot clip that lacks this event would
        // launch nothing, and the sequence would never report its end.
        if (event.name == shootEvent) FireGift();
    });
}

void RewardsCannon::OnStart() { PlayIdleAnim(); }

void RewardsCannon::PlayIdleAnim() {
    animControl->SetAnimation(idleAnim, 0).SetLoop();
    // The bubbles have track 1 to themselves, so they keep looping while track 0 changes between
    // idle and shooting.
    if (!bubbleAnim.empty()) animControl->SetAnimation(bubbleAnim, 1).SetLoop();
}

void RewardsCannon::StartShootSequence(const RewardsMeter::ShootData& shootData) {
    // Stored first, because FireGift reads it later, when the clip reaches its event.
    activeSequenceShootData = shootData;
    animControl->SetEmptyAnimation(0, 0.25f);
    animControl->SetAnimation(shootAnim, 0).SetOnComplete(this, [this] {
        animControl->SetAnimation(idleAnim, 0).SetLoop();
    });
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_RewardAreaCannonShoot, GetEntity());
}

void RewardsCannon::FireGift() {
    const RewardsMeter::ShootData shot = activeSequenceShootData;
    // A golden shot lands at the middle height of the platform; other shots get a random height.
    const Vec2 target =
        GetFinalTargetPosition(shot, shot.HitGoldenShot ? FinalPosType::CenterY : FinalPosType::RandomY);
    Ref<RewardsDataManager> manager = RewardsDataManager::Instance();
    ItemDraggable* gift = manager ? manager->GetAvailableRewardsGift() : nullptr;
    if (!gift) {
        // Nothing flies, so the sequence ends here.
        OnShootSequenceFinished.Raise();
        return;
    }
    const Vec2 start = shootStartPos->Position();
    // Only x and y move to the muzzle; the gift keeps its own depth.
    gift->GetEntity().SetPosition(Vec3(start, gift->Position().z));
    // Both overrides have to be in place before FindPlacementAtTargetPos starts the flight they
    // are meant for.
    gift->NextPlacementCurveOverride = shootPlacementCurve;
    gift->NextPlacementSpeedOverride = shootPlacementSpeed;
    gift->FindPlacementAtTargetPos(start, target);
    // The gift cannot be clicked in flight; OnLateUpdate lifts this once it has landed.
    gift->SetDisableState(ItemDisableType::DisableClicks);
    gift->SetScale({0, 0});
    gift->AnimateScale(Vec2(1), itemScaleInDuration, itemScaleInCurve);
    // From here on OnLateUpdate has a gift to follow; an empty reference means that no shot is in
    // the air.
    cameraFollowItem = gift;
    gift->OnItemPlaced.Add(this, &RewardsCannon::OnGiftPlaced);
}

void RewardsCannon::OnGiftPlaced(const PlacementReactionData&) {
    if (!cameraFollowItem) return;
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_BoxDrop, cameraFollowItem->GetEntity());
    // One landing sound per shot: later moves of the same gift by the player must not play it
    // again.
    cameraFollowItem->OnItemPlaced.Remove(this, &RewardsCannon::OnGiftPlaced);
}

void RewardsCannon::OnLateUpdate() {
    if (!cameraFollowItem) return;
    ItemDraggable& gift = *cameraFollowItem;
    Ref<ScrollController> scroll = ScrollController::Instance();
    if (gift.GetInteractionsController().IsItemBeingPlaced()) {
        if (!scroll) return;
        scroll->SetBlockScrolling(true);
        const float cameraX = ScrollController::GetCameraXPos();
        const float step = cameraStepValue * Time::Delta();
        const float gap = gift.Position().x - cameraX;
        // Moves at most one step per frame and never overshoots. With cameraStepValue 10 and a
        // frame of 0.02 s the step is 0.2: a gap of 1.5 moves the camera by 0.2, while a gap of
        // -0.1 puts it right on the gift.
        scroll->SetCameraXPos(std::abs(gap) <= step ? gift.Position().x : cameraX + std::copysign(step, gap));
        return;
    }
    gift.SetDisableState(ItemDisableType::None);
    if (scroll) scroll->SetBlockScrolling(false);
    // Cleared before the event is raised, so a listener that starts another shot does not have its
    // state wiped, and the end is reported once.
    cameraFollowItem.Reset();
    OnShootSequenceFinished.Raise();
}

Vec2 RewardsCannon::GetFinalTargetPosition(const RewardsMeter::ShootData& shot, FinalPosType type) const {
    const auto found = std::ranges::find_if(
        platformShapes, [&](const PlatformShape& entry) { return entry.platformType == shot.Platform && entry.shape; });
    if (found == platformShapes.end()) {
        LogError("CustomShape is not defined!", this);
        // Without a shape the gift is aimed at the muzzle itself, so the sequence can still run to
        // its end.
        return shootStartPos->Position();
    }
    const CustomShape& shape = *found->shape;
    const Vec2 bounds = shape.GetYBounds();
    // Height comes first, because the zone's left and right edges depend on it.
    const float y = type == FinalPosType::RandomY ? Random::Range(bounds.x, bounds.y) : (bounds.x + bounds.y) / 2;
    const CustomShape::ShapeZone zone = shape.GetShapeZone(y);
    // ValueCof runs from the left edge to the right: 0.25 in a zone from 2 to 10 gives x = 4.
    // Values outside 0 to 1 land on an edge.
    return {zone.MinX + Clamp01(shot.ValueCof) * (zone.MaxX - zone.MinX), y};
}

std::string RewardsCannon::FormatTime(double seconds) {
    // Fractions are cut off and negative times become zero: 3725.9 gives "01:02:05".
    const auto whole = static_cast<long long>(std::max(0.0, seconds));
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void RewardsCannon::ShowTimer(double seconds) {
    Entity& label = timerText->GetEntity();
    // Called every frame during a countdown, so the label is activated only when it is off.
    if (!label.IsActiveSelf()) label.SetActive(true);
    timerText->SetText(FormatTime(seconds));
}

void RewardsCannon::HideTimer() {
    Entity& label = timerText->GetEntity();
    if (label.IsActiveSelf()) label.SetActive(false);
}

void RewardsCannon::PulsateTimer() {
    // A pulse in progress is left to finish instead of being restarted.
    if (!timerPulsateEffect->IsEffectActive()) timerPulsateEffect->PlayEffect();
}

}  // namespace rozized
