/*
 * Declares and registers a savable item that adds four described fields to SavableItem and no
 * behaviour of its own. It is also marked as a type that is not placed, with the reason given
 * beside the mark.
 */
#include "avatar/animation/animation_controller.h"
#include "avatar/body/flip_on_drag_controller.h"
#include "items/saving/savable_item.h"
#include "platform/assets/not_placed.h"

namespace rozized {

/// A savable stand-in for an avatar. It only carries data.
class SavableAvatarPlaceholder : public SavableItem {
public:
    static void Describe(engine::Type<SavableAvatarPlaceholder>& type) {
        using Self = SavableAvatarPlaceholder;
        type.Base<SavableItem>();
        type.Field("customID", &Self::customID);
        type.Field("animations", &Self::animations);
        // Neither wired nor required, unlike the field of the same name in SavableAvatar, so this
        // reference may be empty.
        type.Field("animationController", &Self::animationController);
        type.Field("flipOnDragController", &Self::flipOnDragController);
    }

    std::string customID;
    std::vector<engine::Ref<AnimationData>> animations;
    engine::Ref<AnimationController> animationController;
    engine::Ref<FlipOnDragController> flipOnDragController;
};

ENGINE_REGISTER(SavableAvatarPlaceholder);
ENGINE_NOT_PLACED(SavableAvatarPlaceholder, "data that nothing reads");

}  // namespace rozized
