#pragma once

#include "platform/engine.h"

namespace engine {
class UiButton;
}

namespace rozized {

class AvatarSelectionSlot;
class HorizontalCameraScroll;

/// Lays out the roster's row of slots, and leads back to where the player came from.
class AvatarSelectionSceneManager : public engine::Component {
public:
    static constexpr int MAX_AVATAR_SLOTS_AMOUNT = 3;
    static constexpr float SLOT_SPACING = 7;
    static constexpr float SLOT_Y = -4;

    static void Describe(engine::Type<AvatarSelectionSceneManager>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Template<AvatarSelectionSlot> avatarSelectionSlotPrefab;
    engine::Ref<HorizontalCameraScroll> horizontalCameraScroll;
    engine::Ref<engine::UiButton> btnBack;
    int slotCount = MAX_AVATAR_SLOTS_AMOUNT;
};

}  // namespace rozized
