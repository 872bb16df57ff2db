/*
 * Declares the booth component: references wired in Describe, timings in seconds, and the state of
 * the session in progress.
 */
#pragma once

#include "actions/spawn/spawn_area_info.h"
#include "platform/engine.h"

namespace engine {
class Camera;
}

namespace rozized {

class ClickHandler;
class ItemDraggable;
class ItemsContainer;
class PhotoFileInfoSO;
class PositionRecorder;

/// Takes a picture of whoever sits on its chair: the curtain closes, the flash goes off, and a print drops out.
class PhotoBooth : public engine::Component {
public:
    static void Describe(engine::Type<PhotoBooth>& type);

    // True from the accepted tap until the curtain has fully reopened, not just during the flash.
    bool IsTakingPhoto() const { return isTakingPhoto; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnTap();
    engine::Routine TakePhoto();

    engine::Ref<ClickHandler> clickHandler;
    engine::Ref<PhotoFileInfoSO> photoFileInfo;
    engine::Ref<engine::Camera> captureCamera;
    engine::Ref<engine::Entity> chairPlacement;
    // Where the chair stands for the capture only.
    engine::Ref<engine::Entity> chairPhotoPlacementPos;
    engine::Ref<ItemsContainer> chairContainer;
    engine::Template<ItemDraggable> itemPrefab;
    SpawnAreaInfo spawnOriginInfo;
    SpawnAreaInfo spawnTargetInfo;
    engine::Ref<PositionRecorder> curtainsPositionRecorder;
    engine::Ref<engine::Entity> photoFlashObject;
    float flashDuration = 0.2f;
    float delayAfterFlash = 0.5f;

    // The chair's resting position, filled in by OnStart; it means nothing before that.
    engine::Vec3 originalChairPlacementPos{};
    bool isTakingPhoto = false;
    // The latest TakePhoto run; isTakingPhoto ensures the earlier one has ended before this is
    // overwritten.
    engine::RoutineHandle sequence;
};

}  // namespace rozized
