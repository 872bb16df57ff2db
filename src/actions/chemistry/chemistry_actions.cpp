/*
 * Lets a dragged bottle tilt towards vessels, stream and fill them, and adds a tank and a pouring
 * vessel that work by contact. A vessel enters itself in the bottle's currInteractions when their
 * interaction starts and leaves when it stops. On each update of a dragged bottle, OnUpdate picks
 * one vessel to aim at, sets the pose and the stream from its distance, then starts or stops the
 * ActionChemistryProvide for every registered vessel. When the last vessel leaves, the stream
 * stops and a tween brings the bottle back to its default pose.
 */
#include "actions/chemistry/chemistry_actions.h"

#include "actions/food/action_liquid_fill.h"
#include "actions/food/action_liquid_transfer.h"
#include "foundation/helpers/collection_extensions.h"
#include "items/model/item_wiring.h"
#include "platform/particles/particle_emitter.h"

namespace rozized {

using namespace engine;

/// A tank that fills the vessels which are brought to it.
class ActionChemistryStationaryProvide : public ActionIngredientProvideAfterTime {
public:
    bool CanInteractWith(ItemBase& item) override {
        return !selfItem->CurrentStateController() && item.HasActionOfType<ActionChemistryHolder>();
    }
};

/// Pours a vessel's liquid on: a chemical only into another vessel, anything else into a cup.
class ActionChemistryLiquidTransfer : public ActionLiquidTransfer {
public:
    static void Describe(Type<ActionChemistryLiquidTransfer>& type) {
        type.Base<ActionLiquidTransfer>();
        type.Field("chemistryResourceMatch", &ActionChemistryLiquidTransfer::chemistryResourceMatch).Required();
    }

