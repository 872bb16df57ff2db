/*
 * Ties avatar animations and tap reactions to the state number of a ClickActionStateChanger. The
 * first component applies the state at start, then follows both the changer's event and later
 * placements, while the second reads the state a single time, in OnStart. Both act on states 0 and
 * 1 only, so any other number leaves things as they are.
 */
#include "actions/tap/click_action_state_changer.h"
#include "avatar/animation/animation_controller.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"
#include "items/placement/placement_base.h"

namespace rozized {

using namespace engine;

/// The avatars in some placements play an animation while a state changer is in state 1.
class ToggleAnimationOnClickStateChange : public Component {
public:
    static void Describe(Type<ToggleAnimationOnClickStateChange>& type) {
        using Self = ToggleAnimationOnClickStateChange;
        type.Field("animationData", &Self::animationData).Required();
        type.Field("placements", &Self::placements).Wire(Wiring::Nearby).Required();
        type.Field("clickActionStateChanger", &Self::changer).Wire(Wiring::Nearby).Required();
    }

private:
    void OnStart() override {
        // ApplyToAll takes the state from the changer and not from the event, so CurrentState()
        // has to hold the new value by the time the event is raised.
        changer->OnClickStateChanged.Add(this, &ToggleAnimationOnClickStateChange::ApplyToAll);
        // Applies the state that the changer has already, without waiting for an event.
        ApplyToAll();
        for (const auto& placement : placements) {
            placement->OnItemPlaced.Add(this, [this](ItemBase& item) {
                // An item placed later has missed ApplyToAll, so it is caught up here. In state 0
                // nothing is stopped on it.
                if (changer->CurrentState() == 1) Apply(item);
            });
        }
    }

    void ApplyToAll() {
        for (const auto& placement : placements) {
            if (!placement->Container()) continue;
            for (ItemBase* item : placement->Container()->GetAllItemsInside(false)) Apply(*item);
        }
    }

    void Apply(const ItemBase& item) const {
        // Other items pass through untouched; an avatar needs an AnimationController on itself or
        // below, as the calls that follow use it unchecked.
        if (!item.IsAvatar()) return;
        const Ref controller = item.GetEntity().GetComponentInChildren<AnimationController>();
        if (changer->CurrentState() == 1) controller->PlayAnimation(animationData, false, false);
        if (changer->CurrentState() == 0) controller->StopAnimation(*animationData);
    }

    Ref<AnimationData> animationData;
    std::vector<Ref<PlacementBase>> placements;
    Ref<ClickActionStateChanger> changer;
};

ENGINE_REGISTER(ToggleAnimationOnClickStateChange);

/// Runs tap reactions once when the location opens with a state changer in state 1, and cancels them in state 0.
class ToggleClickActionOnInitialization : public Component {
public:
    static void Describe(Type<ToggleClickActionOnInitialization>& type) {
        using Self = ToggleClickActionOnInitialization;
        type.Field("clickActions", &Self::clickActions).Required();
        type.Field("clickActionStateChanger", &Self::changer).Wire(Wiring::Nearby).Required();
    }

private:
    void OnStart() override {
        for (const auto& action : clickActions) {
            if (changer->CurrentState() == 1) action->ExecuteClickAction();
            if (changer->CurrentState() == 0) action->CancelClickAction();
        }
    }

    std::vector<Ref<ClickActionBase>> clickActions;
    Ref<ClickActionStateChanger> changer;
};

ENGINE_REGISTER(ToggleClickActionOnInitialization);

}  // namespace rozized
