#pragma once

#include "dressup/catalogue/dress_up_item_data.h"

namespace rozized {

/// The compact file form of outfits (docs/wardrobe.md). Reading throws std::runtime_error for data that ends early.
class DressUpDataBinarySerializer {
public:
    /// The outfit that a preset avatar ships with: its outfit file, or else that of its PresetAvatar. Empty, with a
    /// warning, when it has neither.
    static std::vector<DressUpItemData> LoadDataAll(const std::string& avatarID);
    static std::vector<DressUpItemData> ReadList(std::string_view bytes);
    /// Writes "items.bytes" into the folder.
    static void SaveData(const std::vector<DressUpItemData>& items, const std::string& filePath);

    /// `filePath` is a folder below the persistent data folder.
    static void SaveData(const DressUpItemData& itemData, const std::string& filePath, const std::string& fileName);
    /// `filePath` is the whole path.
    static std::optional<DressUpItemData> LoadData(const std::string& filePath);
};

}  // namespace rozized
