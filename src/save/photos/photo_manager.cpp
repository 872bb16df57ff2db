/*
 * Writes camera shots and copies of them as PNG files, and keeps a map from photo name to sprite
 * and holders, so that the holders of one name share a picture. Adding a holder looks in the map
 * first, then in the slot's file, then among the built-in sprites. An entry leaves the map when
 * its last holder is removed or when the items with that photo are destroyed.
 */
#include "save/photos/photo_manager.h"

#include "platform/render/camera.h"
#include "platform/render/render_target.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"

namespace rozized {
namespace {

// The photo "a" in DirectoryName::Other becomes Photos/Other/a.png under the persistent path; with
// None it is Photos/a.png.
std::string FilePath(const std::string& photoName, DirectoryName folder) {
    return fmt::format("{}/{}/{}{}{}", engine::Application::PersistentDataPath(), PhotoManager::PHOTO_FOLDER,
                       folder == DirectoryName::None ? "" : engine::EnumName(folder) + "/", photoName,
                       PhotoManager::FILE_EXTENSION);
}

/// Photo names come back from saved records, so they are not trusted to stay in their folder.
bool IsPlainName(const std::string& photoName) { return !engine::Contains(photoName, "/"); }

/// Put on the disk, file and folder, before the record that names it can go in: a power cut never leaves a record
/// whose photo is missing or empty.
template <class MakeBytes>
void WritePhoto(const std::string& photoName, DirectoryName folder, MakeBytes makeBytes) {
    // makeBytes runs inside the try, so a render or an encoding that throws ends in the same
    // warning as a failed write.
    try {
        if (IsPlainName(photoName)) {
            engine::files::WriteAtomically(FilePath(photoName, folder), makeBytes(), engine::files::Flush::ToDisk);
        }
    } catch (const std::exception& error) {
        engine::LogWarning(fmt::format("The photo '{}' was not stored: {}", photoName, error.what()));
    }
}

}  // namespace

ENGINE_REGISTER(CapturePhotoSettingsSO);
ENGINE_REGISTER(PhotoManager);

void CapturePhotoSettingsSO::Describe(engine::Type<CapturePhotoSettingsSO>& type) {
    type.Field("Width", &CapturePhotoSettingsSO::Width);
    type.Field("Height", &CapturePhotoSettingsSO::Height);
}

void PhotoManager::Describe(engine::Type<PhotoManager>& type) {
    type.Field("capturePictureSettings", &PhotoManager::capturePictureSettings).Required();
    type.Field("photoFilesInfo", &PhotoManager::photoFilesInfo);
    type.ExecutionOrder(-100);
}

void PhotoManager::OnWire() {
    if (!photoFilesInfo.empty()) return;
    for (PhotoFileInfoSO* slot : engine::Assets::All<PhotoFileInfoSO>("data/photos")) photoFilesInfo.emplace_back(slot);
}

void PhotoManager::Decode(std::string_view png, PhotoHolders& entry) {
    if (auto texture = engine::Texture::FromPng(png)) {
        entry.sprite = entry.owned.emplace_back(engine::Sprite::Create(std::move(texture), {0.5f, 0})).get();
    }
}

PhotoManager::PhotoHolders PhotoManager::Load(const std::string& photoName) const {
    // A slot matches when its FileName occurs anywhere in the photo name, which is how numbered
    // copies find it. The search runs from the back: with the slots "Cat" and then "CatBed", the
    // photo "CatBed2" contains both names and takes the later one.
    const auto slot = std::find_if(photoFilesInfo.rbegin(), photoFilesInfo.rend(),
                                   [&](const auto& info) { return engine::Contains(photoName, info->FileName); });
    PhotoHolders entry;
    if (slot == photoFilesInfo.rend() || !IsPlainName(photoName)) return entry;
    const std::string path = FilePath(photoName, (*slot)->SubDirectoryName);
    if (const auto png = engine::files::Read(path)) {
        Decode(*png, entry);
        if (!entry.sprite)
            engine::LogWarning(
                fmt::format("The photo {} cannot be read, and the picture it started with is shown", path));
    }
    if (!entry.sprite) entry.sprite = engine::Assets::Find<engine::Sprite>("photos/" + (*slot)->FileName);
    return entry;
}

void PhotoManager::AddPhotoAndInitializeHolder(IPhotoHolder& holder) {
    const std::string photoName = holder.GetPhotoName();
    PhotoHolders& entry = loadedPhotos[photoName];
    // Besides a new entry, this catches one left without a sprite by a preloaded copy that could
    // not be decoded; Load then tries the file and the built-in sprite.
    if (!entry.sprite) entry = Load(photoName);
    if (!entry.sprite) {
        loadedPhotos.erase(photoName);
        return;
    }
    entry.photoHolders.emplace_back(&holder);
    holder.ChangeSprite(*entry.sprite);
}

void PhotoManager::RemovePhotoHolder(const std::string& photoName, IPhotoHolder& holder) {
    const auto entry = loadedPhotos.find(photoName);
    // A holder that was destroyed with its photo must not take the next photo of that name away.
    if (entry == loadedPhotos.end() || std::erase(entry->second.photoHolders, &holder) == 0) return;
    if (entry->second.photoHolders.empty()) loadedPhotos.erase(entry);
}

void PhotoManager::DestroyItemsWithPhoto(const std::string& photoName) {
    // Taken out of the map first: DestroyObject may lead back to RemovePhotoHolder, which then
    // finds no entry and leaves the list being walked alone. The extracted node also keeps the
    // owned sprites until the loop is done.
    const auto entry = loadedPhotos.extract(photoName);
    if (!entry) return;
    for (IPhotoHolder* holder : entry.mapped().photoHolders) {
        if (holder) holder->DestroyObject();
    }
}

void PhotoManager::CreatePhotoFile(const engine::Camera& camera, const std::string& photoName,
                                   DirectoryName folder) const {
    WritePhoto(photoName, folder, [&] {
        const engine::RenderTarget target({capturePictureSettings->Width, capturePictureSettings->Height});
        camera.Render(&target);
        return target.ReadPixels()->ToPng(engine::Texture::Channels::Rgb);
    });
}

void PhotoManager::CopyPhotoFile(const PhotoFileInfoSO& slot, const std::string& copyPhotoName,
                                 bool preloadDictionary) {
    const std::optional<std::string> png = engine::files::Read(FilePath(slot.FileName, slot.SubDirectoryName));
    if (!png) return;
    WritePhoto(copyPhotoName, slot.SubDirectoryName, [&] { return *png; });
    // Decoded from the bytes in memory, so the first holder needs no disk read. If the name is
    // already loaded, its present holders keep their old sprite, which stays in `owned`, and later
    // ones get the new one.
    if (preloadDictionary) Decode(*png, loadedPhotos[copyPhotoName]);
}

}  // namespace rozized
