/*
 * Prints a copy of a stored photo as a new item when the button is tapped. The copy gets a file
 * name made of the slot's name and current index, then the item is made and told to show that
 * file. A tracker listens to the event raised at the end.
 */
#include "actions/pictures/click_print_photo_copy.h"

#include "actions/pictures/click_view_photo.h"
#include "analytics/trackers/location_tracker.h"
#include "foundation/sound/sound_manager.h"
#include "items/drag/item_draggable.h"

namespace rozized {

using namespace engine;

ENGINE_REGISTER(ClickPrintPhotoCopy);

void ClickPrintPhotoCopy::Describe(Type<ClickPrintPhotoCopy>& type) {
    type.Field("printPhotoFileInfo", &ClickPrintPhotoCopy::printPhotoFileInfo).Required();
    type.Field("printerEffects", &ClickPrintPhotoCopy::printerEffects).Wire(Wiring::Nearby);
    type.Field("itemPrefab", &ClickPrintPhotoCopy::itemPrefab).Required();
    type.Field("spawnOriginInfo", &ClickPrintPhotoCopy::spawnOriginInfo);
    type.Field("spawnTargetInfo", &ClickPrintPhotoCopy::spawnTargetInfo);
}

void ClickPrintPhotoCopy::ExecuteClickAction() {
    // Built before UpdateIndex moves the index on: with the name "cam" and index 2 this print is
    // "cam2", and the next one uses the index that UpdateIndex leaves.
    const std::string copyName =
        fmt::format("{}{}", printPhotoFileInfo->FileName, printPhotoFileInfo->GetCurrentIndex());
    printPhotoFileInfo->UpdateIndex();
    // This has to come before the new print takes the name below, or the new print would count
    // among the items that show it.
    PhotoManager::Instance()->DestroyItemsWithPhoto(copyName);
    PhotoManager::Instance()->CopyPhotoFile(*printPhotoFileInfo, copyName, true);

    const Vec2 origin = spawnOriginInfo.GetPos(Position());
    SoundManager::PlaySoundSpatial(AudioClipName::SFX_PrinterPrint, Vec3(origin, 0));
    if (printerEffects) printerEffects->AnimatePrinter();
    ItemDraggable& print =
        ItemDraggable::InstantiateItemAtTargetPos(itemPrefab, origin, spawnTargetInfo.GetPos(Position()));
    // The file must exist by now, because SetPicture registers the view for it at once. A prefab
    // without such a view is still printed, but gets no picture.
    if (auto* view = print.GetClickActionOfType<ClickViewPhoto>()) view->SetPicture(copyName);
    OnPhotoPrintFinish.Raise();
}

/// The photo printed in the security room.
class AnalyticsPrintedSecurityPhoto : public TrackerFromStart<ClickPrintPhotoCopy> {
    void Subscribe() override {
        Listen(watched->OnPhotoPrintFinish, InteractionOnce(Stats::PRINTED_PHOTO_IN_SECURITY_ROOM));
    }
};

ENGINE_REGISTER(AnalyticsPrintedSecurityPhoto);

}  // namespace rozized
