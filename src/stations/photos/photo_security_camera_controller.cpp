/*
 * Pairs each security camera with a photo slot and, on leaving the scene, has PhotoManager write
 * one picture per camera.
 */
#include "stations/photos/photo_security_camera_controller.h"

#include "platform/render/camera.h"

namespace rozized {

ENGINE_REGISTER(PhotoSecurityCamera);
ENGINE_REGISTER(PhotoSecurityCameraController);

void PhotoSecurityCamera::Describe(engine::Type<PhotoSecurityCamera>& type) {
    type.Field("captureCamera", &PhotoSecurityCamera::captureCamera).Required().Wire(engine::Wiring::Children);
    type.Field("pictureFileInfo", &PhotoSecurityCamera::pictureFileInfo).Required();
}

void PhotoSecurityCameraController::Describe(engine::Type<PhotoSecurityCameraController>& type) {
    type.Field("photoSecurityCameras", &PhotoSecurityCameraController::photoSecurityCameras)
        .Wire(engine::Wiring::Children);
}

void PhotoSecurityCameraController::OnSceneExitAction() {
    for (const PhotoSecurityCamera* camera : photoSecurityCameras) {
        if (!camera) continue;
        // Each camera has its own guard, so a failed capture does not cost the remaining cameras
        // their pictures.
        engine::Guard(camera, [&] {
            const PhotoFileInfoSO& slot = camera->PhotoFileInfo();
            // No index is added to the name, so every exit writes to the same slot.
            PhotoManager::Instance()->CreatePhotoFile(camera->CaptureCamera(), slot.FileName, slot.SubDirectoryName);
        });
    }
}

}  // namespace rozized
