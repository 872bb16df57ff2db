#include "platform/storage/settings.h"

#include <fmt/format.h>

#include <map>

#include "platform/reflect/node.h"
#include "platform/storage/files.h"

namespace engine {
namespace {

std::map<std::string, std::string, std::less<>> values;

void Flatten(const Node& map, const std::string& prefix) {
    for (const auto& [key, value] : map.Members()) {
        if (value.IsMap()) {
            Flatten(value, prefix + key + ".");
        } else {
            values[prefix + key] = value.Text();
        }
    }
}

}  // namespace

std::string Settings::Get(std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? "" : entry->second;
}

void Settings::Set(std::string_view key, std::string value) { values[std::string(key)] = std::move(value); }

void Settings::Load(const std::string& path) {
    const std::optional<std::string> text = files::Read(path);
    if (!text) throw std::runtime_error("Cannot read the settings file " + path);
    // The extra key tells a file of nothing but comments from one that does not parse.
    std::string error;
    const Node root = Node::ParseYaml(*text + "\n~end: true\n", {path.c_str(), 1}, &error);
    if (!root.IsMap() || !error.empty()) {
        throw std::runtime_error(
            fmt::format("The settings file {} is not a map of settings{}{}", path, error.empty() ? "" : ": ", error));
    }
    Flatten(root, "");
}

}  // namespace engine
