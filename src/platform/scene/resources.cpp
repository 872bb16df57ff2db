/*
 * Translates a game path through the longest fitting mount, and finds names and texts from the
 * result.
 */
#include "platform/scene/resources.h"

#include "platform/assets/content.h"
#include "platform/storage/files.h"

namespace engine {

std::optional<std::string> Resources::Resolve(std::string_view path) {
    if (!files::StaysInside(path)) return std::nullopt;
    while (path.ends_with('/')) path.remove_suffix(1);
    const Node::Member* longest = nullptr;
    for (const Node::Member& mount : Content::Project()["mounts"].Members()) {
        // The slash keeps whole folder names apart: a mount `data` fits `data` and `data/a`, but
        // not `database`.
        const bool fits = path == mount.key || path.starts_with(mount.key + "/");
        if (fits && (!longest || mount.key.size() > longest->key.size())) longest = &mount;
    }
    if (!longest) return std::nullopt;
    // With `data/maps` mounted on `levels`, `data/maps/one` becomes `levels/one`.
    return longest->value.Text() + std::string(path.substr(longest->key.size()));
}

std::string Resources::NameAt(std::string_view path) {
    const std::optional<std::string> resolved = Resolve(path);
    return resolved ? files::Stem(*resolved) : "";
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    const std::optional<std::string> resolved = Resolve(path);
    if (!resolved) return std::nullopt;
    if (Content::Exists(*resolved)) return Content::ReadText(*resolved);
    for (const std::string& file : Content::List(resolved->substr(0, resolved->rfind('/')))) {
        // Reached when no file has the exact name; `texts/intro` then finds `texts/intro.txt`, and
        // the first match in the listing wins.
        if (file.substr(0, file.rfind('.')) == *resolved) return Content::ReadText(file);
    }
    return std::nullopt;
}

}  // namespace engine
