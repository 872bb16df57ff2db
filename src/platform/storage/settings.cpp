/*
 * Holds settings as one flat map from dotted keys to text, filled by Set and from YAML files. Load
 * flattens a file into a separate map and merges it into the shared one only after its checks
 * pass, so a file that throws leaves the settings as they were. Constructing a SettingKey
 * registers its name, and Load warns about names that are not registered but still keeps their
 * values.
 */
#include "platform/storage/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/reflect/node.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

std::map<std::string, std::string, std::less<>> values;

// Built on first use, so a SettingKey that is a global in another source file can register during
// static initialization.
std::set<std::string, std::less<>>& KnownKeys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}

// A map window that holds width: 800 becomes the key window.width with the text 800.
void Flatten(const Node& map, const std::string& prefix, std::map<std::string, std::string, std::less<>>& into) {
    for (const auto& [key, value] : map.Members()) {
        if (value.IsMap()) {
            Flatten(value, prefix + key + ".", into);
        } else if (value.IsList()) {
            throw std::runtime_error(fmt::format("{}{} is a list, where a setting is one value", prefix, key));
        } else {
            into[prefix + key] = value.Text();
        }
    }
}

bool HoldsOnlyComments(std::string_view text) {
    return std::ranges::all_of(Split(text, '\n'), [](std::string_view line) {
        line = Trim(line);
        return line.empty() || line.starts_with('#') || line == "---";
    });
}

/// A second document, or anything after the end of the first, would be left out without a word.
bool HoldsMoreThanOneDocument(std::string_view text) {
    // For the lines ---, a: 1, --- the first marker passes, a: 1 sets content and the second
    // marker returns true. Markers are matched before trimming, so an indented --- counts as
    // content.
    bool content = false;
    for (std::string_view line : Split(text, '\n')) {
        const bool marker = line.starts_with("---") || line.starts_with("...");
        if (content && marker) return true;
        line = Trim(line);
        content = content || (!line.empty() && !line.starts_with('#') && !marker);
    }
    return false;
}

}  // namespace

std::string Settings::Get(std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? "" : entry->second;
}

void Settings::Set(std::string_view key, std::string value) { values[std::string(key)] = std::move(value); }

void Settings::Clear() { values.clear(); }

SettingKey::SettingKey(const char* name) : name(name) { KnownKeys().emplace(name); }

void Settings::Load(const std::string& path) {
    const std::optional<std::string> text = files::Read(path);
    if (!text) throw std::runtime_error("Cannot read the settings file " + path);
    // Such a file parses to no map, and the IsMap test below would reject it.
    if (HoldsOnlyComments(*text)) return;
    std::string error;
    const Node root = Node::ParseYaml(*text, {path.c_str(), 1}, &error);
    std::map<std::string, std::string, std::less<>> read;
    if (error.empty() && HoldsMoreThanOneDocument(*text)) error = "it holds more than one document";
    if (error.empty() && root.IsMap()) {
        try {
            Flatten(root, "", read);
        } catch (const std::runtime_error& failure) {
            error = failure.what();
        }
    }
    if (!root.IsMap() || !error.empty()) {
        throw std::runtime_error(
            fmt::format("The settings file {} is not a map of settings{}{}", path, error.empty() ? "" : ": ", error));
    }
    for (const auto& [key, value] : read) {
        if (!KnownKeys().contains(key)) {
            LogWarning(fmt::format("The settings file {} names {}, which is no setting", path, ForLog(key)));
        }
    }
    // Moves over only the keys that read lacks, so the file wins: a=1, b=2 held and b=3 read give
    // a=1, b=3.
    read.merge(values);
    values = std::move(read);
}

}  // namespace engine
