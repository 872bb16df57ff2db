/*
 * Decides whether an item may be dropped here and carries it through its landing. StartAction puts
 * it into the container and starts a glide along an arc; arrival leads to a bounce, or straight to
 * FinishPlacement, which hands the item to the container and raises the closing events. Both the
 * glide and the tweens are kept in activePlacements, and an item counts as landing for as long as
 * it has a record there. StopAction cancels the motion and drops the record without any event.
 */
#include "items/placement/placement_base.h"

#include "foundation/helpers/collection_extensions.h"
#include "foundation/helpers/transform_extensions.h"
#include "items/avatars/animation_data.h"
#include "items/avatars/avatar_body.h"
#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "items/model/order_controller.h"
#include "items/rotation/action_fully_rotate.h"
#include "items/tuning/global_params.h"

namespace rozized {

using namespace engine;

using CollectionExtensions::Contains;

namespace {

// Samples the arc at 0, 0.0166 and so on up to about 0.996, which makes 61 heights.
constexpr float kCurveSampleStep = 0.0166f;
// Compared with a squared length, so the glide ends within about 0.07 units of the target.
constexpr float kArrivalDistanceSquared = 0.005f;

void SetLocalXY(Entity& entity, Vec2 position) {
    TransformExtensions::SetLocalPosition(entity, {position, entity.LocalPosition().z});
}

// Null when the record is missing or has no avatar height; StartAction then leaves the target
// without an offset.
const IAvatarHeight* HeightOf(const ItemBase& item) { return dynamic_cast<const IAvatarHeight*>(item.GetRecord()); }

}  // namespace

void PlacementBase::Describe(Type<PlacementBase>& type) {
    using Self = PlacementBase;
    type.Base<ActionBase>();
    type.Field("useBounce", &Self::useBounce);
    type.Field("placementRotation", &Self::placementRotation);
    type.Field("limitItemCount", &Self::limitItemCount);
    type.Field("maxCount", &Self::maxCount);
    type.Field("allowAddAvatar", &Self::allowAddAvatar);
    type.Field("blockNonAvatar", &Self::blockNonAvatar);
    type.Field("blockByType", &Self::blockByType);
    type.Field("blockTypes", &Self::blockTypes);
    type.Field("allowOnlyByType", &Self::allowOnlyByType);
    type.Field("allowTypes", &Self::allowTypes);
    type.Field("animationData", &Self::animationData);
    type.Field("offset", &Self::offset);
    type.Field("characterState", &Self::characterState);
    type.Field("useCustomPlaceCurve", &Self::useCustomPlaceCurve);
    type.Field("customPlaceCurve", &Self::customPlaceCurve);
    type.Field("useCustomPlaceBounce", &Self::useCustomPlaceBounce);
    type.Field("customPlaceBounce", &Self::customPlaceBounce);
    type.Field("objectContainer", &Self::objectContainer);
}

void PlacementBase::OnWire() {
    // A container assigned beforehand wins over the search.
    if (!objectContainer) objectContainer = GetEntity().GetComponentInChildren<ItemsContainer>(Inactive::Include);
    // A sitting pose among the animations overrides the configured state.
    if (ContainsAnimation(AnimationName::PoseSit)) characterState = AvatarState::Sit;
}

void PlacementBase::OnValidate(Problems& problems) {
    for (std::size_t index = 0; index < animationData.size(); ++index) {
        if (!animationData[index]) problems.Report(fmt::format("Has null animation data at index: {}", index));
    }
}

bool PlacementBase::ContainsAnimation(AnimationName name) const { return FindAnimation(animationData, name); }

bool PlacementBase::CanInteractWith(ItemBase& item) {
    if (blockInteraction || selfItem->CurrentStateController()) return false;
    // With a maxCount of 2 a third item is refused; with 0, every item is.
    if (limitItemCount && objectContainer->GetItemsCount() >= maxCount) return false;

    const auto* marker = item.GetActionOfType<ActionBlockPlacements>();
    if (marker && marker->KeepsOutOf(Kind())) return false;
    const auto* ownPose = selfItem->GetActionOfType<ActionFullyRotate>();
    if (ownPose && ownPose->ActiveRotation() == ItemRotation::Vertical) return false;

    // The cast comes down to a yes or no here, because StartAction casts to a reference and would
    // throw for anything else.
    return AcceptsType(item) && !LiesWithin(item) && dynamic_cast<ItemDraggable*>(&item);
}

// An avatar is judged by allowAddAvatar, anything else by blockNonAvatar. A type in both lists is
// refused when both rules are on, and an empty allowTypes lets every type through.
bool PlacementBase::AcceptsType(const ItemBase& item) const {
    if (item.IsAvatar() ? !allowAddAvatar : blockNonAvatar) return false;
    if (blockByType && Contains(blockTypes, item.GetItemType())) return false;
    return !allowOnlyByType || allowTypes.empty() || Contains(allowTypes, item.GetItemType());
}

// Keeps an item from being dropped onto something that belongs to its own connected group, or that
// lies in one of its containers.
bool PlacementBase::LiesWithin(ItemBase& item) const {
    return Contains(item.GetAllConnectedItems(), selfItem.Get()) || item.HasContainer(selfItem->GetParentContainer());
}

void PlacementBase::StartAction(ItemBase& incoming) {
    auto& item = dynamic_cast<ItemDraggable&>(incoming);
    item.StopRunningPlacement();
    if (auto* pose = item.GetActionOfType<ActionFullyRotate>()) pose->SetRotation(placementRotation, true);
    if (blockByType) PushOffBlockedTypes(item);

    // Asked for before the item is moved or put into the container: PlacementGarland picks the end
    // to join by where the item is at this moment.
    Vec2 target = GetPlacePos(item);
    TransformExtensions::SetPosition(item.GetEntity(), {item.GetOriginPosition(), 0});
    ItemsContainer* container = GetItemsContainer(item);
    if (container) {
        container->AddItemDuringPlacement(item, {target, 0});
        // The glide moves the local position, so under a new parent the world target has to be
        // turned into that parent's space.
        if (container->ChangesParent()) target = GetPlacementLocalPosition(*container, target, item);
    }
    item.GetOrderController().SetCorrectOrder(target);
    // Creates the record. It must exist before the coroutine starts, which stores its tweens in it
    // and may finish at once.
    activePlacements[&item].container = container;
    item.runningPlacement = this;

    if (const IAvatarHeight* avatar = HeightOf(item)) {
        // In these two states the avatar's height adapts the offset; in the others it is added as
        // it stands. Items that are not avatars skip it.
        const bool byHeight = characterState == AvatarState::Sit || characterState == AvatarState::CustomAvatarOffset;
        target += byHeight ? avatar->GetAvatarOffsetByHeight(offset) : offset;
    }
    item.ResetRotation();
    item.UpdateLastValidPositionToLanding(container, target);

    // A glide of no length is over, and its record gone, before Start returns.
    const RoutineHandle glide = Start(PlaceToAvailablePosCoroutine(&item, target));
    // Find and not indexing, which would create the record again for a landing that is already
    // over.
    if (PlacementInfo* info = activePlacements.Find(&item)) info->glide = glide;
}

// Sends away those members of the incoming group whose type is blocked here, but not the dropped
// item itself. The disabled state spans the loop: a member gets its former state back before it
// looks for a new place, and those that stay get theirs at the end.
void PlacementBase::PushOffBlockedTypes(ItemDraggable& item) {
    item.SetDisableStateForAllItems(ItemDisableType::DisableInteractions);
    for (ItemBase* member : item.GetAllConnectedItemsHashSet()) {
        auto* draggable = dynamic_cast<ItemDraggable*>(member);
        if (!draggable || draggable == &item || !Contains(blockTypes, member->GetItemType())) continue;
        // What rests on it leaves the group with it, and so would stay switched off.
        draggable->RestorePreviousDisableStateForAllItems();
        draggable->FindNewPlacement();
    }
    item.RestorePreviousDisableStateForAllItems();
}

Vec2 PlacementBase::GetPlacementLocalPosition(ItemsContainer& container, Vec2 targetPos, ItemBase&) {
    if (!container.ChangesParent()) return targetPos;
    return container.GetItemsParent()->InverseTransformPoint({targetPos, 0});
}

void PlacementBase::TweenScale(ItemDraggable& item) {
    const GlobalParamsSO& params = GlobalParams::Params();
    Entity& entity = item.GetEntity();
    // A mirrored item, with an x scale of -1, would otherwise shrink through zero width on its way
    // to 1.
    TransformExtensions::SetScaleX(entity, std::abs(entity.LocalScale().x));
    const Vec3 scale(CustomScale() == -1 ? 1 : CustomScale());
    // A custom scale serves one landing; the next item goes back to 1 unless it is set again.
    SetCustomScale(-1);
    activePlacements[&item].scale =
        Tween::Scale(entity, scale, params.pickupAnimDuration).SetEase(params.pickupTweenType);
}

// The item's own override comes first, then this placement's custom curve, then the global one.
float PlacementBase::ArcHeight(const ItemDraggable& item, float progress, float xDist) const {
    const auto& own = useCustomPlaceCurve ? customPlaceCurve : GlobalParams::Params().placementCurve;
    return (item.NextPlacementCurveOverride ? item.NextPlacementCurveOverride : own)->HeightAt(progress, xDist);
}

// A distance of 3 under an arc 1 high gives 3 / (3 + 1) = 0.75, and a flat arc gives 1. The check
// on the sum avoids dividing zero by zero when there is neither distance nor height.
float PlacementBase::GetSpeedMultiplier(const ItemDraggable& item, float distance, float xDist) const {
    float highest = 0;
    for (float t = 0; t < 1; t += kCurveSampleStep) highest = std::max(highest, ArcHeight(item, t, xDist));
    return distance + highest > 0 ? distance / (distance + highest) : 1;
}

Routine PlacementBase::PlaceToAvailablePosCoroutine(Ref<ItemDraggable> item, Vec2 targetPos) {
    if (modifyScale) TweenScale(*item);

    const Vec2 start = item->GetEntity().LocalPosition();
    const Vec2 span = glm::abs(targetPos - start);
    const float distance = glm::length(span);
    const float factor = GetSpeedMultiplier(*item, distance, span.x);
    const float acceleration = factor * GlobalParams::Params().placeAccelerate;
    const float speedOverride = item->NextPlacementSpeedOverride;
    // An override of 0 means that none is set. The factor for the arc applies to either speed.
    float speed = factor * (speedOverride != 0 ? speedOverride : GlobalParams::Params().placeSpeed);

    // The track runs straight to the target, and the arc is added just to what is shown. Arrival
    // is therefore tested on the track, where the height of the arc cannot delay it.
    for (Vec2 track = start; glm::dot(targetPos - track, targetPos - track) >= kArrivalDistanceSquared;) {
        track = MoveTowards(Vec3(track, 0), Vec3(targetPos, 0), speed * Time::Delta());
        speed += acceleration * Time::Delta();
        const float alongX = InverseLerp(start.x, targetPos.x, track.x);
        // In a straight fall x makes no progress, so y measures it: from 4 to 0, a track at 1
        // gives 0.75.
        const float progress = alongX > 0 ? alongX : InverseLerp(start.y, targetPos.y, track.y);
        SetLocalXY(item->GetEntity(), track + Vec2(0, ArcHeight(*item, progress, span.x)));
        co_await NextFrame();
    }

    // The loop stops a little short, so the item is set on the exact target, plus whatever height
    // the curve has at its end.
    SetLocalXY(item->GetEntity(), targetPos + Vec2(0, ArcHeight(*item, 1, span.x)));
    // The item's own event comes before the bounce, while its record still exists; the placement's
    // events follow in FinishPlacement.
    item->OnItemPlaced.Raise(GetPlacementReactionData(span.y, item->IsAvatar()));
    // A listener may have sent the item elsewhere.
    if (IsPlacementStillActive(*item) && !PlayBounceEffect(*item, distance)) FinishPlacement(*item);
}

PlacementReactionData PlacementBase::GetPlacementReactionData(float fallDistance, bool isAvatar) {
    return {animationData, isAvatar ? offset : Vec2(), characterState, fallDistance};
}

// False means that no bounce was started and the caller must finish the landing; after true, the
// end of the tween does so.
bool PlacementBase::PlayBounceEffect(ItemDraggable& item, float distance) {
    const GlobalParamsSO& params = GlobalParams::Params();
    if (!useBounce || !params.useBounce) return false;
    const Ref<PlacementBounceSO> bounce = useCustomPlaceBounce ? customPlaceBounce : params.placementBounce;
    if (distance < bounce->MinDistForBounce) return false;

    // With a strength of 0.5, a distance of 2 gives a height of 1 when adjusted, and 0.5 when not.
    const float height = (bounce->AdjustBounceStrengthByDistance ? distance : 1) * bounce->BounceStrength;
    // The resting height is captured once, since the tween overwrites y as it runs and would
    // otherwise build on its own result.
    const auto lift = [target = Ref(&item), bounce, height, restY = item.GetEntity().LocalPosition().y](float t) {
        TransformExtensions::SetLocalPositionY(target->GetEntity(), restY + bounce->BounceCurve.Evaluate(t) * height);
    };
    activePlacements[&item].bounce =
        Tween::Run(this, bounce->BounceDuration, lift).OnComplete([this, target = Ref(&item)] {
            FinishPlacement(*target);
        });
    return true;
}

void PlacementBase::FinishPlacement(ItemDraggable& item) {
    // Copied out first, because the record that holds it is removed on the next line.
    const Ref<ItemsContainer> container = activePlacements[&item].container;
    // Removed before the events, so that listeners see the landing as over and a record found
    // afterwards means a new one.
    activePlacements.Remove(&item);
    item.NextPlacementCurveOverride = nullptr;
    if (container) container->FinishPlacementToContainer(item);
    OnItemPlaced.Raise(item);
    OnPlacementAnimationCompleted.Raise(item);
    // Unless a listener has begun to place it here anew.
    if (!IsPlacementStillActive(item)) item.StopActiveInteraction(*this);
}

// Does nothing for an item without a record, so a repeated call does no harm. The record goes
// last, since info points into it.
void PlacementBase::StopAction(ItemBase& item) {
    const PlacementInfo* info = activePlacements.Find(&item);
    if (!info) return;
    info->scale.Cancel();
    info->bounce.Cancel();
    info->glide.Stop();
    activePlacements.Remove(&item);
}

bool PlacementBase::IsPlacementStillActive(const ItemBase& item) const { return activePlacements.Contains(&item); }

void PlacementBase::StopPlacing(ItemDraggable& item) {
    if (IsPlacementStillActive(item)) StopAction(item);
}

// Call this when the orientation really changes: the scale is set outright, but the items' x is
// negated on every call, so repeating the same value would move them back across.
void PlacementBase::FlipOrientation(bool isFlipped) {
    if (objectContainer) {
        for (ItemBase* item : objectContainer->GetItemsCopy()) {
            TransformExtensions::SetLocalPositionX(item->GetEntity(), -item->GetEntity().LocalPosition().x);
        }
    }
    GetEntity().SetLocalScale({isFlipped ? -1 : 1, 1, 1});
}

}  // namespace rozized
