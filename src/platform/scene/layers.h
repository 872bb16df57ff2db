#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

namespace engine {

class Node;
class Reader;

/// The `layers` of project.yaml, by which cameras and physics queries choose objects. "Default" is 0.
class Layers {
public:
    static std::optional<int> Find(std::string_view name);
    /// Throws for an unknown name.
    static int Index(std::string_view name);
    static std::string Name(int layer);
};

/// In content: a layer's name, a list of names, or `all`.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
    void Read(const Node& node, Reader& reader);

    std::uint32_t bits = 0;
};

}  // namespace engine
