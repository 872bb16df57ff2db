/*
 * Lets an avatar near a scene door open it, and lets one dropped on it travel through. Both
 * actions only forward to a DoorSceneLoadController wired in from nearby, whose virtual methods
 * decide what a locked door does. Travel has a fixed order: the avatar is moved to the target
 * scene first, then the door starts loading it.
 */
#include "actions/locks/lockable.h"
#include "items/model/item_base.h"
#include "items/saving/savable_items_manager.h"
#include "rooms/doors/door_scene_load_controller.h"

namespace rozized {

using namespace engine;

/// Takes an avatar that is dropped on a door through it.
class ActionLoadScene : public ActionBase {
public:
    static void Describe(Type<ActionLoadScene>& type) {
        type.Base<ActionBase>();
        type.Field("doorSceneLoadController", &ActionLoadScene::door).Wire(Wiring::Nearby).Required();
        type.Field("avatarDesiredPosition", &ActionLoadScene::avatarDesiredPosition);
    }

    bool CanInteractWith(ItemBase& item) override {
        // The cast gives null for a door without a lock, which then counts as unlocked. A locked
        // one must be turned away here: StartAction would already have moved the avatar by the
        // time the door refused to load.
        const auto* lock = door.As<ILockable>();
        return item.IsAvatar() && !(lock && lock->IsLocked());
    }
    void StartAction(ItemBase& avatar) override {
        SavableItemsManager::Instance()->MoveAvatarToOtherScene(avatar, door->SceneToLoad(), avatarDesiredPosition);
        door->StartSceneLoadingSequence();
    }
    void StopAction(ItemBase&) override {}

private:
    Ref<DoorSceneLoadController> door;
    /// In the scene behind the door.
    Vec3 avatarDesiredPosition{0};
};

/// Holds a door open while an avatar is near.
class ActionOpenSceneLoadDoors : public ActionBase {
public:
    static void Describe(Type<ActionOpenSceneLoadDoors>& type) {
        type.Base<ActionBase>();
        type.Field("doorController", &ActionOpenSceneLoadDoors::door).Wire(Wiring::Nearby).Required();
    }

    bool CanInteractWith(ItemBase& item) override { return item.IsAvatar(); }
    void StartAction(ItemBase&) override { door->PlayDoorOpenAnimation(true); }
    void StopAction(ItemBase& item) override {
        if (item.IsAvatar()) door->PlayDoorCloseAnimation(true);
    }

private:
    Ref<DoorSceneLoadController> door;
};

ENGINE_REGISTER(ActionLoadScene);
ENGINE_REGISTER(ActionOpenSceneLoadDoors);

}  // namespace rozized
