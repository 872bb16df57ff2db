/*
 * Describes the group to content: Sortable's fields, `sortAtRoot`, and `order` as the shorthand.
 */
#include "platform/render/sorting_group.h"

namespace engine {

ENGINE_REGISTER(SortingGroup);

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.Base<Sortable>();
    type.Field("sortAtRoot", &SortingGroup::sortAtRoot);
    type.Shorthand("order");
}

}  // namespace engine
