#pragma once

#include "platform/core/answered.h"
#include "platform/engine.h"
#include "platform/storage/files.h"

namespace rozized {

/// A record whose `id` is the name of its file. The store answers for it: a text that names another id, or names one
/// twice, is damage that costs nothing, since the file's name says which it is.
template <class T>
concept NamedByItsFile = T::ID_IS_FILE_NAME;

/// The record files: <persistent folder>/<root>/<subfolder>/<record type>/<file name>.data, where an empty root
/// stands for "Data". A record is any described struct. Names come from saved files too, so an address that would
/// leave its folder is refused: a load finds nothing, a save throws and a deletion does nothing.
class DataManagerBase {
public:
    static constexpr const char* ROOT_DATA_FOLDER_NAME = "Data";
    static constexpr const char* DATA_EXTENSION = ".data";
    /// What the game writes is kilobytes: a larger file is damage.
    static constexpr std::size_t MOST_RECORD_SIZE = 4 << 20;
    /// A longer name leaves too little room for what the store adds to it, or more than a file's name may hold.
    static constexpr std::size_t MOST_NAME_LENGTH = 200;

    /// Records are plain JSON, without their envelope.
    static inline bool isEditorMode = false;

    /// Gathers the records written and deleted while it is open, and puts them on disk together at Commit: after a
    /// kill or a failed write, the next start finds either all of them or all that were there before. Records read
    /// meanwhile are the gathered ones; folder listings are not. One opened inside another joins it.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

        /// Throws engine::files::Error, and then nothing is changed. Left to the outermost batch.
        void Commit();
        /// A file other than a record that must go in with them.
        static void WriteFile(const std::string& path, std::string bytes);
        /// The saved values that wait for records (SavedData::WithRecords) go in with this batch, as they are when
        /// it is committed. For a save that writes the records of what those values tell of.
        static void TakeInSavedValues();
        /// The same for a removal.
        static void RemoveFile(const std::string& path);

    private:
        bool isOutermost;
    };
    /// Completes the save that a kill interrupted, or throws away its files. Once, at start-up.
    static void FinishInterruptedSave();
    /// Returns once the last save is wholly in and on the disk, and its journal gone, for code that copies the
    /// record files. Throws engine::files::Error when it cannot be finished.
    static void FinishLastSave();

    /// A moment in the life of the record files, for those who keep what they read from them.
    struct Mark {
        std::uint64_t changes = 0;
        std::uint64_t wholesaleChanges = 0;
        /// Records read while a batch is open are those it gathered, which may never reach the disk.
        bool inBatch = false;
    };
    static Mark Now();
    /// Whether none of the files, nor anything inside the folders, that `paths` name has been written, removed or
    /// set aside since `mark`. Removing a whole folder, starting the game and NoteOutsideChange count for every path.
    static bool UnchangedSince(const Mark& mark, std::span<const std::string> paths);
    /// For code that changes the record files without this class.
    static void NoteOutsideChange();

    /// Throws when the file cannot be written; the earlier record is then still there. One that could not be read is
    /// left as it is, with a warning.
    template <class T>
    static void SaveData(std::string_view fileName, const T& record, std::string_view subfolder = "",
                         bool useBinaryFormatter = true, std::string_view customRootName = "") {
        Write(FilePath(engine::TypeOf<T>().name, fileName, subfolder, customRootName), engine::ToJson(record),
              useBinaryFormatter);
    }

