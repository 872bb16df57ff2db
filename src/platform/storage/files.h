#pragma once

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

/// False for a path that is absolute or has a ".." piece, and so could leave the folder it is joined to.
bool StaysInside(std::string_view relativePath);
/// The last piece of a path, without its extension.
std::string Stem(std::string_view path);

}  // namespace engine::files
