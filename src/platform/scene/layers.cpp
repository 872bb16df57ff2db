/*
 * Maps layer names to numbers and masks. A layer's number is its position in the project's
 * `layers` list, so reordering that list changes what a stored number means. Find answers with
 * nothing for an unknown name, Index throws, and LayerMask::Read reports it and goes on.
 */
#include "platform/scene/layers.h"

#include <fmt/format.h>

#include "platform/assets/content.h"
#include "platform/reflect/type.h"

namespace engine {
namespace {

const std::vector<Node>& Names() { return Content::Project()["layers"].Items(); }

}  // namespace

std::optional<int> Layers::Find(std::string_view name) {
    const auto layer = std::ranges::find(Names(), name, &Node::Text);
    return layer == Names().end() ? std::nullopt : std::optional<int>(layer - Names().begin());
}

int Layers::Index(std::string_view name) {
    if (const std::optional<int> layer = Find(name)) return *layer;
    throw std::invalid_argument(fmt::format("There is no layer '{}'", name));
}

// Throws std::out_of_range for a number outside the list.
std::string Layers::Name(int layer) { return Names().at(layer).Text(); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Layers 0 and 3 give binary 1001, which is 9.
    for (const std::string_view name : names) mask.bits |= 1u << Layers::Index(name);
    return mask;
}

void LayerMask::Read(const Node& node, Reader& reader) {
    std::vector<std::string> names;
    ReadValue(names, node, reader);
    bits = 0;
    for (const std::string& name : names) {
        // Looked up first, so a layer that is really named `all` wins over the keyword.
        if (const std::optional<int> layer = Layers::Find(name)) {
            bits |= 1u << *layer;
        } else if (name == "all") {
            *this = All();
        } else {
            reader.Fail(node, fmt::format("there is no layer '{}'", name));
        }
    }
}

}  // namespace engine
