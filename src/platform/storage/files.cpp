#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "platform/core/application.h"
#include "platform/core/background.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

/// Some disks take a millisecond to free a replaced file, which makes a stall of a save of hundreds. A file that is
/// open is not freed yet, so these are held to the end of the frame and closed in the background.
class ReplacedFiles {
public:
    void Hold(const std::string& path) {
        const std::lock_guard lock(mutex);
        if (held.size() + closing >= Most()) return;
        if (const int file = open(path.c_str(), O_PATH | O_CLOEXEC); file >= 0) held.push_back(file);
    }

    void CloseInBackground() {
        std::vector<int> batch = Take();
        if (!batch.empty()) Background::Run("replaced files", [this, batch = std::move(batch)] { Close(batch); });
    }

    void CloseNow() { Close(Take()); }

private:
    /// Enough for every record of a crowded location, which would otherwise each wait for the disk, and at most a
    /// quarter of the process's own limit of open files: a reader that meets the limit would take a record for missing.
    static std::size_t Most() {
        constexpr std::size_t kMost = 4096;
        rlimit limit{};
        if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return kMost;
        return std::min<std::size_t>(kMost, limit.rlim_cur / 4);
    }

    std::vector<int> Take() {
        const std::lock_guard lock(mutex);
        closing += held.size();
        return std::exchange(held, {});
    }

    void Close(const std::vector<int>& batch) {
        for (const int file : batch) close(file);
        const std::lock_guard lock(mutex);
        closing -= batch.size();
    }

    std::mutex mutex;
    std::vector<int> held;
    std::size_t closing = 0;
};

[[clang::no_destroy]] ReplacedFiles replacedFiles;
const PhaseHook closeHook(Phase::AfterLateUpdate, [] { replacedFiles.CloseInBackground(); });

// Asked from the main thread and from the one that puts a batch's files on the disk, one at a time.
[[clang::no_destroy]] std::mutex faultMutex;
[[clang::no_destroy]] FaultHook faultHook;

[[clang::no_destroy]] std::function<int(const std::string& path)> readFaultHook;

std::error_code Fault(Step step, const std::string& path) {
    const std::lock_guard lock(faultMutex);
    return {faultHook ? faultHook(step, path) : 0, std::generic_category()};
}

std::error_code ReadFault(const std::string& path) {
    const std::lock_guard lock(faultMutex);
    return {readFaultHook ? readFaultHook(path) : 0, std::generic_category()};
}

void Check(std::error_code error, std::string_view action, const std::string& path) {
    if (error) throw Error(fmt::format("Cannot {} {}: {}", action, path, error.message()));
}

/// Writes the bytes straight from memory, with no stream and no buffer of its own: a save writes thousands of files.
std::error_code Put(const std::string& path, int flags, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0666);
    if (file < 0) return {errno, std::generic_category()};
    int error = 0;
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) {
            error = errno;
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (close(file) != 0 && error == 0 && errno != EINTR) error = errno;
    return {error, std::generic_category()};
}

/// Puts the data of a file that is written already on the disk. One that has been removed or renamed since has
/// nothing to put there: what replaced it answers for itself.
std::error_code SyncFile(const std::string& path) {
    if (const std::error_code fault = Fault(Step::Sync, path)) return fault;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return {errno == ENOENT ? 0 : errno, std::generic_category()};
    const std::error_code error{fdatasync(file) == 0 ? 0 : errno, std::generic_category()};
    close(file);
    return error;
}

/// Puts the folder's entries on the disk, so that a file renamed into it or removed from it stays so after a power cut.
std::error_code SyncFolder(const std::string& folder) {
    if (const std::error_code fault = Fault(Step::Sync, folder)) return fault;
    const int file = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return {errno == ENOENT ? 0 : errno, std::generic_category()};
    const std::error_code error{fsync(file) == 0 ? 0 : errno, std::generic_category()};
    close(file);
    return error;
}

std::string FolderOf(const std::string& path) { return fs::path(path).parent_path(); }

void MakeFoldersAbove(const std::string& path) {
    if (const std::string folder = FolderOf(path); !folder.empty()) MakeFolders(folder);
}

bool IsOutOfFiles(int error) { return error == EMFILE || error == ENFILE; }

