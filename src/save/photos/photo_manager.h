#pragma once

#include "platform/scene/singleton_behaviour.h"
#include "save/photos/photo_file_info_so.h"

namespace engine {
class Camera;
class Sprite;
}  // namespace engine

namespace rozized {

/// A component that shows a photo.
class IPhotoHolder {
public:
    virtual ~IPhotoHolder() = default;

    virtual std::string GetPhotoName() const = 0;
    virtual void ChangeSprite(engine::Sprite& sprite) = 0;
    virtual void DestroyObject() = 0;
};

class CapturePhotoSettingsSO : public engine::Asset {
public:
    static void Describe(engine::Type<CapturePhotoSettingsSO>& type);

    /// In pixels.
    int Width = 640, Height = 360;
};

/// Takes photos as PNG files in the persistent folder, and shares one sprite a photo among the objects that show it.
/// Until a slot has a file, its photos show the sprite "photos/<FileName>". A file that cannot be written is a warning.
class PhotoManager : public engine::SingletonBehaviour<PhotoManager> {
public:
    static constexpr std::string_view PHOTO_FOLDER = "Photos";
    static constexpr std::string_view FILE_EXTENSION = ".png";

    static void Describe(engine::Type<PhotoManager>& type);

    /// Nothing happens for a photo that has no picture.
    void AddPhotoAndInitializeHolder(IPhotoHolder& holder);
    void RemovePhotoHolder(const std::string& photoName, IPhotoHolder& holder);
    void DestroyItemsWithPhoto(const std::string& photoName);

    void CreatePhotoFile(const engine::Camera& camera, const std::string& photoName, DirectoryName folder) const;
    /// Copies the slot's latest shot, if it has one.
    void CopyPhotoFile(const PhotoFileInfoSO& slot, const std::string& copyPhotoName, bool preloadDictionary);

private:
    struct PhotoHolders {
        engine::Ref<engine::Sprite> sprite;
        /// Those made from files; holders may still show one that has been replaced.
        std::vector<std::shared_ptr<engine::Sprite>> owned;
        std::vector<engine::Ref<IPhotoHolder>> photoHolders;
    };

    PhotoHolders Load(const std::string& photoName) const;
    static void Decode(std::string_view png, PhotoHolders& entry);

    engine::Ref<CapturePhotoSettingsSO> capturePictureSettings;
    /// Every slot of the game unless content lists some.
    std::vector<engine::Ref<PhotoFileInfoSO>> photoFilesInfo;
    std::map<std::string, PhotoHolders> loadedPhotos;

    void OnWire() override;
};

}  // namespace rozized