    bool CanInteractWith(ItemBase& item) override {
        // This comes first so that an empty vessel pours into nothing and the resource is compared
        // only when there is liquid.
        if (!ingredients->HasLiquid()) return false;
        return ItemResourceSO::Same(ingredients->GetResource(), chemistryResourceMatch)
                   ? item.HasActionOfType<ActionChemistryHolder>()
                   : item.HasActionOfType<ActionLiquidFill>();
    }

private:
    Ref<ItemResourceSO> chemistryResourceMatch;
};

ENGINE_REGISTER(ActionChemistryHolder);
ENGINE_REGISTER(ActionChemistryProvide);
ENGINE_REGISTER(ActionChemistryRotate);
ENGINE_REGISTER(ActionChemistryStationaryProvide);
ENGINE_REGISTER(ActionChemistryLiquidTransfer);

void ActionChemistryHolder::Describe(Type<ActionChemistryHolder>& type) {
    using Self = ActionChemistryHolder;
    type.Base<ActionBase>();
    type.Field("fillCenterPosition", &Self::fillCenterPosition).Required();
    type.Field("RotationMaxMinDistance", &Self::RotationMaxMinDistance);
    type.Field("FillThreshold", &Self::FillThreshold);
    type.Field("canBeFilled", &Self::canBeFilled);
    type.Field("ingredients", &Self::ingredients).Wire(Wiring::Nearby).Required();
}

bool ActionChemistryHolder::CanInteractWith(ItemBase& item) {
    return canBeFilled && item.HasActionOfType<ActionChemistryRotate>();
}

void ActionChemistryHolder::StartAction(ItemBase& item) {
    // The vessel only registers here. Whether it is filled is decided later, by distance, in the
    // bottle's FillNearbyVessels.
    if (auto* bottle = item.GetActionOfType<ActionChemistryRotate>()) bottle->AddChemistryHolder(*this);
}

void ActionChemistryHolder::StopAction(ItemBase& item) {
    if (auto* bottle = item.GetActionOfType<ActionChemistryRotate>()) bottle->RemoveChemistryHolder(*this);
}

bool ActionChemistryHolder::HasChemicalLiquid() const {
    // The ingredient is looked at only after HasIngredient, as an empty vessel has none to ask.
    return ingredients->HasIngredient() && ingredients->Ingredient()->IsChemical();
}

ItemIngredientSO* ActionChemistryHolder::TakeIngredient() {
    // Read before consuming, because the vessel no longer holds the ingredient afterwards.
    ItemIngredientSO* held = ingredients->Ingredient();
    ingredients->ConsumeIngredient();
    return held;
}

void ActionChemistryRotate::VisualPosition::Describe(Type<VisualPosition>& type) {
    type.Field("LocalPosition", &VisualPosition::LocalPosition);
    type.Field("LocalRotation", &VisualPosition::LocalRotation);
}

void ActionChemistryRotate::Describe(Type<ActionChemistryRotate>& type) {
    using Self = ActionChemistryRotate;
    type.Base<ActionBase>();
    type.Field("chemistryProvide", &Self::chemistryProvide).Required();
    type.Field("fillParticles", &Self::fillParticles).Wire(Wiring::Children).Required();
    type.Field("fillingPosition", &Self::fillingPosition).Required();
    type.Field("visual", &Self::visual).Required();
    type.Field("defaultVisualPosition", &Self::defaultVisualPosition);
    type.Field("fillVisualPosition", &Self::fillVisualPosition);
}

void ActionChemistryRotate::OnWire() { WireFromItem(*this, chemistryProvide); }

void ActionChemistryRotate::AddChemistryHolder(ActionChemistryHolder& vessel) {
    // A vessel that is added twice is kept once, so one update does not serve it twice.
    CollectionExtensions::AddDistinct(currInteractions, std::array{&vessel});
}

void ActionChemistryRotate::RemoveChemistryHolder(ActionChemistryHolder& vessel) {
    // Nothing erased means that the vessel was not registered, so there is no filling to stop.
    // Otherwise its filling ends at once, but the pose and the stream change only when no other
    // vessel is left to aim at.
    if (std::erase(currInteractions, &vessel) == 0) return;
    chemistryProvide->StopAction(vessel.SelfItem());
    if (!currInteractions.empty()) return;
    ResetToDefaultPosition();
    fillParticles->Stop();
}

void ActionChemistryRotate::OnUpdate() {
    if (!selfItem->IsDragging()) return;
    // Null references must go before the loops below, which dereference each entry unchecked.
    std::erase(currInteractions, nullptr);
    const ActionChemistryHolder* closest = GetClosestChemistryAction();
    if (!closest) return;
    AimAt(*closest);
    FillNearbyVessels();
}

float ActionChemistryRotate::DistanceTo(const ActionChemistryHolder& vessel) const {
    // Depth only orders what is drawn, and differs by far more than a vessel's reach.
    return glm::distance(Vec2(vessel.FillCenterPosition()), Vec2(fillingPosition->Position()));
}

// Walks the vessels in the order they were registered, keeps the nearest so far and stops at the
// first new nearest that is within its own reach. With a reach of 1.5 each and distances 3, 1 and
// 0.5, it keeps the first, then takes the second and stops, so the third is not looked at although
// it is nearer. This keeps the aim on one vessel while several are in reach.
ActionChemistryHolder* ActionChemistryRotate::GetClosestChemistryAction() const {
    ActionChemistryHolder* closest = nullptr;
    for (ActionChemistryHolder* vessel : currInteractions) {
        const float distance = DistanceTo(*vessel);
        if (closest && distance >= DistanceTo(*closest)) continue;
        closest = vessel;
        // The reach is the larger of the filling distance and the distance of full tilt.
        if (distance <= std::max(vessel->FillThreshold, vessel->RotationMaxMinDistance.y)) break;
    }
    return closest;
}

void ActionChemistryRotate::AimAt(const ActionChemistryHolder& vessel) {
    // The tween back to the default pose writes the same position and rotation, so it must end
    // before the bottle is aimed.
    moveBack.Cancel();
    const float distance = DistanceTo(vessel);
    const Vec2 range = vessel.RotationMaxMinDistance;
    // The x of the range is the far end and y the near one. With a range of 2 and 0.5, a distance
    // of 2 gives 0 and the default pose, 1.25 gives 0.5 and half the tilt, and 0.5 gives 1 and the
    // full pouring pose.
    ShowPose(defaultVisualPosition, fillVisualPosition, InverseLerp(range.x, range.y, distance));
    if (distance <= range.x) {
        fillParticles->Play();
    } else {
        fillParticles->Stop();
    }
}

// Fills every registered vessel within its own threshold, not just the one aimed at. The calls are
// made on each update and not only when a threshold is crossed, so the provider's StartAction and
// StopAction must bear being repeated.
void ActionChemistryRotate::FillNearbyVessels() {
    for (const ActionChemistryHolder* vessel : currInteractions) {
        if (DistanceTo(*vessel) <= vessel->FillThreshold) {
            chemistryProvide->StartAction(vessel->SelfItem());
        } else {
            chemistryProvide->StopAction(vessel->SelfItem());
        }
    }
}

void ActionChemistryRotate::ResetToDefaultPosition() {
    // The pose is copied before the tween starts, so a bottle that is only half tilted turns back
    // from there without a jump.
    const VisualPosition from{visual->LocalPosition(), visual->LocalRotation()};
    moveBack.Cancel();
    moveBack = Tween::Run(this, BACK_TO_DEFAULT_DURATION,
                          [this, from](float progress) { ShowPose(from, defaultVisualPosition, progress); });
}

void ActionChemistryRotate::ShowPose(const VisualPosition& from, const VisualPosition& to, float progress) {
    visual->SetLocalPosition(Lerp(from.LocalPosition, to.LocalPosition, progress));
    // A quaternion and its negative are the same turn; the nearer of the two gives the short way round.
    const Quat target = to.LocalRotation * Sign(glm::dot(from.LocalRotation, to.LocalRotation));
    // A mix of two unit quaternions is shorter than one and must be normalized to be a pure
    // rotation. Halfway between two poses a quarter turn apart, its length is about 0.92.
    visual->SetLocalRotation(glm::normalize(glm::lerp(from.LocalRotation, target, progress)));
}

}  // namespace rozized
