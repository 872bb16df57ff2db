#pragma once

#include "items/placement/line_placements.h"
#include "items/saving/avatars_bar.h"

namespace engine {
class BoxCollider;
}

namespace rozized {

class AvatarsPageController;
class GenericObjectPooler;
class SavableAvatar;

/// The row in which the avatars of the selection bar stand, a page at a time.
class AvatarSlotPlacement : public PlacementInLine, public IAvatarsBarRow {
public:
    static constexpr float AVATAR_WIDTH = 4;
    static constexpr float AVATAR_PLACEMENT_OFFSET_Y = 1.6295559f;
    static constexpr float AVATAR_PLACED_LOCAL_Y = -2.194637f;
    static constexpr float CONTAINER_LEFT_OFFSET = 1;
    static constexpr float CONTAINER_RIGHT_OFFSET = 3;
    static constexpr float SLIDE_TO_SIDES_DURATION = 0.15f;
    static constexpr float SPEDD_BY_DISTANCE_MULTIPLER = 0.02f;

    static void Describe(engine::Type<AvatarSlotPlacement>& type);

    bool CanInteractWith(ItemBase& item) override;
    /// Also puts the avatar on a page, and has its neighbours step aside.
    engine::Vec2 GetPlacePos(ItemDraggable& item) override;

    /// Lines the current page up, without the avatar that is being dragged out, if any. The avatar that was edited
    /// last gets a copy of `editedEffect`, once.
    void TryAlignAvatars(SavableAvatar* dragged, const engine::Template<>& editedEffect, bool animate);

private:
    void InitAvailablePositions();
    /// The world x of a slot when `count` avatars stand in the middle of the row.
    float SlotX(std::size_t index, std::size_t count) const;
    /// Stands the avatar on the line, and answers with the world position of its slot.
    engine::Vec3 SettleFor(SavableAvatar& avatar, std::size_t index, std::size_t count) const;
    void CloseRanks(const std::vector<SavableAvatar*>& avatars, const SavableAvatar& dragged);
    void MoveAvatarToSide(SavableAvatar& avatar, engine::Vec3 target, const SavableAvatar& dragged,
                          std::function<void()> onComplete = {});
    void CancelSlide(SavableAvatar& avatar);
    void SpawnNewAvatar(SavableAvatar& avatar, engine::Vec3 target);

    engine::Ref<engine::BoxCollider> placeSpot;
    engine::Ref<AvatarsPageController> pageController;
    engine::Ref<GenericObjectPooler> appearParticlePool;
    std::string animationMoveLeft, animationMoveRight, animationMoveLeftNew, animationMoveRightNew, idleFull;

    std::unordered_map<engine::Ref<SavableAvatar>, engine::Tween> activeTweens;
    /// Of the row, from this object; known from the first alignment on.
    std::optional<float> middleX;
    std::string lastEditedAvatarName;
};

}  // namespace rozized
