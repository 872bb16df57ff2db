/*
 * Registers the fields that derived actions share, gives a default one-line description and checks
 * on creation that the action has its item.
 */
#include "items/model/action_base.h"

#include "items/model/item_base.h"

namespace rozized {

using namespace engine;

void ActionBase::Describe(Type<ActionBase>& type) {
    type.Field("selfItem", &ActionBase::selfItem).Wire(Wiring::Parents);
    type.Field("activateTime", &ActionBase::activateTime);
    type.Field("overlapBounds", &ActionBase::overlapBounds);
}

// Needs selfItem, which it reads unchecked; OnCreate reports an action that lacks it.
std::string ActionBase::ToString() const {
    return fmt::format("Action: [{}]  |  Item: [{}] ", GetType().name, selfItem->Name());
}

void ActionBase::OnCreate() {
    if (selfItem) return;
    LogError(fmt::format("'{}' is missing 'selfItem' reference. Make sure base.OnValidate() is called from derived "
                         "classes",
                         Name()),
             this);
}

}  // namespace rozized
