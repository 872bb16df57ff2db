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
#include <utility>

#include "platform/core/application.h"
#include "platform/core/background.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace engine::files {
namespace {

namespace fs = std::filesystem;

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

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

[[clang::no_destroy]] std::function<bool(const std::string&)> faultHook;

std::error_code Fault(const std::string& path) {
    return {faultHook && faultHook(path) ? ENOSPC : 0, std::generic_category()};
}

void Check(std::error_code error, std::string_view action, const std::string& path) {
    if (error) throw Error(fmt::format("Cannot {} {}: {}", action, path, error.message()));
}

std::error_code Put(const std::string& path, const char* mode, std::string_view bytes, Flush flush) {
    const File file(std::fopen(path.c_str(), mode));
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                         std::fflush(file.get()) == 0 && (flush == Flush::No || fsync(fileno(file.get())) == 0);
    return {written ? 0 : errno, std::generic_category()};
}

void MakeFoldersAbove(const std::string& path) {
    if (const fs::path folder = fs::path(path).parent_path(); !folder.empty()) MakeFolders(folder);
}

bool IsOutOfFiles(int error) { return error == EMFILE || error == ENFILE; }

/// Retries once on a full disk, or with no file left to open, after the replaced files that are still held open are
/// let go.
std::error_code PutFreeing(const std::string& path, std::string_view bytes, Flush flush) {
    if (const std::error_code fault = Fault(path)) return fault;
    std::error_code error = Put(path, "wb", bytes, flush);
    if (error == std::errc::no_space_on_device || IsOutOfFiles(error.value())) {
        replacedFiles.CloseNow();
        error = Put(path, "wb", bytes, flush);
    }
    return error;
}

std::error_code RenameInto(const std::string& from, const std::string& to) {
    std::error_code error = Fault(to);
    if (!error) {
        replacedFiles.Hold(to);
        fs::rename(from, to, error);
    }
    return error;
}

std::error_code Unlink(const std::string& path) {
    std::error_code error = Fault(path);
    if (!error && unlink(path.c_str()) != 0 && errno != ENOENT) error = {errno, std::generic_category()};
    return error;
}

constexpr std::string_view kStaged = ".staged";
constexpr std::string_view kPending = "pending";
constexpr std::string_view kReady = "ready";

struct Journal {
    bool ready = false;
    std::vector<std::string> writes;
    std::vector<std::string> removals;

    std::string Text(bool isReady) const {
        std::string text(isReady ? kReady : kPending);
        text += '\n';
        for (const std::string& path : writes) text += fmt::format("W {}\n", path);
        for (const std::string& path : removals) text += fmt::format("R {}\n", path);
        return text;
    }

    /// A damaged journal may name anything: only files in the journal's own folder, or below it, are acted on.
    static Journal Parse(std::string_view text, std::string_view folder) {
        Journal journal;
        const std::vector<std::string> lines = Split(text, '\n');
        journal.ready = !lines.empty() && lines[0] == kReady;
        const auto inside = [&](std::string_view path) {
            return path.size() > folder.size() + 1 && path.starts_with(folder) && path[folder.size()] == '/' &&
                   StaysInside(path.substr(folder.size() + 1));
        };
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const std::string_view line = lines[i];
            if (line.size() < 2 || !inside(line.substr(2))) continue;
            if (line.starts_with("W ")) journal.writes.emplace_back(line.substr(2));
            if (line.starts_with("R ")) journal.removals.emplace_back(line.substr(2));
        }
        return journal;
    }
};

void DropStaged(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) unlink((path + std::string(kStaged)).c_str());
}

/// Renames the new files into place and removes what goes. A failure does not stop the others; the last is told.
std::error_code PutIn(const Journal& plan, bool skipMissing) {
    std::error_code failed;
    std::error_code ignored;
    for (const std::string& path : plan.writes) {
        const std::string staged = path + std::string(kStaged);
        if (skipMissing && !fs::is_regular_file(staged, ignored)) continue;
        if (const std::error_code error = RenameInto(staged, path)) failed = error;
    }
    for (const std::string& path : plan.removals) {
        std::error_code error = Fault(path);
        if (!error) fs::remove_all(path, error);
        if (error) failed = error;
    }
    return failed;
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
    // Opened without waiting, so that a pipe or a device in the place of a file cannot stall the reader.
    const auto openFile = [&] { return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); };
    int descriptor = openFile();
    if (descriptor < 0 && IsOutOfFiles(errno)) {
        replacedFiles.CloseNow();
        descriptor = openFile();
    }
    if (descriptor < 0) return std::nullopt;
    struct stat status{};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        LogWarning(fmt::format("This is not a regular file and is not read: {}", path));
        return std::nullopt;
    }
    const File file(fdopen(descriptor, "rb"));
    if (!file) {
        close(descriptor);
        return std::nullopt;
    }
    std::string bytes;
    char block[1 << 16];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

