#pragma once

#include "platform/engine.h"

namespace engine {
class BoxCollider;
}

namespace rozized {

class AvatarSlotPlacement;
class OverlapInteraction;
class SavableAvatarSelectionSlot;

/// The part of the selection bar that holds the avatars.
class AvatarsContainer : public engine::Component {
public:
    /// How far its zones reach below the bar.
    static constexpr float OFFSET = 10;

    static void Describe(engine::Type<AvatarsContainer>& type);

    void SetCollidersWidth(float width);
    void SetCollidersHeight(float barHeight);
    /// Whether avatars can be dropped in.
    void EnableInteractions(bool enable);

    AvatarSlotPlacement& GetAvatarSlotPlacement() const { return *avatarSlotPlacement; }
    SavableAvatarSelectionSlot& SavableSlot() const { return *avatarSelectionSlotPrefab; }

private:
    engine::Ref<engine::BoxCollider> avatarPlacementArea, avatarOverlapArea;
    engine::Ref<SavableAvatarSelectionSlot> avatarSelectionSlotPrefab;
    engine::Ref<OverlapInteraction> overlapInteraction;
    engine::Ref<AvatarSlotPlacement> avatarSlotPlacement;
};

}  // namespace rozized
