#include "platform/storage/files.h"
#include "save/store/byte_stream.h"
#include "save/store/data_manager.h"
#include "services/storage/saved_data.h"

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

/// The batch that records go into, while one is open.
[[clang::no_destroy]] std::optional<files::Batch> openBatch;
/// Whether the open batch takes in the saved values that wait for records.
bool takesSavedValues = false;

/// The changes so far, and for each file and folder the number of the last change to it or inside it.
std::uint64_t changes = 0;
std::uint64_t wholesaleChanges = 0;
[[clang::no_destroy]] std::unordered_map<std::string, std::uint64_t> lastChanges;

void NoteChange(std::string path) {
    ++changes;
    while (!path.empty()) {
        lastChanges[path] = changes;
        const std::size_t slash = path.rfind('/');
        path.resize(slash == path.npos ? 0 : slash);
    }
}

/// The records that are there and could not be read when they were last asked for: none is written over.
[[clang::no_destroy]] std::unordered_set<std::string> unreadable;

/// A record file, rather than a folder of them.
bool IsRecordFile(std::string_view path) { return path.ends_with(DataManagerBase::DATA_EXTENSION); }

std::string JournalPath() { return engine::Application::PersistentDataPath() + "/records.journal"; }

/// A save whose files could not all be put in is finished before any record is read or written again.
bool saveLeftUnfinished = false;

/// Before a read: what the reader finds is one save or the other, never a part of each.
void FinishLeftSave() {
    if (!saveLeftUnfinished) return;
    try {
        DataManagerBase::FinishLastSave();
    } catch (const files::Error&) {
        // The save's failure has been logged, and its next attempt fails again with its cause.
    }
}

// The records' readers come after this, so that none of them can meet a half-finished save.
const engine::PhaseHook finishAtStart(
    engine::Phase::BeforeSplash, [] { DataManagerBase::FinishInterruptedSave(); }, -1000);

}  // namespace

DataManagerBase::Batch::Batch() : isOutermost(!openBatch) {
    if (!isOutermost) return;
    FinishLeftSave();
    openBatch.emplace(JournalPath());
}

DataManagerBase::Batch::~Batch() {
    if (!isOutermost) return;
    openBatch.reset();
    takesSavedValues = false;
}

void DataManagerBase::Batch::Commit() {
    if (!isOutermost || !openBatch) return;
    const auto values = std::exchange(takesSavedValues, false) ? SavedData::FileWithWaitingValues() : std::nullopt;
    if (values) openBatch->Write(values->first, values->second);
    files::Batch batch = std::move(*openBatch);
    openBatch.reset();
    try {
        batch.Commit();
    } catch (const files::Error&) {
        saveLeftUnfinished = files::IsFile(JournalPath());
        // Once a journal that holds them is on the disk, the values are in with the records; one left by an earlier
        // save that could not be finished does not hold them.
        if (values && saveLeftUnfinished && engine::Contains(files::Read(JournalPath()).value_or(""), values->second)) {
            SavedData::WaitingValuesWentIn();
        }
        throw;
    }
    if (values) SavedData::WaitingValuesWentIn();
}

void DataManagerBase::Batch::TakeInSavedValues() {
    if (openBatch) takesSavedValues = true;
}

namespace {

/// A change made outside a batch goes in as a batch of its own, so that it reaches the disk as a save does, and no
/// start writes the last save's files over it.
void Alone(const std::function<void(files::Batch&)>& change) {
    DataManagerBase::Batch batch;
    change(*openBatch);
    batch.Commit();
}

}  // namespace

void DataManagerBase::Batch::WriteFile(const std::string& path, std::string bytes) {
    NoteChange(path);
    if (openBatch) return openBatch->Write(path, std::move(bytes));
    Alone([&](files::Batch& alone) { alone.Write(path, std::move(bytes)); });
}

void DataManagerBase::Batch::RemoveFile(const std::string& path) {
    NoteChange(path);
    if (openBatch) return openBatch->Remove(path);
    Alone([&](files::Batch& alone) { alone.Remove(path); });
}

void DataManagerBase::FinishInterruptedSave() {
    // The files may have been changed while the game was not running.
    NoteOutsideChange();
    saveLeftUnfinished = false;
    try {
        if (files::FinishBatch(JournalPath())) engine::LogInfo("The save that was interrupted has been completed");
        files::RemoveLeftovers(RootPath(""));
    } catch (const files::Error& error) {
        saveLeftUnfinished = true;
        engine::LogWarning(error.what());
    }
}