/// Retries once on a full disk, or with no file left to open, after the replaced files that are still held open are
/// let go.
std::error_code PutFreeing(const std::string& path, std::string_view bytes, Flush flush) {
    if (const std::error_code fault = Fault(Step::Write, path)) return fault;
    std::error_code error = Put(path, O_TRUNC, bytes);
    if (error == std::errc::no_space_on_device || IsOutOfFiles(error.value())) {
        replacedFiles.CloseNow();
        error = Put(path, O_TRUNC, bytes);
    }
    if (!error && flush == Flush::ToDisk) error = SyncFile(path);
    return error;
}

std::error_code RenameInto(const std::string& from, const std::string& to) {
    std::error_code error = Fault(Step::Rename, to);
    if (!error) {
        replacedFiles.Hold(to);
        fs::rename(from, to, error);
    }
    return error;
}

std::error_code RemoveAll(const std::string& path) {
    std::error_code error = Fault(Step::Remove, path);
    if (!error) fs::remove_all(path, error);
    return error;
}

std::error_code Unlink(const std::string& path) {
    std::error_code error = Fault(Step::Remove, path);
    if (!error && unlink(path.c_str()) != 0 && errno != ENOENT) error = {errno, std::generic_category()};
    return error;
}

constexpr std::string_view kStaged = ".staged";
constexpr std::string_view kPartial = ".partial";
constexpr std::string_view kHead = "batch";
constexpr std::string_view kEnd = "end";
// Journals of an earlier version name the new files, which lie beside their targets, without holding their bytes.
constexpr std::string_view kPending = "pending";
constexpr std::string_view kReady = "ready";

/// Whether the path lies below the folder, and cannot leave it.
bool Below(std::string_view folder, std::string_view path) {
    return path.size() > folder.size() + 1 && path.starts_with(folder) && path[folder.size()] == '/' &&
           StaysInside(path.substr(folder.size() + 1));
}

/// The folder that a journal of an earlier version was in before its folder moved, found from the whole paths it
/// names: the deepest folder above all of them whose pieces below it start with an entry of the journal's folder now.
std::optional<std::string> FormerFolder(const std::vector<std::string_view>& paths, const std::string& folder) {
    const std::string_view first = paths.front();
    for (std::size_t slash = first.rfind('/'); slash != first.npos && slash > 0; slash = first.rfind('/', slash - 1)) {
        const std::string_view candidate = first.substr(0, slash);
        const bool fits = std::ranges::all_of(paths, [&](std::string_view path) {
            if (!Below(candidate, path)) return false;
            const std::string_view rest = path.substr(candidate.size() + 1);
            std::error_code ignored;
            return fs::exists(fs::path(folder) / std::string(rest.substr(0, rest.find('/'))), ignored);
        });
        if (fits) return std::string(candidate);
    }
    return std::nullopt;
}

/// A name for the log: one that the system refuses may be as long as a file.
std::string Shortened(std::string_view path) {
    constexpr std::size_t kMost = 300;
    if (path.size() <= kMost) return std::string(path);
    return fmt::format("{}... ({} bytes)", path.substr(0, kMost), path.size());
}

/// Errors that no retry mends: the system refuses the name, or what is in the way is not a file.
bool IsLasting(std::error_code error) {
    switch (error.value()) {
        case EISDIR:
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
        case EEXIST:
        case ENOTEMPTY:
        case EILSEQ: return true;
        default: return false;
    }
}

/// The first free name beside the path for something set aside.
std::string AsideName(const std::string& path) {
    std::string aside = path + ".damaged";
    std::error_code ignored;
    for (int copy = 2; fs::exists(fs::symlink_status(aside, ignored)); ++copy) {
        aside = fmt::format("{}.damaged-{}", path, copy);
    }
    return aside;
}

/// Renames a folder that stands where a file belongs out of its way; false when there is none, or it cannot move.
bool MoveFolderAside(const std::string& path, std::string_view what) {
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(path, error))) return false;
    const std::string aside = AsideName(path);
    error = Fault(Step::Rename, aside);
    if (!error) fs::rename(path, aside, error);
    if (error) return false;
    LogWarning(fmt::format("A folder is in the place of {}, and is set aside as {}: {}", what,
                           fs::path(aside).filename().string(), path));
    return true;
}

/// The journal holds the bytes of every new file, so that one sync of it makes the whole save safe from a power cut,
/// and a start can write again whatever did not reach the disk. It is renamed into place only when it is whole. It
/// names the files from its own folder.
struct Journal {
    enum class Kind { Damaged, Whole, Pending, Ready };
    Kind kind = Kind::Damaged;
    std::vector<std::pair<std::string, std::string>> writes;
    std::vector<std::string> removals;

