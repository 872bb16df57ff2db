/*
 * Fills the avatar selection scene with a centred row of slots and limits the camera to it. Slots
 * with a number below the roster's count are given an avatar and load it; the rest stay as they
 * were created, offering a new one.
 */
#include "dressup/roster/avatar_selection_scene_manager.h"

#include "dressup/roster/avatar_roster.h"
#include "dressup/roster/avatar_selection_slot.h"
#include "dressup/roster/horizontal_camera_scroll.h"
#include "foundation/scenes/scene_flow.h"
#include "platform/ui/widgets/ui_button.h"

namespace rozized {

ENGINE_REGISTER(AvatarSelectionSceneManager);

void AvatarSelectionSceneManager::Describe(engine::Type<AvatarSelectionSceneManager>& type) {
    using Self = AvatarSelectionSceneManager;
    type.Field("avatarSelectionSlotPrefab", &Self::avatarSelectionSlotPrefab).Required();
    type.Field("horizontalCameraScroll", &Self::horizontalCameraScroll).Required();
    type.Field("btnBack", &Self::btnBack).Required();
    type.Field("slotCount", &Self::slotCount);
}

void AvatarSelectionSceneManager::OnCreate() {
    btnBack->OnClick.Add(this, [] {
        ISceneFlow& scenes = *ISceneFlow::Current();
        // When the previous scene was no area, the main map is the way back.
        scenes.LoadScene(IsAreaScene(scenes.PreviousAreaScene()) ? scenes.PreviousAreaScene() : SceneNames::MainMap);
    });
}

void AvatarSelectionSceneManager::OnStart() {
    const float half = static_cast<float>(slotCount) / 2;
    for (int number = 0; number < slotCount; ++number) {
        // Centres the row on x = 0: three slots have a half of 1.5 and stand at -7, 0 and 7.
        const engine::Vec3 position(SLOT_SPACING * (static_cast<float>(number) + 0.5f - half), SLOT_Y, 0);
        AvatarSelectionSlot& slot = avatarSelectionSlotPrefab.Instantiate({.position = position});
        if (number >= AvatarRoster::Count()) continue;
        slot.SetCurrentAvatarID(AvatarRoster::IdOf(number));
        slot.LoadAvatar();
    }

    // Half a spacing short of the outer slots: 7 * (1.5 - 1) = 3.5 for three slots.
    const float reach = SLOT_SPACING * (half - 1);
    // The bounds go first, because MoveTo clamps to them. The view starts at the left end.
    horizontalCameraScroll->SetBounds(-reach, reach);
    horizontalCameraScroll->MoveTo(-reach);
}

}  // namespace rozized
