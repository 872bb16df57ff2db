#pragma once

#include "avatar/definitions/animation_vocabulary.h"
#include "items/model/action_base.h"

namespace rozized {

// TODO(items): face the way of the avatar that holds the item.
class ActionMatchAvatarDirection : public PassiveAction {
public:
    void SetAvatarPlaceholder(engine::Component* /*placeholder*/, AnimatedBodyPart) {}
    void ChangeDirection() {}
};

}  // namespace rozized