    /// The paths are below the folder.
    std::string Text(const std::string& folder) const {
        const auto name = [&](const std::string& path) { return std::string_view(path).substr(folder.size() + 1); };
        std::string text = fmt::format("{}\n", kHead);
        for (const auto& [path, bytes] : writes) text += fmt::format("W {} {}\n{}\n", bytes.size(), name(path), bytes);
        for (const std::string& path : removals) text += fmt::format("R {}\n", name(path));
        return text += fmt::format("{}\n", kEnd);
    }

    /// A damaged journal may name anything: only files in the journal's own folder, or below it, are acted on.
    static Journal Parse(std::string_view text, const std::string& folder) {
        Journal journal;
        const auto line = [&] {
            const std::size_t end = text.find('\n');
            const std::string_view taken = text.substr(0, end);
            text.remove_prefix(end == text.npos ? text.size() : end + 1);
            return taken;
        };
        const std::string_view head = line();
        if (head == kPending || head == kReady) {
            journal.kind = head == kReady ? Kind::Ready : Kind::Pending;
            while (!text.empty()) {
                const std::string_view entry = line();
                if (entry.starts_with("W ")) journal.writes.emplace_back(entry.substr(2), "");
                if (entry.starts_with("R ")) journal.removals.emplace_back(entry.substr(2));
            }
            // Those it names outside its folder are passed over.
            journal.Resolve(folder);
            return journal;
        }
        if (head != kHead) return journal;
        while (!text.empty()) {
            const std::string_view entry = line();
            if (entry == kEnd) {
                if (text.empty()) journal.kind = Kind::Whole;
                break;
            }
            if (entry.starts_with("R ")) {
                journal.removals.emplace_back(entry.substr(2));
                continue;
            }
            const std::size_t space = entry.find(' ', 2);
            const std::optional<std::int64_t> length =
                entry.starts_with("W ") && space != entry.npos ? ParseInt64(entry.substr(2, space - 2)) : std::nullopt;
            if (!length || *length < 0 || static_cast<std::size_t>(*length) >= text.size() ||
                text[static_cast<std::size_t>(*length)] != '\n') {
                break;
            }
            const auto size = static_cast<std::size_t>(*length);
            journal.writes.emplace_back(entry.substr(space + 1), text.substr(0, size));
            text.remove_prefix(size + 1);
        }
        if (!journal.Resolve(folder)) journal.kind = Kind::Damaged;
        return journal;
    }

    std::vector<std::string> Paths() const {
        std::vector<std::string> paths;
        for (const auto& write : writes) paths.push_back(write.first);
        return paths;
    }

private:
    /// Makes the names whole paths, and drops those that would leave the folder; false when there were any. An
    /// earlier version named whole paths: they stand inside the folder, and are found again below it when it has
    /// moved since.
    bool Resolve(const std::string& folder) {
        std::vector<std::string_view> moved;
        for (const std::string_view name : Names()) {
            if (name.starts_with('/') && !Below(folder, name)) moved.push_back(name);
        }
        const std::optional<std::string> former = moved.empty() ? std::nullopt : FormerFolder(moved, folder);
        const auto resolve = [&](std::string& name) {
            if (!name.starts_with('/')) {
                if (name.empty() || !StaysInside(name)) return false;
                name = fmt::format("{}/{}", folder, name);
            } else if (!Below(folder, name)) {
                if (!former || !Below(*former, name)) return false;
                name = folder + name.substr(former->size());
            }
            return true;
        };
        std::vector<std::pair<std::string, std::string>> keptWrites;
        for (auto& write : writes) {
            if (resolve(write.first)) keptWrites.push_back(std::move(write));
        }
        std::vector<std::string> keptRemovals;
        for (std::string& path : removals) {
            if (resolve(path)) keptRemovals.push_back(std::move(path));
        }
        const bool whole = keptWrites.size() == writes.size() && keptRemovals.size() == removals.size();
        writes = std::move(keptWrites);
        removals = std::move(keptRemovals);
        return whole;
    }

    std::vector<std::string_view> Names() const {
        std::vector<std::string_view> names;
        for (const auto& write : writes) names.push_back(write.first);
        for (const std::string& path : removals) names.push_back(path);
        return names;
    }
};

void DropStaged(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) unlink((path + std::string(kStaged)).c_str());
}

void WarnLeftOut(std::error_code error, const std::string& path) {
    LogWarning(
        fmt::format("A file of a save cannot be put in ({}), and is left out: {}", error.message(), Shortened(path)));
}