    /// A damaged file counts as a missing one: it is logged and set aside under a name of its own. One that is there
    /// and cannot be read is logged as an error, and CannotRead tells it from a missing one.
    template <class T>
    static std::optional<T> LoadData(std::string_view fileName, std::string_view subfolder = "",
                                     std::string_view customRootName = "") {
        return LoadDataFromPath<T>(FilePath(engine::TypeOf<T>().name, fileName, subfolder, customRootName));
    }
    template <class T>
    static std::optional<T> LoadDataFromPath(const std::string& dataPath, bool useBinaryFormatter = true) {
        const std::optional<std::string> text = Read(dataPath, useBinaryFormatter);
        if (!text) return std::nullopt;
        std::string error;
        std::optional<T> record;
        if constexpr (NamedByItsFile<T>) {
            std::optional<engine::Node> node = engine::Node::ParseJson(*text, &error);
            const std::string misnamed = node ? TakeIds(*node, dataPath) : "";
            record = node ? engine::FromNodeStrictly<T>(*node, &error) : std::nullopt;
            if (record) {
                record->id = engine::files::Stem(dataPath);
                if (!misnamed.empty()) Mend(dataPath, misnamed, engine::ToJson(*record), useBinaryFormatter);
            }
        } else {
            record = engine::FromJsonStrictly<T>(*text, &error);
        }
        if (!record) SetAside(dataPath, error);
        return record;
    }
    template <class T>
    static std::vector<T> LoadAllData(std::string_view subfolder = "", std::string_view customRootName = "") {
        std::vector<T> records;
        for (const std::string& path : ListRecords(GetDataPath<T>("", subfolder, customRootName))) {
            if (std::optional<T> record = LoadDataFromPath<T>(path)) records.push_back(std::move(*record));
        }
        return records;
    }
    /// For a record that reads whole but cannot be used: logged with its path and set aside as a damaged one.
    template <class T>
    static void SetAsideData(std::string_view fileName, std::string_view subfolder, std::string_view cause) {
        const std::string path = FilePath(engine::TypeOf<T>().name, fileName, subfolder, "");
        if (!path.empty()) SetAside(path, cause);
    }
    /// For a record that has lost a part, and stays for the next save to replace: logged with its path, and a copy
    /// of it kept aside under a damaged one's name, once for the same bytes.
    static void KeepDamagedCopy(const std::string& path, std::string_view cause);

    /// Whether the last read of the record failed for another reason than that it is missing or damaged.
    template <class T>
    static bool CannotRead(std::string_view fileName, std::string_view subfolder = "") {
        return HasUnreadable() && IsUnreadable(FilePath(engine::TypeOf<T>().name, fileName, subfolder, ""));
    }

    /// Whether there is a file, readable or not.
    template <class T>
    static bool HasData(std::string_view fileName, std::string_view subfolder = "") {
        return Exists(FilePath(engine::TypeOf<T>().name, fileName, subfolder, ""));
    }
    template <class T>
    static bool HasFolder(std::string_view subfolder = "") {
        return engine::files::IsFolder(GetDataPath<T>("", subfolder));
    }
    template <class T>
    static int GetEntriesCount(std::string_view subfolder = "") {
        return static_cast<int>(ListRecords(GetDataPath<T>("", subfolder)).size());
    }

    template <class T>
    static void DeleteDataFile(std::string_view fileName, std::string_view subfolder = "",
                               std::string_view customRootName = "") {
        Delete(FilePath(engine::TypeOf<T>().name, fileName, subfolder, customRootName));
    }
    template <class T>
    static void DeleteDataFolder(std::string_view subfolder = "", std::string_view customRootName = "") {
        Delete(GetDataPath<T>("", subfolder, customRootName));
    }
    /// Takes a path below the persistent folder.
    static void DeleteAllData(std::string_view rootFolderName = "");

