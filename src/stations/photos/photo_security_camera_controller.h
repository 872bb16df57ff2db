#pragma once

#include "save/photos/photo_manager.h"

namespace rozized {

class PhotoSecurityCamera : public engine::Component {
public:
    static void Describe(engine::Type<PhotoSecurityCamera>& type);

    const engine::Camera& CaptureCamera() const { return *captureCamera; }
    const PhotoFileInfoSO& PhotoFileInfo() const { return *pictureFileInfo; }

private:
    engine::Ref<engine::Camera> captureCamera;
    engine::Ref<PhotoFileInfoSO> pictureFileInfo;
};

/// Photographs a location as the player leaves it.
class PhotoSecurityCameraController : public engine::SingletonBehaviour<PhotoSecurityCameraController> {
public:
    static void Describe(engine::Type<PhotoSecurityCameraController>& type);

    /// Never throws: no photo is worth stopping a change of scene for.
    void OnSceneExitAction();

private:
    std::vector<engine::Ref<PhotoSecurityCamera>> photoSecurityCameras;
};

}  // namespace rozized