std::error_code PutFile(const std::string& path, const std::string& bytes) {
    const std::string staged = path + std::string(kStaged);
    std::error_code error;
    fs::create_directories(FolderOf(path), error);
    if (!error) error = PutFreeing(staged, bytes, Flush::No);
    if (!error) error = RenameInto(staged, path);
    if (error) unlink(staged.c_str());
    return error;
}

/// Puts the new files in beside their targets and renames them into place, and removes what goes. A failure does not
/// stop the others; the last is told. With `skipSame`, a file that holds its bytes already is left alone. A file that
/// no retry can put in is damage that costs only itself: a folder in its way is set aside, and when that does not
/// help the file is left out of the plan with a warning.
std::error_code PutIn(Journal& plan, bool skipSame) {
    std::error_code failed;
    std::vector<std::pair<std::string, std::string>> kept;
    for (auto& [path, bytes] : plan.writes) {
        if (skipSame && Read(path) == bytes) {
            kept.emplace_back(std::move(path), std::move(bytes));
            continue;
        }
        std::error_code error = PutFile(path, bytes);
        if (IsLasting(error) && (MoveFolderAside(path, "a file of a save") ||
                                 MoveFolderAside(path + std::string(kStaged), "a file of a save"))) {
            error = PutFile(path, bytes);
        }
        if (IsLasting(error)) {
            WarnLeftOut(error, path);
            continue;
        }
        if (error) failed = error;
        kept.emplace_back(std::move(path), std::move(bytes));
    }
    plan.writes = std::move(kept);
    std::vector<std::string> removed;
    for (std::string& path : plan.removals) {
        const std::error_code error = RemoveAll(path);
        if (IsLasting(error)) {
            LogWarning(fmt::format("A file of a save cannot be removed ({}), and is left: {}", error.message(),
                                   Shortened(path)));
            continue;
        }
        if (error) failed = error;
        removed.push_back(std::move(path));
    }
    plan.removals = std::move(removed);
    return failed;
}

/// Puts what the plan wrote and removed on the disk, so that its journal can go: the files, and the folders from
/// theirs up to the journal's, since a save may have made some of them.
std::error_code SyncAll(const Journal& plan, const std::string& journal) {
    std::error_code failed;
    std::set<std::string> folders;
    const std::string top = FolderOf(journal);
    const auto addFolders = [&](const std::string& path) {
        for (std::string folder = FolderOf(path); folder.size() >= top.size(); folder = FolderOf(folder)) {
            if (!folders.insert(folder).second || folder == top) break;
        }
    };
    for (const auto& write : plan.writes) {
        if (const std::error_code error = SyncFile(write.first)) failed = error;
        addFolders(write.first);
    }
    for (const std::string& path : plan.removals) addFolders(path);
    for (const std::string& folder : folders) {
        if (const std::error_code error = SyncFolder(folder)) failed = error;
    }
    return failed;
}

/// Where the files of the batches that went in are put on the disk, before their journals go.
constexpr const char* kSyncQueue = "batches to the disk";

/// What is left of the journal's batches: the new files of an earlier version's journal, and the journal's own
/// temporary file.
void DropLeftovers(const std::string& journal, const Journal& plan) {
    DropStaged(plan.Paths());
    unlink((journal + std::string(kPartial)).c_str());
}

