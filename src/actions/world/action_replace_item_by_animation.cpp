/*
 * Looks up an animation name in a list and swaps the action's own item for the one listed there.
 */
#include "actions/world/action_replace_item_by_animation.h"

#include "items/drag/item_draggable.h"

namespace rozized {

ENGINE_REGISTER(ActionReplaceItemByAnimation);

void ReplaceItemData::Describe(engine::Type<ReplaceItemData>& type) {
    type.Field("item", &ReplaceItemData::item);
    type.Field("animationName", &ReplaceItemData::animationName).Required();
}

void ActionReplaceItemByAnimation::Describe(engine::Type<ActionReplaceItemByAnimation>& type) {
    type.Base<ActionBase>();
    type.Field("data", &ActionReplaceItemByAnimation::data);
}

void ActionReplaceItemByAnimation::ReplaceItem(AnimationName animationName) {
    // The first match wins, so a second entry for the same animation has no effect.
    const auto entry = std::ranges::find(data, animationName, &ReplaceItemData::animationName);
    // An entry without a template is treated like an unlisted animation, and the old item stays.
    if (entry == data.end() || !entry->item) return;
    ItemDraggable::InstantiateAndInheritParams(entry->item, SelfItem());
    // Destroyed last, because the new item takes its parameters from this one.
    SelfItem().DestroyItem(true);
}

}  // namespace rozized
