#pragma once

#include "platform/engine.h"

namespace rozized {

/// Copies the default records into the player's files, once for each version of the game. A record that exists is
/// kept, so an update only adds what is new, and a copy that has failed can be tried again.
class DefaultItemsLoader : public engine::Component {
public:
    static constexpr const char* AVATARS_VERSION_KEY = "is_custom_avatars_loaded";
    static constexpr const char* DATA_VERSION_KEY = "data_version_code";
    static constexpr int LAST_OLD_VERSION_CODE = 2999999;

    /// The installation began before version 3, and its data has not been wiped yet.
    static bool IsGameContainsOldDataVersion();
    /// The player's own avatars survive, in the selection bar.
    static void DeleteAllData();

    static void TryCopyAllScenesDefaultData();
    /// False when this version has copied the scene before, or on an error, which is logged.
    static bool TryCopyDefaultData(const std::string& sceneName);
    static void TryCopyAvatarsData();

private:
    void OnStart() override;
};

}  // namespace rozized
