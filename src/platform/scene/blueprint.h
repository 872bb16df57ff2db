#pragma once

#include <list>

#include "platform/core/ordered_map.h"
#include "platform/reflect/node.h"

namespace engine {

/// An object's description with everything that it extends laid underneath. It points into the parsed content.
class Blueprint {
public:
    using Values = OrderedMap<std::string, const Node*>;

    struct Part {
        /// The class's name, and a "#label" when the object has several of the class.
        std::string key;
        Source source;
        Values fields;
    };

    Blueprint(std::string name, const Blueprint* parent) : name(std::move(name)), parent(parent) {}

    /// Lays a description over what is there.
    void Apply(const Node& description);
    /// The value with the parameters of this object and those above it filled in.
    Node Fill(const Node& value) const;
    /// False when `values` has an "if" that is null, false or empty.
    bool IsWanted(const Values& values) const;

    std::string name;
    std::string templateName;
    Source source;
    Values properties;
    std::vector<Part> components;
    std::list<Blueprint> children;

private:
    class Expression;
    /// A parameter whose own value is being filled in; inside that value, its name means an outer one.
    struct Resolving {
        const Node* value;
        const Resolving* outer;
    };

    void Extend(const Node& base);
    void ApplyComponent(const std::string& key, const Node& fields);
    void ApplyChild(std::string_view path, const Node& description);
    Node Fill(const Node& value, const Resolving* resolving) const;
    Node FillText(const Node& value, const Resolving* resolving) const;
    Node Parameter(std::string_view key, Source use, const Resolving* resolving) const;

    const Blueprint* parent;
    Values parameters;
    std::vector<std::string> extended;
};

}  // namespace engine
