/*
 * Registers the group and the clip, and finds out whether an entity's controls may act.
 */
#include "platform/ui/ui_group.h"

namespace engine {

ENGINE_REGISTER(UiGroup);
ENGINE_REGISTER(UiClip);

void UiGroup::Describe(Type<UiGroup>& type) {
    type.Field("alpha", &UiGroup::alpha);
    type.Field("interactable", &UiGroup::interactable);
    type.Field("blocksInput", &UiGroup::blocksInput);
}

// One enabled group that is not interactable is enough to lock; disabled groups are ignored.
bool UiGroup::AllowsInteraction(const Entity& entity) {
    return std::ranges::none_of(entity.GetComponentsInParent<UiGroup>(),
                                [](const UiGroup* group) { return group->IsEnabled() && !group->interactable; });
}

}  // namespace engine
