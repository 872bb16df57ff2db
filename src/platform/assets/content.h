#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/reflect/node.h"

namespace engine {

/// One template or data asset. A file holds one, named after the file, or several, parted by `---` and each with
/// `name:`.
struct Document {
    std::string name;
    /// Of the file, below content/.
    std::string path;
    std::string text;
    Source source;

    /// Parsed on first use.
    const Node& Root() const;

private:
    mutable std::optional<Node> root;
};

/// The files of content/. Paths are relative to that folder.
class Content {
public:
    static std::string FullPath(std::string_view path);
    /// The place of a file that the bake makes.
    static std::string BakedPath(std::string_view path);

    static bool Exists(std::string_view path);
    static std::optional<std::string> ReadText(std::string_view path);
    /// Parsed once; null when there is no such file.
    static const Node* ReadYaml(std::string_view path);
    /// The files at or below a folder, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension = "");

    /// content/project.yaml.
    static const Node& Project();
    /// The documents below "templates" or "data", in file order.
    static const std::vector<const Document*>& Documents(std::string_view folder);
    static std::vector<const Document*> FindDocuments(std::string_view folder, std::string_view name);

    /// Adds a file that exists only in memory, or stands in for one of content/, until the engine shuts down; for
    /// tests. It may come before the start.
    static void Define(const std::string& path, std::string text);

    /// After CheckAllContent: the component classes that no scene or template uses.
    static std::vector<std::string> UnusedComponents();
};

}  // namespace engine