// Before a change outside a batch, too: the last save's journal goes first, so that no start writes its files over
// the change.
void DataManagerBase::FinishLastSave() {
    if (files::FinishBatch(JournalPath()) && saveLeftUnfinished) NoteOutsideChange();
    saveLeftUnfinished = false;
}

DataManagerBase::Mark DataManagerBase::Now() { return {changes, wholesaleChanges, openBatch.has_value()}; }

bool DataManagerBase::UnchangedSince(const Mark& mark, std::span<const std::string> paths) {
    if (mark.inBatch || mark.wholesaleChanges != wholesaleChanges) return false;
    return std::ranges::none_of(paths, [&](const std::string& path) {
        const auto changed = lastChanges.find(path);
        return changed != lastChanges.end() && changed->second > mark.changes;
    });
}

void DataManagerBase::NoteOutsideChange() {
    ++wholesaleChanges;
    lastChanges.clear();
}

void DataManagerBase::DeleteAllData(std::string_view rootFolderName) { Delete(RootPath(rootFolderName)); }

std::string DataManagerBase::FolderPath(std::string_view type, std::string_view subfolder, std::string_view root) {
    const std::string rootPath = RootPath(root);
    if (rootPath.empty() || !files::StaysInside(subfolder)) {
        RefuseAddress(fmt::format("{}/{}/{}", root, subfolder, type));
        return {};
    }
    return subfolder.empty() ? fmt::format("{}/{}", rootPath, type)
                             : fmt::format("{}/{}/{}", rootPath, subfolder, type);
}

std::string DataManagerBase::FilePath(std::string_view type, std::string_view fileName, std::string_view subfolder,
                                      std::string_view root) {
    const std::string folder = FolderPath(type, subfolder, root);
    if (folder.empty()) return {};
    if (fileName.size() > MOST_NAME_LENGTH) {
        engine::LogWarning(fmt::format("A record's name is longer than {} bytes, and it is refused: {}/{:.100}...",
                                       MOST_NAME_LENGTH, folder, fileName));
        return {};
    }
    if (fileName.find_first_of(std::string_view("/\0", 2)) != fileName.npos || fileName == "..") {
        RefuseAddress(fmt::format("{}/{}", folder, fileName));
        return {};
    }
    return fmt::format("{}/{}{}", folder, fileName, DATA_EXTENSION);
}

void DataManagerBase::Write(const std::string& path, const std::string& json, bool useEnvelope) {
    if (path.empty()) throw files::Error("Cannot write a record whose address leaves the data folder");
    // Its read has been logged as an error; what it holds is not known, so nothing may replace it.
    if (unreadable.contains(path)) {
        return engine::LogWarning(fmt::format("The record is not written over while it cannot be read: {}", path));
    }
    std::string bytes = useEnvelope && !isEditorMode ? Wrap(json) : json;
    if (openBatch) {
        NoteChange(path);
        return openBatch->Write(path, std::move(bytes));
    }
    // One save of a location asks for a held item's record several times, and reading is far cheaper than replacing.
    FinishLeftSave();
    if (files::Read(path) == bytes) return;
    NoteChange(path);
    Alone([&](files::Batch& alone) { alone.Write(path, std::move(bytes)); });
}

std::optional<std::string> DataManagerBase::Read(const std::string& path, bool useEnvelope) {
    const std::optional<std::string>* gathered = openBatch ? openBatch->Find(path) : nullptr;
    if (!gathered) FinishLeftSave();
    std::error_code error;
    std::optional<std::string> bytes = gathered ? *gathered : files::Read(path, error, MOST_RECORD_SIZE);
    if (error == std::errc::file_too_large) {
        SetAside(path, fmt::format("it is larger than {} bytes", MOST_RECORD_SIZE));
        return std::nullopt;
    }
    if (error) {
        unreadable.insert(path);
        engine::LogError(fmt::format("Cannot read the record {}: {}; it is kept as it is, and so is what lists it",
                                     path, error.message()));
        return std::nullopt;
    }
    unreadable.erase(path);
    if (!bytes) return std::nullopt;
    if (bytes->empty()) {
        SetAside(path, "it is empty");
        return std::nullopt;
    }
    if (!useEnvelope || isEditorMode) return bytes;
    try {
        return Unwrap(*bytes);
    } catch (const std::runtime_error& error) {
        SetAside(path, error.what());
        return std::nullopt;
    }
}

