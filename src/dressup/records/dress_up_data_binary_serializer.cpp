/*
 * Stores outfit items as bare fields in a fixed order, with no names or version between them.
 * WriteItem and ReadItem must therefore change together, and a change makes older files
 * unreadable. A list is a count followed by its items, while a single item has no count, so
 * ReadList and LoadData cannot read each other's files.
 */
#include "dressup/records/dress_up_data_binary_serializer.h"

#include "dressup/catalogue/preset_avatar.h"
#include "platform/engine.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"
#include "save/store/byte_stream.h"

namespace rozized {
namespace {

void WriteItem(ByteWriter& out, const DressUpItemData& item) {
    out.String(item.ItemID());
    // Stored by number: renumbering the categories would change what existing files mean.
    out.Int32(static_cast<int>(item.GetCategory()));
    // The count tells the reader where the item ends. Two palettes give a 2 and then two runs of
    // id, value and colour index.
    out.Int32(static_cast<int>(item.PalettesData().size()));
    for (const DressUpItemPaletteData& palette : item.PalettesData()) {
        out.String(palette.paletteID);
        out.Float(palette.value);
        out.Int32(palette.colorID);
    }
}

DressUpItemData ReadItem(ByteReader& in) {
    std::string itemID = in.String();
    const auto category = static_cast<Category>(in.Int32());
    std::vector<DressUpItemPaletteData> palettes;
    // A count of zero or less gives an item without palettes.
    for (int left = in.Int32(); left > 0; --left) {
        // The braces matter: they guarantee that the reads run from left to right, in the order
        // written. Arguments in parentheses would have no such guarantee.
        palettes.push_back({in.String(), in.Float(), in.Int32()});
    }
    return {std::move(itemID), category, std::move(palettes)};
}

}  // namespace

std::vector<DressUpItemData> DressUpDataBinarySerializer::LoadDataAll(const std::string& avatarID) {
    const std::string path = "CustomData/Avatars/" + avatarID + "/items";
    std::vector<DressUpItemData> items;
    if (const std::optional<std::string> bytes = engine::Resources::LoadText(path)) {
        items = ReadList(*bytes);
    } else if (const PresetAvatar* preset = engine::Assets::Find<PresetAvatar>(avatarID)) {
        items = preset->Records();
    } else {
        engine::LogWarning("Binary file not found. " + path);
    }
    return items;
}

std::vector<DressUpItemData> DressUpDataBinarySerializer::ReadList(std::string_view bytes) {
    ByteReader in(bytes);
    std::vector<DressUpItemData> items;
    for (int left = in.Int32(); left > 0; --left) items.push_back(ReadItem(in));
    return items;
}

// The folder is used as given here, whereas the overload for a single item puts its folder below
// the persistent data path.
void DressUpDataBinarySerializer::SaveData(const std::vector<DressUpItemData>& items, const std::string& filePath) {
    ByteWriter out;
    out.Int32(static_cast<int>(items.size()));
    for (const DressUpItemData& item : items) WriteItem(out, item);
    engine::files::WriteAtomically(filePath + "/items.bytes", out.bytes);
}

void DressUpDataBinarySerializer::SaveData(const DressUpItemData& itemData, const std::string& filePath,
                                           const std::string& fileName) {
    ByteWriter out;
    WriteItem(out, itemData);
    engine::files::WriteAtomically(engine::Application::PersistentDataPath() + "/" + filePath + "/" + fileName,
                                   out.bytes);
}

std::optional<DressUpItemData> DressUpDataBinarySerializer::LoadData(const std::string& filePath) {
    const std::optional<std::string> bytes = engine::files::Read(filePath);
    // A missing file gives nullopt, but one that ends early throws from ReadItem, so a caller has
    // two failures to handle.
    if (!bytes) {
        engine::LogWarning("Save file not found.");
        return std::nullopt;
    }
    ByteReader in(*bytes);
    return ReadItem(in);
}

}  // namespace rozized
