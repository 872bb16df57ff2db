/*
 * Packs a folder tree into a zip file and unpacks archives through libzip, with thrown errors
 * turned into a logged false in Zip and both forms of Extract. On the way out, ExtractToDirectory
 * holds the declared sizes against the limits, ExtractRelativeToDirectory turns an entry's name
 * into a path under the destination, and ExtractToFile streams the bytes. Handles are owned by
 * small closers, so a throw at any step releases them. An archive opened from bytes borrows them,
 * so the string must outlive it.
 */
#include "platform/storage/zip_utils.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

#include "platform/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The text belongs to the archive, so it is copied into a string before unwinding discards the
// archive.
std::string ArchiveError(zip* archive) { return zip_strerror(archive); }

// Discarding drops pending changes without writing them, so an exception halfway through Zip
// writes no archive. A successful Zip closes explicitly, where the result can be checked.
struct ArchiveCloser {
    void operator()(zip* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file* entry) const { zip_fclose(entry); }
};

// With -1 for no file, the result of a failed open is not closed. A copy would close the same
// descriptor a second time, so keep it a local that is not copied.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

// Falls back to 0 when the file cannot be examined, so a missing time alone does not stop the
// packing.
time_t LastWriteTime(const std::string& path) {
    struct stat info{};
    return stat(path.c_str(), &info) == 0 ? info.st_mtime : 0;
}

// The index must be checked by the caller first: libzip reports a failed add as a negative number,
// which the cast would turn into a huge index.
void AddEntryTime(zip* archive, zip_int64_t index, time_t time) {
    if (zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), time, 0) != 0) {
        throw std::runtime_error(ArchiveError(archive));
    }
}

/// The folder's full path, with one separator at its end.
std::string FolderPrefix(const std::string& folder) {
    // Normalizing works on the text alone, so "/data/x/../out" gives "/data/out/". The closing
    // separator matters to the prefix test in ExtractRelativeToDirectory: without it "/data/outer"
    // would pass as lying inside "/data/out".
    std::string full = fs::absolute(folder).lexically_normal().string();
    if (full.empty() || full.back() != '/') full += '/';
    return full;
}

// The size after unpacking, as the archive states it. An entry without one is refused, because
// both the limits and the check while streaming rest on this number.
std::uint64_t DeclaredSize(zip* archive, zip_int64_t index) {
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &info) != 0 || !(info.valid & ZIP_STAT_SIZE)) {
        throw std::runtime_error(ArchiveError(archive));
    }
    return info.size;
}

Archive OpenFile(const std::string& path, int flags) {
    int code = 0;
    zip* archive = zip_open(path.c_str(), flags, &code);
    if (archive == nullptr) {
        zip_error_t error;
        zip_error_init_with_code(&error, code);
        // A failed open leaves no archive to ask, so the message is built from the code, and
        // copied before zip_error_fini frees it.
        std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error(message + ": " + path);
    }
    return Archive(archive);
}

Archive OpenFromBytes(const std::string& bytes) {
    // Even an archive without entries has its closing record; nothing at all is no archive.
    if (bytes.empty()) throw std::runtime_error("Not a zip archive: no bytes");
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer; it reads from the caller's bytes for as long as
    // the archive is open.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (source == nullptr) {
        std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error(message);
    }
    zip* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (archive == nullptr) {
        // The archive takes over the source only when opening succeeds; until then it must be
        // freed here.
        zip_source_free(source);
        std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw std::runtime_error(message);
    }
    zip_error_fini(&error);
    return Archive(archive);
}

}  // namespace

