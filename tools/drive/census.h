#pragma once

#include "expectations.h"

// The census of a location says where each of its loose items and avatars is.
namespace rozized::drive {

/// The census "saved" is kept by every save of a location, and the file "saved.scene" beside it names the location;
/// "saved-<scene>" is the last of each location.

/// Notes it in the data folder, where it outlasts a restart. Throws ScriptError for an item that is off the map, in
/// two places, or has the id of another.
void TakeCensus(const std::string& name);
/// Whether the same items are in the same containers as when that census was taken. Throws as TakeCensus does.
Verdict MatchesCensus(const std::string& name);

}  // namespace rozized::drive
