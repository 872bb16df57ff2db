#pragma once

#include <string>
#include <string_view>

namespace rozized {

/// Each is the name of a scene file. Saved data holds the numbers.
enum class SceneNames {
    AvatarSelection,
    AvatarCustomization,
    DazarOvovMain,
    DazarOvovBakery,
    DazarOvovStaffRoom,
    _Start,  // NOLINT(bugprone-reserved-identifier): scene files and saved data use this name.
    ZozUdiZivideMain,
    ZozUdiZivideFreezer,
    ZozUdiZivideSecurity,
    MainMap = 10,
    RudoMainArea,
    RudoStorageRoom,
    HomeAreaMain,
    ZarazivOzevCafeteria,
    ZarazivOzevScienceClassroom,
    ZarazivOzevFirstFloor,
    ZarazivOzevSecondFloor,
    ZarazivOzevArtsClass,
    RozizedGifts,
    VideoRecordingSettings,
};

/// A location with items in it.
bool IsAreaScene(SceneNames scene);
bool IsInterfaceScene(SceneNames scene);
/// The scene cannot be entered during a recording.
bool BlockRecording(SceneNames scene);

class RozizedAreas {
public:
    /// Analytics labels and saved keys are made of these, so they must not change.
    static std::string GetAreaName(SceneNames scene);
};

}  // namespace rozized
