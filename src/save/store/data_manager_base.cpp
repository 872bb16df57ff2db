#include "platform/storage/files.h"
#include "save/store/byte_stream.h"
#include "save/store/data_manager.h"

namespace rozized {
namespace {

namespace files = engine::files;

// The envelope is an MS-NRBF stream whose root object is one string.
constexpr std::uint8_t kHeaderRecord = 0;
constexpr std::uint8_t kStringRecord = 6;
constexpr std::uint8_t kEndRecord = 11;
constexpr std::int32_t kRootId = 1;

std::string Wrap(std::string_view text) {
    ByteWriter out;
    out.Byte(kHeaderRecord);
    out.Int32(kRootId);
    out.Int32(-1);  // header id
    out.Int32(1);   // major version
    out.Int32(0);   // minor version
    out.Byte(kStringRecord);
    out.Int32(kRootId);
    out.String(text);
    out.Byte(kEndRecord);
    return std::move(out.bytes);
}

std::string Unwrap(std::string_view bytes) {
    const auto expect = [](bool holds) {
        if (!holds) throw std::runtime_error("The envelope is malformed");
    };
    ByteReader in(bytes);
    expect(in.Byte() == kHeaderRecord);
    const std::int32_t rootId = in.Int32();
    in.Int32();
    expect(in.Int32() == 1 && in.Int32() == 0);
    expect(in.Byte() == kStringRecord && in.Int32() == rootId);
    std::string text = in.String();
    expect(in.Byte() == kEndRecord);
    return text;
}

std::string RootPath(std::string_view root) {
    if (!files::StaysInside(root)) return {};
    return fmt::format("{}/{}", engine::Application::PersistentDataPath(),
                       root.empty() ? DataManagerBase::ROOT_DATA_FOLDER_NAME : root);
}

}  // namespace

void DataManagerBase::DeleteAllData(std::string_view rootFolderName) { Delete(RootPath(rootFolderName)); }

std::string DataManagerBase::FolderPath(std::string_view type, std::string_view subfolder, std::string_view root) {
    const std::string rootPath = RootPath(root);
    if (rootPath.empty() || !files::StaysInside(subfolder)) return {};
    return subfolder.empty() ? fmt::format("{}/{}", rootPath, type)
                             : fmt::format("{}/{}/{}", rootPath, subfolder, type);
}

std::string DataManagerBase::FilePath(std::string_view type, std::string_view fileName, std::string_view subfolder,
                                      std::string_view root) {
    const std::string folder = FolderPath(type, subfolder, root);
    if (folder.empty() || fileName.find_first_of(std::string_view("/\0", 2)) != fileName.npos) return {};
    return fmt::format("{}/{}{}", folder, fileName, DATA_EXTENSION);
}

void DataManagerBase::Write(const std::string& path, const std::string& json, bool useEnvelope) {
    if (path.empty()) throw files::Error("Cannot write a record whose address leaves the data folder");
    const std::string bytes = useEnvelope && !isEditorMode ? Wrap(json) : json;
    // One save of a location asks for a held item's record several times, and reading is far cheaper than replacing.
    if (files::Read(path) != bytes) files::WriteAtomically(path, bytes);
}

std::string DataManagerBase::Read(const std::string& path, bool useEnvelope) {
    std::string bytes = files::Read(path).value_or("");
    if (bytes.empty() || !useEnvelope || isEditorMode) return bytes;
    try {
        return Unwrap(bytes);
    } catch (const std::runtime_error&) {
        WarnDamaged(path);
        return {};
    }
}

void DataManagerBase::Delete(const std::string& path) {
    if (!path.empty()) files::Remove(path);
}

std::vector<std::string> DataManagerBase::ListRecords(const std::string& folder) {
    std::vector<std::string> paths = files::ListFiles(folder, DATA_EXTENSION);
    for (std::string& path : paths) path = folder + "/" + path;
    return paths;
}

void DataManagerBase::WarnDamaged(std::string_view origin) {
    engine::LogWarning(fmt::format("The record is damaged and is passed over: {}", origin));
}

}  // namespace rozized