namespace {

/// The first free name for a damaged record, and whether one of those taken already holds these bytes.
std::pair<std::string, bool> AsideName(const std::string& path, const std::optional<std::string>& bytes = {}) {
    std::string aside = path + ".damaged";
    bool kept = false;
    for (int copy = 2; files::IsFile(aside) || files::IsFolder(aside); ++copy) {
        kept = kept || (bytes && files::Read(aside) == bytes);
        aside = fmt::format("{}.damaged-{}", path, copy);
    }
    return {aside, kept};
}

}  // namespace

void DataManagerBase::KeepDamagedCopy(const std::string& path, std::string_view cause) {
    const std::optional<std::string> bytes =
        path.empty() || (openBatch && openBatch->Find(path)) ? std::nullopt : files::Read(path);
    if (!bytes) return WarnDamaged(fmt::format("{} ({})", path, cause));
    const auto [aside, kept] = AsideName(path, bytes);
    try {
        if (!kept) files::WriteAtomically(aside, *bytes);
        const std::string where = kept ? "was kept before" : "is kept as " + aside.substr(aside.rfind('/') + 1);
        engine::LogWarning(fmt::format("The record is damaged ({}), and a copy of it {}: {}", cause, where, path));
    } catch (const files::Error& error) {
        engine::LogWarning(fmt::format("The record is damaged ({}) and no copy can be kept: {}", cause, error.what()));
    }
}

void DataManagerBase::SetAside(const std::string& path, std::string_view cause) {
    if (openBatch && openBatch->Find(path)) return WarnDamaged(fmt::format("{} ({})", path, cause));
    NoteChange(path);
    const std::string aside = AsideName(path).first;
    try {
        FinishLastSave();
        files::Rename(path, aside);
        engine::LogWarning(fmt::format("The record is damaged ({}) and is set aside as {}: {}", cause,
                                       aside.substr(aside.rfind('/') + 1), path));
    } catch (const files::Error& error) {
        engine::LogWarning(fmt::format("The record is damaged ({}) and cannot be set aside: {}", cause, error.what()));
    }
}

std::string DataManagerBase::TakeIds(engine::Node& node, const std::string& path) {
    std::vector<std::string> ids;
    for (const engine::Node::Member& member : node.Members()) {
        if (member.key == "id") ids.push_back(member.value.IsString() ? member.value.Text() : "");
    }
    node.Remove("id");
    if (ids.size() > 1) return fmt::format("its id is given {} times", ids.size());
    if (ids.empty() || ids.front() != files::Stem(path)) return "its id is not the name of its file";
    return {};
}

void DataManagerBase::Mend(const std::string& path, std::string_view cause, const std::string& json, bool useEnvelope) {
    KeepDamagedCopy(path, cause);
    try {
        Write(path, json, useEnvelope);
    } catch (const files::Error& error) {
        // The next save of its object writes it.
        engine::LogWarning(error.what());
    }
}

bool DataManagerBase::HasUnreadable() { return !unreadable.empty(); }

bool DataManagerBase::IsUnreadable(const std::string& path) { return unreadable.contains(path); }

bool DataManagerBase::Exists(const std::string& path) {
    const std::optional<std::string>* gathered = openBatch ? openBatch->Find(path) : nullptr;
    if (!gathered) FinishLeftSave();
    return gathered ? gathered->has_value() : files::IsFile(path);
}

void DataManagerBase::Delete(const std::string& path) {
    if (path.empty()) return;
    if (IsRecordFile(path)) {
        NoteChange(path);
    } else {
        NoteOutsideChange();
    }
    if (openBatch) return openBatch->Remove(path);
    Alone([&](files::Batch& alone) { alone.Remove(path); });
}

std::vector<std::string> DataManagerBase::ListRecords(const std::string& folder) {
    FinishLeftSave();
    std::vector<std::string> paths = files::ListFiles(folder, DATA_EXTENSION);
    for (std::string& path : paths) path = folder + "/" + path;
    return paths;
}

void DataManagerBase::RefuseAddress(std::string_view address) {
    engine::LogWarning(fmt::format("A record's name would leave its folder, and it is refused: {}", address));
}

void DataManagerBase::WarnDamaged(std::string_view origin) {
    engine::LogWarning(fmt::format("The record is damaged and is passed over: {}", origin));
}

}  // namespace rozized
