#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout.
namespace engine {

/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// A text from outside (a link, a setting, a file's name) as it may go into the log: control characters are written
/// as \xNN, so that it cannot forge lines of the log or move a terminal's cursor.
std::string ForLog(std::string_view text);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

// The whole text must be the number, but for blanks around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Stored ids and limits count in UTF-16 units.
std::size_t Utf16Length(std::string_view text);
/// The longest start of `text` that has at most `units` UTF-16 units.
std::string_view Utf16Prefix(std::string_view text, std::size_t units);

}  // namespace engine
