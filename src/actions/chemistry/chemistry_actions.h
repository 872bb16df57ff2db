#pragma once

#include "actions/food/action_ingredient_provide_after_time.h"

namespace engine {
class ParticleEmitter;
}

namespace rozized {

/// A vessel that bottles aim at and pour into.
class ActionChemistryHolder : public ActionBase {
public:
    static void Describe(engine::Type<ActionChemistryHolder>& type);

    bool CanInteractWith(ItemBase& item) override;
    void StartAction(ItemBase& item) override;
    void StopAction(ItemBase& item) override;

    engine::Vec3 FillCenterPosition() const { return fillCenterPosition->Position(); }
    ItemIngredients& GetItemIngredients() const { return *ingredients; }
    bool HasChemicalLiquid() const;
    /// Empties the vessel; null when it held nothing.
    ItemIngredientSO* TakeIngredient();

    /// A bottle begins to tilt and to stream at the first distance, and is tilted fully at the second.
    engine::Vec2 RotationMaxMinDistance{};
    /// The vessel fills while a spout is within this distance.
    float FillThreshold = 0;

private:
    engine::Ref<engine::Entity> fillCenterPosition;
    bool canBeFilled = true;
    engine::Ref<ItemIngredients> ingredients;
};

/// The chemical of a bottle. Only the bottle's ActionChemistryRotate starts it.
class ActionChemistryProvide : public ActionIngredientProvideAfterTime {
public:
    bool CanInteractWith(ItemBase&) override { return false; }
};

/// A bottle that tilts as it nears a vessel, and fills those that it comes close to.
class ActionChemistryRotate : public PassiveAction {
public:
    static constexpr float BACK_TO_DEFAULT_DURATION = 0.2f;

    struct VisualPosition {
        static void Describe(engine::Type<VisualPosition>& type);

        engine::Vec3 LocalPosition{};
        engine::Quat LocalRotation{1, 0, 0, 0};
    };

    static void Describe(engine::Type<ActionChemistryRotate>& type);

    void AddChemistryHolder(ActionChemistryHolder& vessel);
    void RemoveChemistryHolder(ActionChemistryHolder& vessel);
    /// The first registered vessel that is close enough to be poured into, or else the nearest; null without any.
    ActionChemistryHolder* GetClosestChemistryAction() const;
    void ResetToDefaultPosition();

protected:
    void OnWire() override;
    void OnUpdate() override;

private:
    float DistanceTo(const ActionChemistryHolder& vessel) const;
    void AimAt(const ActionChemistryHolder& vessel);
    void FillNearbyVessels();
    void ShowPose(const VisualPosition& from, const VisualPosition& to, float progress);

    engine::Ref<ActionChemistryProvide> chemistryProvide;
    engine::Ref<engine::ParticleEmitter> fillParticles;
    /// The spout.
    engine::Ref<engine::Entity> fillingPosition;
    engine::Ref<engine::Entity> visual;
    VisualPosition defaultVisualPosition, fillVisualPosition;

    std::vector<engine::Ref<ActionChemistryHolder>> currInteractions;
    engine::Tween moveBack;
};

}  // namespace rozized
