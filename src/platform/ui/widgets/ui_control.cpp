/*
 * Decides whether a control may be worked now, from its own flag, its active state and its groups.
 */
#include "platform/ui/widgets/ui_control.h"

#include "platform/ui/ui_group.h"

namespace engine {

void UiControl::Describe(Type<UiControl>& type) { type.Field("interactable", &UiControl::interactable); }

bool UiControl::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && UiGroup::AllowsInteraction(GetEntity());
}

}  // namespace engine
