#pragma once

#include "items/avatars/animation_name.h"
#include "items/model/action_base.h"

namespace rozized {

class ItemDraggable;

struct ReplaceItemData {
    static void Describe(engine::Type<ReplaceItemData>& type);

    engine::Template<ItemDraggable> item;
    AnimationName animationName{};
};

/// Turns its item into another when an avatar's animation says so.
class ActionReplaceItemByAnimation : public PassiveAction {
public:
    static void Describe(engine::Type<ActionReplaceItemByAnimation>& type);

    /// Nothing happens for an animation that is not listed.
    void ReplaceItem(AnimationName animationName);

private:
    std::vector<ReplaceItemData> data;
};

}  // namespace rozized
