/*
 * Runs the booth's photo session, from a tap to a finished print. OnStart hooks OnTap to the click
 * handler; OnTap raises isTakingPhoto and starts the TakePhoto routine, which goes through
 * curtain, flash, capture, print and curtain again, waiting between the steps. The flag comes down
 * only at the routine's last line, so sessions cannot overlap. The chair is moved for the capture
 * alone and then put back where OnStart found it.
 */
#include "stations/photos/photo_booth.h"

#include "actions/pictures/click_view_photo.h"
#include "analytics/events/stats.h"
#include "analytics/events/zent_beacon_wrapper.h"
#include "avatar/picker/click_action_animation_selection.h"
#include "foundation/motion/position_recorder.h"
#include "foundation/sound/sound_manager.h"
#include "items/drag/item_draggable.h"
#include "items/model/click_handler.h"
#include "items/model/items_container.h"
#include "platform/render/camera.h"
#include "save/photos/photo_manager.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(PhotoBooth);

void PhotoBooth::Describe(Type<PhotoBooth>& type) {
    type.Field("clickHandler", &PhotoBooth::clickHandler).Wire(Wiring::Nearby).Required();
    type.Field("photoFileInfo", &PhotoBooth::photoFileInfo).Required();
    type.Field("captureCamera", &PhotoBooth::captureCamera).Required();
    type.Field("chairPlacement", &PhotoBooth::chairPlacement).Required();
    type.Field("chairPhotoPlacementPos", &PhotoBooth::chairPhotoPlacementPos).Required();
    type.Field("chairContainer", &PhotoBooth::chairContainer).Required();
    type.Field("itemPrefab", &PhotoBooth::itemPrefab).Required();
    type.Field("spawnOriginInfo", &PhotoBooth::spawnOriginInfo);
    type.Field("spawnTargetInfo", &PhotoBooth::spawnTargetInfo);
    type.Field("curtainsPositionRecorder", &PhotoBooth::curtainsPositionRecorder).Required();
    type.Field("photoFlashObject", &PhotoBooth::photoFlashObject).Required();
    type.Field("flashDuration", &PhotoBooth::flashDuration);
    type.Field("delayAfterFlash", &PhotoBooth::delayAfterFlash);
    type.Method("IsTakingPhoto", &PhotoBooth::IsTakingPhoto);
}

void PhotoBooth::OnStart() {
    clickHandler->OnClick.Add(this, &PhotoBooth::OnTap);
    photoFlashObject->SetActive(false);
    // Read once, before a session can move the chair; each session returns it to this spot.
    originalChairPlacementPos = chairPlacement->Position();
}

void PhotoBooth::OnDestroy() {
    // The handler may already be gone when the booth is destroyed.
    if (clickHandler) clickHandler->OnClick.Remove(this, &PhotoBooth::OnTap);
}

void PhotoBooth::OnTap() {
    // Taps are dropped, not queued, until the curtain is open again.
    if (isTakingPhoto) return;
    isTakingPhoto = true;
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_CameraBeep, GetEntity());
    ZentBeaconWrapper::SendIntervalEvent({SubCategories::INTERACTIONS, Stats::USED_PHOTO_BOOTH});
    sequence = Start(TakePhoto());
}

Routine PhotoBooth::TakePhoto() {
    // Whoever sits inside stays put until the curtain opens again, and so does whatever is put in meanwhile.
    chairContainer->DisableAllItemsInside(ItemDisableType::DisableBoth);
    ClickActionAnimationSelection::TryCloseAnimationSelection();
    // Shared, since the curtain's tween may outlive this routine.
    auto closed = std::make_shared<bool>(false);
    // The callback only sets a flag, and the routine polls it, so the flash waits for the real end
    // of the tween and not for a fixed time.
    curtainsPositionRecorder->AnimateToTarget([closed] { *closed = true; });
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_CurtainClose, GetEntity());
    co_await Until([closed] { return *closed; });

    photoFlashObject->SetActive(true);
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_CameraSnap, GetEntity());
    co_await Seconds(flashDuration);
    photoFlashObject->SetActive(false);

    SoundManager::PlaySoundSpatial(AudioClipName::SFX_PhotoPrint, GetEntity());
    co_await Seconds(delayAfterFlash);

    // The curtain is shut by now, so the jump to the photo spot goes unseen. The capture comes
    // after the frame's end, with the chair already in its new place.
    chairPlacement->SetPosition(chairPhotoPlacementPos->Position());
    co_await EndOfFrame();
    // The name takes the index before UpdateIndex moves it on: a FileName of "booth" at index 3
    // gives "booth3".
    const std::string photoName = fmt::format("{}{}", photoFileInfo->FileName, photoFileInfo->GetCurrentIndex());
    photoFileInfo->UpdateIndex();
    PhotoManager* photos = PhotoManager::Instance();
    if (photos) photos->CreatePhotoFile(*captureCamera, photoName, photoFileInfo->SubDirectoryName);
    chairPlacement->SetPosition(originalChairPlacementPos);
    // The older print of this slot goes, since its file has just been replaced.
    if (photos) photos->DestroyItemsWithPhoto(photoName);

    const Vec2 origin = spawnOriginInfo.GetPos(Position());
    // The print is made after DestroyItemsWithPhoto has run, since it carries the same photo name
    // and would otherwise be open to removal with the older ones.
    ItemDraggable& print =
        ItemDraggable::InstantiateItemAtTargetPos(itemPrefab, origin, spawnTargetInfo.GetPos(Position()));
    if (auto* view = print.GetClickActionOfType<ClickViewPhoto>()) view->SetPicture(photoName);

    chairContainer->EnableAllItemsInside();
    auto opened = std::make_shared<bool>(false);
    curtainsPositionRecorder->AnimateToInitial([opened] { *opened = true; });
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_CurtainOpen, GetEntity());
    co_await Until([opened] { return *opened; });
    isTakingPhoto = false;
}

}  // namespace rozized
