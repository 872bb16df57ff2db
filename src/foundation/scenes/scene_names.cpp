/*
 * Sorts scenes into kinds and gives them area labels. The tests build on each other:
 * BlockRecording names the avatar scenes, IsInterfaceScene adds the main map, and IsAreaScene
 * takes the rest, less two exceptions.
 */
#include "foundation/scenes/scene_names.h"

namespace rozized {

bool IsAreaScene(SceneNames scene) {
    // Works by exclusion, so a scene added to the enum counts as an area unless it is ruled out
    // here.
    return !IsInterfaceScene(scene) && scene != SceneNames::_Start && scene != SceneNames::VideoRecordingSettings;
}

bool IsInterfaceScene(SceneNames scene) { return BlockRecording(scene) || scene == SceneNames::MainMap; }

bool BlockRecording(SceneNames scene) {
    return scene == SceneNames::AvatarSelection || scene == SceneNames::AvatarCustomization;
}

std::string RozizedAreas::GetAreaName(SceneNames scene) {
    using enum SceneNames;
    // With no default label, a compiler that checks switches can point out a scene that has no
    // case.
    switch (scene) {
        case AvatarSelection:
        case AvatarCustomization: return "Avatar";
        case DazarOvovMain:
        case DazarOvovBakery:
        case DazarOvovStaffRoom: return "Dazar Ovov";
        case _Start: return "Start";
        case ZozUdiZivideMain:
        case ZozUdiZivideFreezer:
        case ZozUdiZivideSecurity: return "Zoz Udi Zivide";
        case MainMap: return "Main Map";
        case RudoMainArea:
        case RudoStorageRoom: return "Didi Zazode";
        case HomeAreaMain: return "Home Area 1";
        case ZarazivOzevCafeteria:
        case ZarazivOzevScienceClassroom:
        case ZarazivOzevFirstFloor:
        case ZarazivOzevSecondFloor:
        case ZarazivOzevArtsClass: return "Zaraziv Ozev";
        case RozizedGifts: return "Rozized Gifts";
        case VideoRecordingSettings: return "Video Recording Settings Area";
    }
    // Reached for a number without an enumerator, such as 9, which the enum skips.
    return "InvalidScene";
}

}  // namespace rozized
