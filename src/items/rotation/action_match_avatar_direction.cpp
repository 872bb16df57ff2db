/*
 * Turns a held item by the sign of its x scale so that it faces as the avatar's placeholder does.
 * SetAvatarPlaceholder starts and stops the updates, and each update fits the item to the grip,
 * sets its facing and then mirrors its x position if the hand asks for that. CurrentHand supplies
 * the settings of the hand in use.
 */
#include "items/rotation/action_match_avatar_direction.h"

#include "foundation/helpers/transform_extensions.h"
#include "items/avatars/avatar_body.h"
#include "items/model/item_base.h"
#include "items/model/items_container.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ActionMatchAvatarDirection);

void InvertedHandData::Describe(Type<InvertedHandData>& type) {
    type.Field("animatedBodyPart", &InvertedHandData::animatedBodyPart).Required();
    type.Field("invertDirection", &InvertedHandData::invertDirection);
    type.Field("invertPositionX", &InvertedHandData::invertPositionX);
}

void ActionMatchAvatarDirection::Describe(Type<ActionMatchAvatarDirection>& type) {
    using Self = ActionMatchAvatarDirection;
    type.Base<ActionBase>();
    type.Field("invertDirection", &Self::invertDirection);
    type.Field("flipOnDragController", &Self::flipOnDragController).Wire(Wiring::Children);
    type.Field("invertedHandData", &Self::invertedHandData);
}

InvertedHandData ActionMatchAvatarDirection::CurrentHand() const {
    const auto found = std::ranges::find(invertedHandData, animatedBodyPart, &InvertedHandData::animatedBodyPart);
    // A hand without an entry uses the item's own invertDirection and no mirrored position. An
    // entry replaces both, so ChangeDirection has no effect on a hand that has one.
    return found == invertedHandData.end() ? InvertedHandData{animatedBodyPart, invertDirection} : *found;
}

void ActionMatchAvatarDirection::SetAvatarPlaceholder(Entity* placeholder, AnimatedBodyPart bodyPart) {
    avatarPlaceholder = placeholder;
    animatedBodyPart = bodyPart;
    SetUpdating(placeholder != nullptr);
    if (placeholder) {
        MatchDirection();
    } else {
        // Without a placeholder the item turns to the right, still subject to the inversion of the
        // body part just passed in.
        Face(true);
    }
}

void ActionMatchAvatarDirection::OnUpdate() {
    // Updates stop once the placeholder reference is empty, and MatchDirection then returns at its
    // first test.
    SetUpdating(avatarPlaceholder);
    MatchDirection();
}

void ActionMatchAvatarDirection::MatchDirection() {
    if (!avatarPlaceholder) return;
    if (selfItem->IsInsideContainer()) {
        if (auto* grip = selfItem->GetParentContainer()->GetComponent<IItemGrip>()) grip->FitToGrip(*selfItem);
    }
    // A scale of exactly 0 counts as facing left.
    Face(avatarPlaceholder->LocalScale().x > 0);
    if (flipOnDragController) flipOnDragController->SetToDefaultOrientation(true);
    Entity& item = selfItem->GetEntity();
    // Negates the current x, so it relies on the grip fit above to set x afresh: 0.2 becomes -0.2,
    // and a second run without a refit would turn it back to 0.2.
    if (CurrentHand().invertPositionX) TransformExtensions::SetLocalPositionX(item, -item.LocalPosition().x);
}

void ActionMatchAvatarDirection::Face(bool right) {
    Entity& item = selfItem->GetEntity();
    const float width = std::abs(item.LocalScale().x);
    // Taking the absolute width first makes repeated calls give the same result. With a width of
    // 1.5, right true and the hand inverted, the scale becomes -1.5.
    TransformExtensions::SetScaleX(item, right != CurrentHand().invertDirection ? width : -width);
}

}  // namespace rozized
