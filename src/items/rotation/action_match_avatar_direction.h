#pragma once

#include "items/avatars/avatar_body.h"
#include "items/model/action_base.h"

namespace rozized {

/// How an item is held in one hand, where that differs.
struct InvertedHandData {
    static void Describe(engine::Type<InvertedHandData>& type);

    AnimatedBodyPart animatedBodyPart{};
    bool invertDirection = false;
    bool invertPositionX = false;
};

/// Makes a held item face the way its avatar does, and keeps it at the grip of the hand.
class ActionMatchAvatarDirection : public PassiveAction, public IHeldFacing {
public:
    static void Describe(engine::Type<ActionMatchAvatarDirection>& type);

    void SetAvatarPlaceholder(engine::Entity* placeholder, AnimatedBodyPart bodyPart) override;
    void MatchDirection();
    void ChangeDirection() { invertDirection = !invertDirection; }

private:
    void OnUpdate() override;
    InvertedHandData CurrentHand() const;
    void Face(bool right);

    bool invertDirection = false;
    /// Of the item itself, when it has a facing of its own.
    engine::Ref<IFacing> flipOnDragController;
    std::vector<InvertedHandData> invertedHandData;
    engine::Ref<engine::Entity> avatarPlaceholder;
    AnimatedBodyPart animatedBodyPart{};
};

}  // namespace rozized
