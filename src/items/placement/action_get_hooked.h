#pragma once

#include "items/model/action_base.h"

namespace rozized {

/// Marks an item that hangs on hooks.
class ActionGetHooked : public PassiveAction {
public:
    static void Describe(engine::Type<ActionGetHooked>& type);

    /// The point by which it hangs, in the world: that of this object, unless content names another.
    engine::Vec3 HookPos() const { return hookPos ? hookPos->Position() : Position(); }

    /// Raised when a hook takes the item, before it glides there.
    engine::Event<> OnHooked;

private:
    engine::Ref<engine::Entity> hookPos;
};

}  // namespace rozized
