#pragma once

#include "foundation/scenes/scene_names.h"
#include "items/saving/item_records.h"

namespace rozized::SavableItemsHelper {

/// The records of the items that are saved in a location, at any depth, without making anything. `read`, when given,
/// receives the files and folders that the answer comes from.
std::vector<SavableItemData> GetCurrentSavableItemsDataFromScene(SceneNames scene,
                                                                 std::vector<std::string>* read = nullptr);

}  // namespace rozized::SavableItemsHelper