std::vector<std::string> ListNames(const std::string& folder, bool folders, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ignored)) {
        std::string name = entry.path().filename();
        if (entry.is_directory(ignored) == folders && name.ends_with(extension)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

}  // namespace

bool IsFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool IsFolder(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

std::optional<std::string> Read(const std::string& path) {
    std::error_code ignored;
    return Read(path, ignored);
}

std::optional<std::string> Read(const std::string& path, std::error_code& error, std::size_t most) {
    error = ReadFault(path);
    if (error) return std::nullopt;
    // Opened without waiting, so that a pipe or a device in the place of a file cannot stall the reader.
    const auto openFile = [&] { return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); };
    int descriptor = openFile();
    if (descriptor < 0 && IsOutOfFiles(errno)) {
        replacedFiles.CloseNow();
        descriptor = openFile();
    }
    if (descriptor < 0) {
        if (errno != ENOENT && errno != ENOTDIR && errno != ENAMETOOLONG) error = {errno, std::generic_category()};
        return std::nullopt;
    }
    struct stat status{};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        LogWarning(fmt::format("This is not a regular file and is not read: {}", path));
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(status.st_size) > most) {
        close(descriptor);
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    // Read straight into the bytes, in as many reads as the file's size takes and one more that finds its end: a
    // record costs no buffer of its own, and no call more than it needs.
    std::string bytes;
    std::size_t filled = 0;
    std::size_t room = static_cast<std::size_t>(status.st_size) + 1;
    for (;;) {
        if (filled == room) room = std::max<std::size_t>(2 * room, 1 << 12);
        // It may grow while it is read.
        if (filled > most) {
            close(descriptor);
            error = std::make_error_code(std::errc::file_too_large);
            return std::nullopt;
        }
        bytes.resize(room);
        const ssize_t count = read(descriptor, bytes.data() + filled, room - filled);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            error = {errno, std::generic_category()};
            close(descriptor);
            return std::nullopt;
        }
        if (count == 0) break;
        filled += static_cast<std::size_t>(count);
    }
    close(descriptor);
    if (filled > most) {
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    bytes.resize(filled);
    return bytes;
}

void WriteAtomically(const std::string& path, std::string_view bytes, Flush flush) {
    // The folders that the write makes, deepest first: their names must be on the disk too, or a power cut loses the
    // file with them.
    std::vector<std::string> made;
    for (std::string folder = FolderOf(path); flush == Flush::ToDisk && !folder.empty() && !IsFolder(folder);
         folder = FolderOf(folder)) {
        made.push_back(folder);
    }
    MakeFoldersAbove(path);
    const std::string temporary = path + std::string(kPartial);
    std::error_code error = PutFreeing(temporary, bytes, flush);
    if (!error) error = RenameInto(temporary, path);
    if (error) unlink(temporary.c_str());
    Check(error, "write", path);
    if (flush == Flush::ToDisk) Check(SyncFolder(FolderOf(path)), "put on the disk the folder of", path);
    for (const std::string& folder : made) Check(SyncFolder(FolderOf(folder)), "put on the disk the folder of", folder);
}

void Append(const std::string& path, std::string_view bytes) {
    MakeFoldersAbove(path);
    const std::error_code fault = Fault(Step::Write, path);
    Check(fault ? fault : Put(path, O_APPEND, bytes), "append to", path);
}

void Rename(const std::string& from, const std::string& to, Flush flush) {
    std::error_code error = Fault(Step::Rename, to);
    if (!error) fs::rename(from, to, error);
    Check(error, "rename", from);
    if (flush == Flush::ToDisk) Check(SyncFolder(FolderOf(to)), "put on the disk the folder of", to);
}

void MakeFolders(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    Check(error, "make the folder", path);
}

bool Remove(const std::string& path) {
    std::error_code error;
    const std::uintmax_t removed = fs::remove_all(path, error);
    Check(error, "remove", path);
    return removed > 0;
}

std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension) {
    return ListNames(folder, false, extension);
}

std::vector<std::string> ListFolders(const std::string& folder) { return ListNames(folder, true, ""); }

Batch::Batch(std::string journal) : journal(std::move(journal)) {}

void Batch::Write(const std::string& path, std::string bytes) {
    if (path.find('\n') != path.npos) throw Error("Cannot write a file whose name has a line break: " + path);
    if (!Below(FolderOf(journal), path)) throw Error("Cannot write a file outside the folder of its journal: " + path);
    changes.insert_or_assign(path, std::move(bytes));
}

void Batch::Remove(const std::string& path) {
    if (path.find('\n') != path.npos || !Below(FolderOf(journal), path)) return;
    changes.insert_or_assign(path, std::nullopt);
}

const std::optional<std::string>* Batch::Find(const std::string& path) const {
    const auto found = changes.find(path);
    return found == changes.end() ? nullptr : &found->second;
}

void Batch::Commit() {
    auto taken = std::exchange(changes, {});
    // No batch begins while the one before it is not wholly in and on the disk, or its journal would be lost.
    FinishBatch(journal);
    Journal plan;
    for (auto& [path, bytes] : taken) {
        std::error_code ignored;
        if (!bytes) {
            if (fs::exists(fs::symlink_status(path, ignored))) plan.removals.push_back(path);
        } else if (Read(path) != *bytes) {
            plan.writes.emplace_back(path, std::move(*bytes));
        }
    }
    if (plan.writes.empty() && plan.removals.empty()) return;

    // Once the journal is on the disk, the new files are the save: what fails after it is put in again before the
    // next batch, or by the next start.
    WriteAtomically(journal, plan.Text(FolderOf(journal)), Flush::ToDisk);
    if (const std::error_code failed = PutIn(plan, false)) {
        throw Error(fmt::format("Cannot put in the new files of {}: {}; they go in before the next save does", journal,
                                failed.message()));
    }
    // The files are put on the disk in the background; until then the journal keeps the save.
    Background::Run(kSyncQueue, [journal = journal, plan = std::move(plan)] {
        std::error_code failed = SyncAll(plan, journal);
        if (!failed) failed = Unlink(journal);
        if (failed) {
            LogError(
                fmt::format("Cannot put the files of {} on the disk: {}; they are written again before the next save",
                            journal, failed.message()));
        }
    });
}