    /// The type's folder when `fileName` is empty. Empty for an address that is refused.
    template <class T>
    static std::string GetDataPath(std::string_view fileName, std::string_view subfolder = "",
                                   std::string_view customRootName = "") {
        const std::string& type = engine::TypeOf<T>().name;
        return fileName.empty() ? FolderPath(type, subfolder, customRootName)
                                : FilePath(type, fileName, subfolder, customRootName);
    }

protected:
    template <class T>
    static std::optional<T> Parse(std::string_view json, std::string_view origin) {
        std::optional<T> record = engine::FromJson<T>(json);
        if (!record) WarnDamaged(origin);
        return record;
    }

private:
    static std::string FolderPath(std::string_view type, std::string_view subfolder, std::string_view root);
    static std::string FilePath(std::string_view type, std::string_view fileName, std::string_view subfolder,
                                std::string_view root);
    static void Write(const std::string& path, const std::string& json, bool useEnvelope);
    /// Takes the ids out of the text of a record that its file names; what is wrong with them, or empty.
    static std::string TakeIds(engine::Node& node, const std::string& path);
    /// Keeps a copy of a record that read whole but for its id aside, and writes it again with the id of its file.
    static void Mend(const std::string& path, std::string_view cause, const std::string& json, bool useEnvelope);
    static bool HasUnreadable();
    static bool IsUnreadable(const std::string& path);
    /// Null for a missing file, and for a damaged one, which is set aside.
    static std::optional<std::string> Read(const std::string& path, bool useEnvelope);
    /// Renames a damaged record so that no save replaces it.
    static void SetAside(const std::string& path, std::string_view cause);
    static bool Exists(const std::string& path);
    static void Delete(const std::string& path);
    static std::vector<std::string> ListRecords(const std::string& folder);
    static void WarnDamaged(std::string_view origin);
    static void RefuseAddress(std::string_view address);
};

/// Adds the folders of the locations, and the default records that come with the game.
/// Makes the records that content describes rather than holds as files, for the store to read where the game's data
/// has no file. The lists of content/defaults answer.
class IDefaultRecords : public engine::Answered<const IDefaultRecords> {
public:
    /// JSON texts by their path below DataManager::DATA_FOLDER_NAME.
    using Texts = engine::OrderedMap<std::string, std::string>;

    virtual ~IDefaultRecords() = default;
    /// The records whose path starts with the same folder as this one.
    virtual Texts Beside(std::string_view path) const = 0;

    /// Null while none answers.
    using Answered::Current;
};

class DataManager : public DataManagerBase {
public:
    static constexpr const char* DATA_FOLDER_NAME = "CustomData";
    static constexpr const char* RUDO_CHANGES_ROOT_FOLDER = "RudoChanges";
    static constexpr const char* PHOTOS_ROOT_FOLDER_NAME = "Photos";
    static constexpr const char* FREE_DRAWINGS_FOLDER_NAME = "FreestyleDrawings";
    static constexpr const char* JSON_EXTENSION = ".json";
    // The subfolders that all locations share.
    static constexpr const char* DRAGGABLE_ITEMS = "DraggableItems";
    static constexpr const char* AVATARS_FOLDER = "Avatars Slots Data";
    static constexpr const char* ITEMS_BAR_FOLDER = "ItemsBarData";

    static std::string SceneItemsSavingSubfolder();

    template <class T>
    static void SaveSceneItem(std::string_view fileName, const T& record, std::string_view sceneName) {
        SaveData(fileName, record, sceneName);
    }

    template <class T>
    static std::optional<T> LoadDataFromResources(std::string_view fileName, std::string_view subfolder = "") {
        const std::string path = ResourcePath(engine::TypeOf<T>().name, fileName, subfolder);
        const std::optional<std::string> text = ReadResource(path);
        return text ? Parse<T>(*text, path) : std::nullopt;
    }
    template <class T>
    static std::vector<T> LoadAllDataFromResources(std::string_view subfolder = "") {
        const std::string folder = ResourcePath(engine::TypeOf<T>().name, "", subfolder);
        std::vector<T> records;
        for (const std::string& text : ReadResources(folder)) {
            if (std::optional<T> record = Parse<T>(text, folder)) records.push_back(std::move(*record));
        }
        return records;
    }

private:
    /// Below DATA_FOLDER_NAME.
    static std::string ResourcePath(std::string_view type, std::string_view fileName, std::string_view subfolder);
    static std::optional<std::string> ReadResource(const std::string& path);
    static std::vector<std::string> ReadResources(const std::string& folder);
};

}  // namespace rozized
