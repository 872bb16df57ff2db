#pragma once

#include "avatar/body/avatar_state_controller.h"
#include "items/avatars/avatar_body.h"
#include "items/saving/savable_item.h"

namespace engine {
class Collider;
}

namespace rozized {

class AnimationController;
class IOutfit;
class AvatarHeightSavableComponent;
class AvatarItemsController;
class AvatarParticlesController;

/// The savable part of an avatar, and the way from its item to its other parts.
class SavableAvatar : public SavableItem, public IAvatarHeight, public IAvatarState {
public:
    static constexpr float AVATAR_HEIGHT_OFFSET_MAX_DIFFERENCE = 1.1f;
    /// An avatar's id followed by this is the preference that says it has been met.
    static constexpr const char* CHAR_FOUND_KEY = "found";

    static void Describe(engine::Type<SavableAvatar>& type);

    IOutfit& GetOutfit() const { return *attachmentsHandler; }
    AnimationController& GetAnimationController() const { return *animationController; }
    AvatarItemsController& GetItemController() const { return *itemController; }
    AvatarParticlesController& GetParticlesController() const override { return *particlesController; }
    AvatarHeightSavableComponent* GetHeightComponent() const { return avatarHeightSavableComponent; }
    AvatarStateController& GetAvatarStateController() override { return avatarStateController; }
    std::string AvatarId() const override { return InstanceID(); }
    const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return colliders; }

    /// The height, from 0 to 1.
    float AlphaValue() const;
    /// Raises an offset that is meant for the shortest avatar.
    engine::Vec2 GetAvatarOffsetByHeight(engine::Vec2 offset) const override;

    void OnLoaded(const SavableItemData& data) override;
    /// Takes the pose that the placement gives an avatar that arrives.
    void OnRestoredOnto(PlacementBase& placement) override;
    void TrySetLastValidPosition() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// Once its location is restored: avatars do not notice each other's colliders.
    void IgnoreEarlierAvatars();
    void TryLoadNPCHeight(const std::string& avatarID);
    void LoadOutfit(const std::string& avatarID);

    engine::Ref<IOutfit> attachmentsHandler;
    engine::Ref<AnimationController> animationController;
    engine::Ref<AvatarItemsController> itemController;
    engine::Ref<AvatarParticlesController> particlesController;
    engine::Ref<AvatarHeightSavableComponent> avatarHeightSavableComponent;
    std::vector<engine::Ref<engine::Collider>> colliders;
    /// How much higher the tallest avatar must be put on a seat; it depends on how the rig grows.
    float heightOffset = AVATAR_HEIGHT_OFFSET_MAX_DIFFERENCE;

    AvatarStateController avatarStateController;
    engine::Ref<engine::Entity> currentParent;
};

}  // namespace rozized