bool FinishBatch(const std::string& journal) {
    std::error_code ignored;
    Background::Wait(kSyncQueue);
    // Either would stop every save to come.
    for (const std::string& path : {journal, journal + std::string(kPartial)}) {
        if (fs::is_directory(fs::symlink_status(path, ignored)) && !MoveFolderAside(path, "the journal of the saves")) {
            Check(std::make_error_code(std::errc::is_a_directory), "set aside what is in the place of", path);
        }
    }
    const std::optional<std::string> text = Read(journal);
    if (!text) {
        unlink((journal + std::string(kPartial)).c_str());
        return false;
    }
    Journal plan = Journal::Parse(*text, FolderOf(journal));
    switch (plan.kind) {
        case Journal::Kind::Whole:
            Check(PutIn(plan, true), "finish the interrupted writes of", journal);
            Check(SyncAll(plan, journal), "put on the disk the interrupted writes of", journal);
            break;
        case Journal::Kind::Ready: {
            // Those that are missing were put in before the kill.
            std::error_code failed;
            for (const auto& write : plan.writes) {
                const std::string staged = write.first + std::string(kStaged);
                if (!IsFile(staged)) continue;
                const std::error_code error = RenameInto(staged, write.first);
                if (IsLasting(error)) {
                    WarnLeftOut(error, write.first);
                } else if (error) {
                    failed = error;
                }
            }
            for (const std::string& path : plan.removals) {
                const std::error_code error = RemoveAll(path);
                if (error && !IsLasting(error)) failed = error;
            }
            Check(failed, "finish the interrupted writes of", journal);
            break;
        }
        case Journal::Kind::Pending: break;
        case Journal::Kind::Damaged: {
            // A journal goes into place only whole, so this one was damaged on the disk: what it held is lost.
            const std::string aside = AsideName(journal);
            Rename(journal, aside);
            LogWarning(fmt::format("The journal of a save is damaged and is set aside as {}", aside));
            DropLeftovers(journal, plan);
            return true;
        }
    }
    DropLeftovers(journal, plan);
    Check(Unlink(journal), "remove", journal);
    return true;
}

void RemoveLeftovers(const std::string& folder) {
    std::error_code error;
    std::vector<fs::path> left;
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        if ((name.ends_with(kStaged) || name.ends_with(kPartial)) && entry->is_regular_file(error)) {
            left.push_back(entry->path());
        }
    }
    for (const fs::path& path : left) {
        if (unlink(path.c_str()) == 0)
            LogInfo(fmt::format("What an interrupted write left is removed: {}", path.string()));
    }
}

void SetFaultHook(FaultHook hook) {
    // The hook is for the steps from now on, not for those of a batch before it that are still being taken.
    Background::Wait(kSyncQueue);
    const std::lock_guard lock(faultMutex);
    faultHook = std::move(hook);
}

void SetFaultHook(std::function<bool(const std::string& path)> hook) {
    if (!hook) return SetFaultHook(nullptr);
    SetFaultHook([hook = std::move(hook)](Step, const std::string& path) { return hook(path) ? ENOSPC : 0; });
}

void SetFaultHook(std::nullptr_t) { SetFaultHook(FaultHook()); }

void SetReadFaultHook(std::function<int(const std::string& path)> hook) {
    const std::lock_guard lock(faultMutex);
    readFaultHook = std::move(hook);
}

// Asked for every record that is read or written, so it looks at the pieces where they lie.
bool StaysInside(std::string_view relativePath) {
    if (relativePath.starts_with('/') || relativePath.find('\0') != relativePath.npos) return false;
    for (std::size_t start = 0; start <= relativePath.size();) {
        const std::size_t end = std::min(relativePath.find('/', start), relativePath.size());
        if (relativePath.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string Stem(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path.substr(0, path.rfind('.')));
}

}  // namespace engine::files
