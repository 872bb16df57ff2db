/*
 * Runs a door that swings, by clip, by tween or both, and leads to another scene. OnCreate records
 * the placed pose of each moving part as the open one and shuts the door; open and close requests
 * then meet in Swing, which acts only on a change of state. A tap starts the load once and stores
 * the camera's offset in a static member, which outlives the scene change. When the next scene has
 * loaded, the door there that leads back uses that offset to place the camera.
 */
#include "rooms/doors/door_scene_load_controller.h"

#include "foundation/animation/animations_controller.h"
#include "foundation/helpers/transform_extensions.h"
#include "foundation/logging/log.h"
#include "foundation/scenes/scene_flow.h"
#include "foundation/sound/sound_manager.h"
#include "items/location/scroll_controller.h"
#include "items/model/click_handler.h"
#include "platform/render/camera.h"

namespace rozized {

using engine::Tween;
using engine::Vec3;

ENGINE_REGISTER(DoorSceneLoadController);
ENGINE_REGISTER(MultipleDoorSceneLoadController);

void DoorSceneLoadController::DoorAnimNames::Describe(engine::Type<DoorAnimNames>& type) {
    type.Field("OpenAnimName", &DoorAnimNames::OpenAnimName);
    type.Field("OpenIdleAnimName", &DoorAnimNames::OpenIdleAnimName);
    type.Field("CloseAnimName", &DoorAnimNames::CloseAnimName);
}

void DoorSceneLoadController::MovingContainerData::Describe(engine::Type<MovingContainerData>& type) {
    type.Field("MoveContainer", &MovingContainerData::MoveContainer);
    type.Field("ClosedPosition", &MovingContainerData::ClosedPosition);
    type.Shorthand("MoveContainer");
}

void DoorSceneLoadController::Describe(engine::Type<DoorSceneLoadController>& type) {
    type.Field("doorMoveDuration", &DoorSceneLoadController::doorMoveDuration);
    type.Field("clickHandler", &DoorSceneLoadController::clickHandler).Required().Wire(engine::Wiring::Children);
    type.Field("moveContainer", &DoorSceneLoadController::moveContainer);
    type.Field("sceneToLoad", &DoorSceneLoadController::sceneToLoad).Required();
    type.Field("useAnimation", &DoorSceneLoadController::useAnimation);
    type.Field("animControl", &DoorSceneLoadController::animControl).Wire(engine::Wiring::Children);
    type.Field("doorAnimNames", &DoorSceneLoadController::doorAnimNames);
}

void MultipleDoorSceneLoadController::Describe(engine::Type<MultipleDoorSceneLoadController>& type) {
    type.Base<DoorSceneLoadController>();
    type.Field("moveContainers", &MultipleDoorSceneLoadController::moveContainers).Required();
}

void DoorSceneLoadController::OnCreate() {
    for (const MovingContainerData& part : MovingParts()) {
        if (!part.MoveContainer) {
            engine::LogError("MoveContainer is null", this);
            continue;
        }
        // The pose has to be read before the two lines below overwrite it. A part placed at x 2
        // with scale 0.5 keeps those as its open values and is then set to ClosedPosition and
        // scale 1; for a single-part door ClosedPosition is zero.
        leaves.push_back({part, part.MoveContainer->LocalPosition(), part.MoveContainer->LocalScale()});
        TransformExtensions::SetLocalPosition(*part.MoveContainer, part.ClosedPosition);
        part.MoveContainer->SetLocalScale(Vec3(1));
    }
    engine::Scenes::OnLoaded.Add(this, &DoorSceneLoadController::OnSceneLoaded);
    // The method is virtual, so a tap on a derived door runs its override.
    clickHandler->OnClick.Add(this, &DoorSceneLoadController::StartSceneLoadingSequence);
}

void DoorSceneLoadController::StartSceneLoadingSequence() {
    if (std::exchange(startedLoading, true)) return;
    Log::Message("Load new scene! (Via Door)", engine::Color{0, 1, 0});
    PlayDoorOpenAnimation(false);
    camOffsetFromDoor = engine::Camera::Main()->Position() - Position();
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_EnterRoom, Position());
    ISceneFlow::Current()->LoadScene(sceneToLoad, true);
}

void DoorSceneLoadController::OnSceneLoaded() const {
    const ISceneFlow* flow = ISceneFlow::Current();
    // Each subscribed door hears the event; only one whose target is the scene just left goes on.
    if (!flow || !flow->WasLastScene(sceneToLoad)) return;
    // Subtracting mirrors the view. With the old door at x 10 and the camera at 7 the offset is
    // -3, so a door at x -4 puts the camera at -1: three to the left before, three to the right
    // now.
    ScrollController::Instance()->SetCameraXPos(Position().x - camOffsetFromDoor.x);
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_ExitRoom, Position());
}

void DoorSceneLoadController::PlayDoorOpenAnimation(bool playDoorSound) { Swing(DoorState::Open, playDoorSound); }

void DoorSceneLoadController::PlayDoorCloseAnimation(bool playDoorSound) { Swing(DoorState::Closed, playDoorSound); }

void DoorSceneLoadController::Swing(DoorState state, bool playDoorSound) {
    // The state is stored as it is compared, so a repeated request neither restarts the motion nor
    // plays a sound again.
    if (std::exchange(doorState, state) == state) return;
    const bool opens = state == DoorState::Open;
    if (useAnimation && opens) {
        animControl->SetAnimation(doorAnimNames.OpenAnimName).SetOnComplete(this, [this] {
            animControl->SetAnimation(doorAnimNames.OpenIdleAnimName).SetLoop();
        });
    } else if (useAnimation) {
        animControl->SetAnimation(doorAnimNames.CloseAnimName);
    }
    for (Leaf& leaf : leaves) {
        engine::Entity& part = *leaf.part.MoveContainer;
        // A swing can be reversed halfway; the old tweens are stopped so that they don't pull
        // against the new ones.
        leaf.move.Cancel();
        leaf.scale.Cancel();
        leaf.move = Tween::MoveLocal(part, opens ? leaf.openPosition : leaf.part.ClosedPosition, doorMoveDuration)
                        .SetEase(engine::Ease::OutQuad);
        leaf.scale =
            Tween::Scale(part, opens ? leaf.openScale : Vec3(1), doorMoveDuration).SetEase(engine::Ease::OutQuad);
    }
    if (!playDoorSound) return;
    SoundManager::PlaySoundSpatial(opens ? AudioClipName::SFX_DoorOpen : AudioClipName::SFX_DoorClose, Position());
}

}  // namespace rozized
