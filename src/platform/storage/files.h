#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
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

enum class Flush { No, ToDisk };
/// Makes the folders above it, writes a temporary file and renames that, so that a failure or a killed process leaves
/// the old bytes. Flush::ToDisk also guards against a power cut, and is slow.
void WriteAtomically(const std::string& path, std::string_view bytes, Flush flush = Flush::No);
void Append(const std::string& path, std::string_view bytes);
void Rename(const std::string& from, const std::string& to);
void MakeFolders(const std::string& path);
/// A file, or a folder with all in it; false when there was nothing.
bool Remove(const std::string& path);

/// The names, sorted; empty for a missing folder.
std::vector<std::string> ListFiles(const std::string& folder, std::string_view extension = "");
std::vector<std::string> ListFolders(const std::string& folder);

/// Writes and removals that take effect together. They are held in memory until Commit, which writes each new file
/// beside its target, then a journal naming them all, then renames them into place and removes the journal. A kill
/// or a failure before the journal is complete leaves every old file; after it, FinishBatch puts in the rest.
class Batch {
public:
    explicit Batch(std::string journal);

    void Write(const std::string& path, std::string bytes);
    void Remove(const std::string& path);
    /// What the batch will leave at the path: null when it does not touch it, an empty optional when it removes it.
    const std::optional<std::string>* Find(const std::string& path) const;
    bool IsEmpty() const { return changes.empty(); }

    /// Throws Error, and then has changed nothing. A file whose bytes are already those is not written again.
    void Commit(Flush flush = Flush::No);

private:
    std::string journal;
    std::map<std::string, std::optional<std::string>> changes;
};

/// Completes the batch whose journal a kill left behind, or drops its new files when the journal was not complete.
/// True when there was one.
bool FinishBatch(const std::string& journal);

/// For tests: asked before each file is written, renamed or removed; true makes that step fail as a full disk would.
void SetFaultHook(std::function<bool(const std::string& path)> hook);

/// False for a path that is absolute or has a ".." piece, and so could leave the folder it is joined to.
bool StaysInside(std::string_view relativePath);
/// The last piece of a path, without its extension.
std::string Stem(std::string_view path);

}  // namespace engine::files
