#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// Plain file access, safe on any thread. Bytes are kept in std::string.
namespace engine::files {

/// What the writing operations throw; its message names the path and the cause.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);
/// Null when the file cannot be read.
std::optional<std::string> Read(const std::string& path);
/// The same, where `error` tells a file that cannot be read (EACCES, EIO, or EFBIG beyond `most` bytes) from one
/// that is not there, whose name the system refuses, or that is not a regular file, which are null with no error.
std::optional<std::string> Read(const std::string& path, std::error_code& error, std::size_t most = SIZE_MAX);

enum class Flush { No, ToDisk };
/// Makes the folders above it, writes a temporary file and renames that, so that a failure or a killed process leaves
/// the old bytes. Flush::ToDisk also guards against a power cut, and is slow.
void WriteAtomically(const std::string& path, std::string_view bytes, Flush flush = Flush::No);
void Append(const std::string& path, std::string_view bytes);
/// Flush::ToDisk makes the new name outlast a power cut.
void Rename(const std::string& from, const std::string& to, Flush flush = Flush::No);
void MakeFolders(const std::string& path);
/// A file, or a folder with all in it; false when there was nothing.
bool Remove(const std::string& path);

/// The names, sorted; empty for a missing folder.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension = "");
std::vector<std::string> ListFolders(const std::string& folder);

/// Writes and removals that take effect together. They are held in memory until Commit, which writes a journal that
/// holds them all and puts it on the disk, then writes each new file beside its target and renames it into place.
/// The files are put on the disk in the background, and then the journal goes. A kill, a power cut or a failure
/// before the journal is whole leaves every old file; after it, FinishBatch puts in whatever is missing. The journal
/// names the files from its own folder, so the folder may be moved between a kill and the next start. A file that no
/// retry can put in (its name is refused, or a folder is in its way) is left out with a warning, and the rest go in.
class Batch {
public:
    explicit Batch(std::string journal);

    /// Throws Error for a path outside the journal's folder.
    void Write(const std::string& path, std::string bytes);
    void Remove(const std::string& path);
    /// What the batch will leave at the path: null when it does not touch it, an empty optional when it removes it.
    const std::optional<std::string>* Find(const std::string& path) const;
    bool IsEmpty() const { return changes.empty(); }

    /// Finishes the batch before it first. Throws Error: before its journal is on the disk it has then changed
    /// nothing, and after it the rest goes in at the next FinishBatch. A file whose bytes are already those is not
    /// written again.
    void Commit();

private:
    std::string journal;
    std::map<std::string, std::optional<std::string>> changes;
};

/// Completes the batch whose journal a failure, a kill or a power cut left behind, once the files of the last batch
/// are on the disk, and removes what an abandoned one left. True when there was a journal. Throws Error when the
/// batch cannot be completed, and then keeps its journal.
bool FinishBatch(const std::string& journal);

/// Removes below the folder what writes that were cut short leave: a batch's new files (`.staged`) and temporary ones
/// (`.partial`). For a start, before anything is written there, once its batch is finished.
void RemoveLeftovers(const std::string& folder);

/// A step of writing a file, which a test can make fail.
enum class Step { Write, Rename, Remove, Sync };
/// For tests: asked before each step of writing; an error number (such as EIO) makes that step fail with it.
/// Reading files asks a hook of its own, SetReadFaultHook.
using FaultHook = std::function<int(Step step, const std::string& path)>;
void SetFaultHook(FaultHook hook);
/// The same, where each step that the hook answers true for fails as a full disk would.
void SetFaultHook(std::function<bool(const std::string& path)> hook);
void SetFaultHook(std::nullptr_t);
/// For tests: asked before each file is read; an error number (such as EACCES) makes the read fail with it.
void SetReadFaultHook(std::function<int(const std::string& path)> hook);

/// False for a path that is absolute or has a ".." piece, and so could leave the folder it is joined to.
bool StaysInside(std::string_view relativePath);
/// The last piece of a path, without its extension.
std::string Stem(std::string_view path);

}  // namespace engine::files
