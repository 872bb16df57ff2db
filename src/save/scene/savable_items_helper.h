#pragma once

#include "save/items/item_records.h"
#include "shell/scenes/scene_names.h"

namespace rozized::SavableItemsHelper {

/// The records of the items that are saved in a location, at any depth, without making anything.
std::vector<SavableItemData> GetCurrentSavableItemsDataFromScene(SceneNames scene);

}  // namespace rozized::SavableItemsHelper