// Queues an entry for each file and empty folder, then lets zip_close do the reading and
// compressing. The files must therefore stay in place until the close returns.
bool ZipUtils::Zip(const std::string& sourceFolderPath, const std::string& destinationZipPath,
                   CompressionLevel compressionLevel, bool includeBaseDirectory) {
    try {
        const fs::path source = fs::absolute(sourceFolderPath).lexically_normal();
        // A path given as "/tmp/save/" keeps its closing separator when normalized and so has an
        // empty filename. Taking the parent gives "/tmp/save", whose name can then serve as the
        // base directory.
        const fs::path root = source.has_filename() ? source : source.parent_path();
        if (!fs::is_directory(root)) throw std::runtime_error("No folder at " + sourceFolderPath);
        const std::string prefix = includeBaseDirectory ? root.filename().string() + "/" : "";

        Archive archive = OpenFile(destinationZipPath, ZIP_CREATE | ZIP_TRUNCATE);

        std::vector<fs::path> entries;
        for (const auto& entry : fs::recursive_directory_iterator(root)) entries.push_back(entry.path());
        // Directory iteration has no set order; sorting gives the same tree the same order of
        // entries each time.
        std::sort(entries.begin(), entries.end());
        for (const fs::path& path : entries) {
            const std::string name = prefix + path.lexically_relative(root).generic_string();
            if (fs::is_directory(path)) {
                // A folder with contents is implied by the names of what it holds, so only an
                // empty one needs an entry of its own.
                if (!fs::is_empty(path)) continue;
                const zip_int64_t index = zip_dir_add(archive.get(), (name + "/").c_str(), ZIP_FL_ENC_UTF_8);
                if (index < 0) throw std::runtime_error(ArchiveError(archive.get()));
                AddEntryTime(archive.get(), index, LastWriteTime(path.string()));
                continue;
            }
            // From offset 0, with -1 for the whole file.
            zip_source_t* data = zip_source_file(archive.get(), path.c_str(), 0, -1);
            if (data == nullptr) throw std::runtime_error(ArchiveError(archive.get()) + ": " + path.string());
            const zip_int64_t index =
                zip_file_add(archive.get(), name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            if (index < 0) {
                // libzip owns the source only once the add has succeeded.
                zip_source_free(data);
                throw std::runtime_error(ArchiveError(archive.get()));
            }
            const auto method = compressionLevel == CompressionLevel::NoCompression ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
            // Level 1 is the quickest deflate, while 0 leaves the choice to libzip's default.
            const zip_uint32_t level = compressionLevel == CompressionLevel::Fastest ? 1 : 0;
            if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index), method, level) != 0) {
                throw std::runtime_error(ArchiveError(archive.get()));
            }
            AddEntryTime(archive.get(), index, LastWriteTime(path.string()));
        }
        // An unreadable file or a full disk can surface as late as here. When the close fails, the
        // archive stays allocated, and the throw leaves it to ArchiveCloser.
        if (zip_close(archive.get()) != 0) throw std::runtime_error(ArchiveError(archive.get()));
        // A closed archive is freed: it must not be discarded as well.
        std::ignore = archive.release();
        return true;
    } catch (const std::exception& exception) {
        LogError(std::string("ZipUtils::Zip, Failed zipping folder with message: ") + exception.what());
        // A half-written archive would later pass for a whole one.
        std::error_code ignored;
        // The form with an error code is used so that a failed removal does not throw out of the
        // handler.
        fs::remove(destinationZipPath, ignored);
        return false;
    }
}

bool ZipUtils::Extract(const std::string& archivePath, const std::string& destinationFolder,
                       const ArchiveLimits& limits) {
    try {
        const Archive archive = OpenFile(archivePath, ZIP_RDONLY | ZIP_CHECKCONS);
        ExtractToDirectory(archive.get(), fs::file_size(archivePath), destinationFolder, false, limits);
        return true;
    } catch (const std::exception& exception) {
        // What is thrown here carries no stack, so both forms log the message alone.
        LogError(std::string("ZipUtils::Extract, Failed unzipping archive with message: ") + exception.what());
        return false;
    }
}

bool ZipUtils::Extract(std::istream& stream, const std::string& destinationFolder, const ArchiveLimits& limits) {
    try {
        // Stream buffer iterators take the raw bytes, where formatted reading would skip
        // whitespace. The string is declared before the archive and so is destroyed after it.
        const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        const Archive archive = OpenFromBytes(bytes);
        ExtractToDirectory(archive.get(), bytes.size(), destinationFolder, false, limits);
        return true;
    } catch (const std::exception& exception) {
        LogError(std::string("ZipUtils::Extract, Failed unzipping archive with message: ") + exception.what());
        return false;
    }
}

// Goes through the entries twice, first adding up sizes and then writing, so that a refusal by the
// limits comes before the first file.
void ZipUtils::ExtractToDirectory(zip* archive, std::uint64_t archiveBytes, const std::string& destinationFolder,
                                  bool overwrite, const ArchiveLimits& limits) {
    if (archive == nullptr) throw std::invalid_argument("_source");
    if (destinationFolder.empty()) throw std::invalid_argument("_destination_directory_name");
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (static_cast<std::uint64_t>(count) > limits.mostEntries) {
        throw std::runtime_error(fmt::format("The archive has {} entries, more than {}", count, limits.mostEntries));
    }
    // Each entry is held to the size it declares as it is written, so the declared sizes bound what is unpacked.
    std::uint64_t total = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        total += DeclaredSize(archive, index);
        if (total > limits.largestTotal) {
            throw std::runtime_error(fmt::format("The archive unpacks to more than {} bytes", limits.largestTotal));
        }
    }
    // The ratio counts only above the small total. With the defaults, an archive of 20,000 bytes
    // may unpack to 2,000,000: a total of 1,500,000 passes, while 3,000,000 is refused although it
    // is far below the largest total.
    if (total > limits.largestSmallTotal && total > limits.largestRatio * archiveBytes) {
        throw std::runtime_error(fmt::format("The archive unpacks to {} bytes from {}", total, archiveBytes));
    }
    for (zip_int64_t index = 0; index < count; ++index) {
        ExtractRelativeToDirectory(archive, index, destinationFolder, overwrite);
    }
}

