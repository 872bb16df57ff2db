/*
 * Puts a condition in front of the drag reaction inherited from ActionFullyRotate, and turns the
 * item horizontal whenever something is placed on its stackable placement. The conditions are
 * evaluated afresh at each drag start, so they may change between drags.
 */
#include "foundation/helpers/generic_condition.h"
#include "items/placement/spot_placements.h"
#include "items/rotation/action_fully_rotate.h"

namespace rozized {

using namespace engine;

/// Stands up when it is lifted only while its conditions hold, and lies down when something is stacked on it.
class ActionFullyRotateDuringState : public ActionFullyRotate {
public:
    static void Describe(Type<ActionFullyRotateDuringState>& type) {
        using Self = ActionFullyRotateDuringState;
        type.Base<ActionFullyRotate>();
        type.Field("conditions", &Self::conditions);
        type.Field("placementStackable", &Self::placementStackable).Wire(Wiring::Nearby).Required();
    }

    bool AreConditionsMet() const {
        // An empty list counts as met, and checking stops at the first condition that fails.
        const bool met = std::ranges::all_of(conditions, &GenericCondition::IsConditionMet);
        LogInfo(met ? "Conditions are met" : "Conditions are not met");
        return met;
    }

private:
    void OnStart() override {
        // This does not ask the conditions: a placement lays the item down in any case.
        placementStackable->OnItemPlaced.Add(this, [this] { SetRotation(ItemRotation::Horizontal, true); });
    }
    void OnDragStarted() override {
        // When the conditions fail, the inherited reaction is skipped as a whole.
        if (AreConditionsMet()) ActionFullyRotate::OnDragStarted();
    }

    std::vector<GenericCondition> conditions;
    Ref<PlacementStackable> placementStackable;
};

ENGINE_REGISTER(ActionFullyRotateDuringState);

}  // namespace rozized
