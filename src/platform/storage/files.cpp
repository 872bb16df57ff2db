#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/core/application.h"
#include "platform/core/background.h"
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
        if (held.size() + closing >= kMost) return;
        if (const int file = open(path.c_str(), O_PATH | O_CLOEXEC); file >= 0) held.push_back(file);
    }

    void CloseInBackground() {
        std::vector<int> batch = Take();
        if (!batch.empty()) Background::Run("replaced files", [this, batch = std::move(batch)] { Close(batch); });
    }

    void CloseNow() { Close(Take()); }

private:
    /// Well below the usual limit of open files.
    static constexpr std::size_t kMost = 512;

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
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string bytes;
    char block[1 << 16];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, count);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

void WriteAtomically(const std::string& path, std::string_view bytes, Flush flush) {
    MakeFoldersAbove(path);
    const std::string temporary = path + ".partial";
    std::error_code error = Put(temporary, "wb", bytes, flush);
    if (error == std::errc::no_space_on_device) {
        replacedFiles.CloseNow();
        error = Put(temporary, "wb", bytes, flush);
    }
    if (!error) {
        replacedFiles.Hold(path);
        fs::rename(temporary, path, error);
    }
    if (error) unlink(temporary.c_str());
    Check(error, "write", path);
}

void Append(const std::string& path, std::string_view bytes) {
    MakeFoldersAbove(path);
    Check(Put(path, "ab", bytes, Flush::No), "append to", path);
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

bool StaysInside(std::string_view relativePath) {
    return !relativePath.starts_with('/') && relativePath.find('\0') == relativePath.npos &&
           std::ranges::count(Split(relativePath, '/'), "..") == 0;
}

std::string Stem(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path.substr(0, path.rfind('.')));
}

}  // namespace engine::files