void WriteAtomically(const std::string& path, std::string_view bytes, Flush flush) {
    MakeFoldersAbove(path);
    const std::string temporary = path + ".partial";
    std::error_code error = PutFreeing(temporary, bytes, flush);
    if (!error) error = RenameInto(temporary, path);
    if (error) unlink(temporary.c_str());
    Check(error, "write", path);
}

void Append(const std::string& path, std::string_view bytes) {
    MakeFoldersAbove(path);
    const std::error_code fault = Fault(path);
    Check(fault ? fault : Put(path, "ab", bytes, Flush::No), "append to", path);
}

void Rename(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::rename(from, to, error);
    Check(error, "rename", from);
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
    changes.insert_or_assign(path, std::move(bytes));
}

void Batch::Remove(const std::string& path) {
    if (path.find('\n') != path.npos) return;
    changes.insert_or_assign(path, std::nullopt);
}

const std::optional<std::string>* Batch::Find(const std::string& path) const {
    const auto found = changes.find(path);
    return found == changes.end() ? nullptr : &found->second;
}

void Batch::Commit(Flush flush) {
    const auto taken = std::exchange(changes, {});
    Journal plan;
    for (const auto& [path, bytes] : taken) {
        if (!bytes) {
            if (fs::exists(path)) plan.removals.push_back(path);
        } else if (Read(path) != *bytes) {
            plan.writes.push_back(path);
        }
    }
    if (plan.writes.empty() && plan.removals.empty()) return;

    // Until the journal says that it is ready, a start only throws the new files away.
    WriteAtomically(journal, plan.Text(false), flush);
    std::size_t staged = 0;
    const auto giveUp = [&](std::error_code error, const std::string& path) {
        DropStaged({plan.writes.begin(), plan.writes.begin() + static_cast<std::ptrdiff_t>(staged)});
        unlink(journal.c_str());
        Check(error, "write", path);
    };
    for (const std::string& path : plan.writes) {
        std::error_code error;
        fs::create_directories(fs::path(path).parent_path(), error);
        ++staged;
        if (!error) error = PutFreeing(path + std::string(kStaged), *taken.at(path), flush);
        if (error) giveUp(error, path);
    }
    try {
        WriteAtomically(journal, plan.Text(true), flush);
    } catch (const Error&) {
        giveUp({}, journal);
        throw;
    }
    // From here on the new files are the save: what fails now is put in by the next start.
    std::error_code failed = PutIn(plan, false);
    if (!failed) failed = Unlink(journal);
    if (failed)
        throw Error(
            fmt::format("Cannot put in the new files of {}: {}; the next start does", journal, failed.message()));
}

bool FinishBatch(const std::string& journal) {
    const std::optional<std::string> text = Read(journal);
    if (!text) return false;
    const Journal plan = Journal::Parse(*text, journal.substr(0, journal.rfind('/')));
    std::error_code failed;
    if (plan.ready) {
        // Those that are missing were put in before the kill.
        failed = PutIn(plan, true);
    } else {
        DropStaged(plan.writes);
    }
    Check(failed, "finish the interrupted writes of", journal);
    if (const std::error_code error = Unlink(journal)) Check(error, "remove", journal);
    return true;
}

void SetFaultHook(std::function<bool(const std::string& path)> hook) { faultHook = std::move(hook); }

bool StaysInside(std::string_view relativePath) {
    return !relativePath.starts_with('/') && relativePath.find('\0') == relativePath.npos &&
           std::ranges::count(Split(relativePath, '/'), "..") == 0;
}

std::string Stem(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path.substr(0, path.rfind('.')));
}

}  // namespace engine::files
