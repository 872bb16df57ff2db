#pragma once

#include <optional>

#include "platform/assets/assets.h"
#include "platform/scene/template.h"

namespace engine {

/// Content by the fixed paths that the game and its saved files use. The `mounts` of project.yaml say which folder of
/// content/ a path's start stands for. Templates and assets are found by the path's last piece, without its extension.
class Resources {
public:
    /// The path below content/; null when no mount fits or the path leaves its folder.
    static std::optional<std::string> Resolve(std::string_view path);

    /// Empty when there is no such template.
    template <class T = Entity>
    static Template<T> LoadTemplate(std::string_view path) {
        Template<T> found(NameAt(path));
        return found ? found : Template<T>();
    }
    template <class T>
    static T* Load(std::string_view path) {
        return Assets::Find<T>(NameAt(path));
    }
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        const std::optional<std::string> resolved = Resolve(folder);
        return resolved ? Assets::All<T>(*resolved) : std::vector<T*>();
    }
    /// The path may leave out the file's extension.
    static std::optional<std::string> LoadText(std::string_view path);

private:
    static std::string NameAt(std::string_view path);
};

}  // namespace engine