void ZipUtils::ExtractRelativeToDirectory(zip* archive, long long index, const std::string& destinationFolder,
                                          bool overwrite) {
    if (archive == nullptr) throw std::invalid_argument("_source");
    if (destinationFolder.empty()) throw std::invalid_argument("_destination_directory_name");
    fs::create_directories(destinationFolder);
    const std::string folder = FolderPrefix(destinationFolder);

    const char* stored = zip_get_name(archive, static_cast<zip_uint64_t>(index), ZIP_FL_ENC_GUESS);
    if (stored == nullptr) throw std::runtime_error(ArchiveError(archive));
    const std::string name = stored;
    // The archive is outside input: its names may climb out, start at the root or carry a NUL.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) {
        throw std::runtime_error("Entry is outside the destination folder: " + name);
    }
    // Under "/data/out/", the name "a/../b" becomes "/data/out/b" and is accepted, while
    // "a/../../x" becomes "/data/x" and fails the prefix test. The second half of the test admits
    // a name that leads back to the folder itself.
    const std::string target = fs::path(folder + name).lexically_normal().string();
    if (target.compare(0, folder.size(), folder) != 0 && target + "/" != folder) {
        throw std::runtime_error("Entry is outside the destination folder: " + name);
    }
    // Zip marks a folder by a closing slash; a name such as "." also normalizes to a path without
    // a filename.
    if (fs::path(target).filename().empty() || name.back() == '/') {
        fs::create_directories(target);
        return;
    }
    // An archive need not list a file's folder before the file, or at all: Zip itself writes
    // entries only for empty folders.
    fs::create_directories(fs::path(target).parent_path());
    ExtractToFile(archive, index, target, overwrite);
}

void ZipUtils::ExtractToFile(zip* archive, long long index, const std::string& destinationFileName, bool overwrite) {
    if (archive == nullptr) throw std::invalid_argument("_source");
    if (destinationFileName.empty()) throw std::invalid_argument("_destination_file_name");
    // Without overwrite, O_EXCL makes an existing path an error instead of replacing it. With
    // overwrite, O_NOFOLLOW still refuses a symbolic link as the last part of the path.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (overwrite ? O_TRUNC : O_EXCL);
    Descriptor file{open(destinationFileName.c_str(), flags, 0644)};
    if (file.fd < 0) throw std::runtime_error("Cannot create " + destinationFileName + ": " + std::strerror(errno));

    const std::unique_ptr<zip_file, EntryCloser> entry(zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0));
    if (!entry) throw std::runtime_error(ArchiveError(archive));
    const std::uint64_t declared = DeclaredSize(archive, index);
    std::uint64_t unpacked = 0;
    std::vector<char> buffer(4096);
    while (true) {
        const zip_int64_t read = zip_fread(entry.get(), buffer.data(), buffer.size());
        if (read < 0) throw std::runtime_error(zip_file_strerror(entry.get()));
        if (read == 0) break;
        unpacked += static_cast<std::uint64_t>(read);
        // Checked before the write, so the excess does not reach the disk. If an entry declares
        // 5000 bytes and two full reads of 4096 arrive, the second makes 8192 and throws, with
        // 4096 written.
        if (unpacked > declared) {
            throw std::runtime_error(
                fmt::format("{} holds more than the {} bytes it declares", destinationFileName, declared));
        }
        // A write may take fewer bytes than offered: if 1000 of 4096 go through, the next round
        // offers the remaining 3096 from offset 1000.
        for (zip_int64_t written = 0; written < read;) {
            const ssize_t step = write(file.fd, buffer.data() + written, static_cast<std::size_t>(read - written));
            if (step < 0) throw std::runtime_error("Cannot write " + destinationFileName + ": " + std::strerror(errno));
            written += step;
        }
    }

    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &info) == 0 && (info.valid & ZIP_STAT_MTIME)) {
        // Access and modification time both get the entry's time. This has to follow the last
        // write, which would set the modification time anew.
        const timespec times[2] = {{info.mtime, 0}, {info.mtime, 0}};
        futimens(file.fd, times);  // a file without its time is still whole
    }
}

}  // namespace engine
