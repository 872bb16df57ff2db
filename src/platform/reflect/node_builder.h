#pragma once

#include "platform/reflect/node.h"

namespace engine {

/// Assembles a tree from the events of a parser.
class NodeBuilder {
public:
    void Open(Node container) { open.push_back({std::move(container), std::nullopt}); }
    void Close() {
        Node container = std::move(open.back().node);
        open.pop_back();
        Value(std::move(container));
    }
    /// Inside a map, keys and values come in turn.
    void Value(Node value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().node.IsList()) {
            open.back().node.Add(std::move(value));
        } else if (std::optional<std::string>& key = open.back().key; key) {
            open.back().node.Append(std::move(*key), std::move(value));
            key.reset();
        } else {
            key = value.Text();
        }
    }

    std::size_t Depth() const { return open.size(); }
    bool WouldRepeatKey(std::string_view text) const {
        return !open.empty() && !open.back().key && open.back().node.Find(text);
    }

    Node result;

private:
    struct Level {
        Node node;
        std::optional<std::string> key;
    };
    std::vector<Level> open;
};

}  // namespace engine
