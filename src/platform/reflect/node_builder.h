#pragma once

#include <string>
#include <unordered_set>

#include "platform/reflect/node.h"

namespace engine {

/// Assembles a tree from the events of a parser.
class NodeBuilder {
public:
    /// With `tracksKeys`, WouldRepeatKey can be asked at no cost however long a map grows.
    explicit NodeBuilder(bool tracksKeys = false) : tracksKeys(tracksKeys) {}

    void Open(Node container) { open.push_back({std::move(container), std::nullopt, {}}); }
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
            if (tracksKeys) open.back().keys.insert(*key);
        }
    }

    std::size_t Depth() const { return open.size(); }
    bool WouldRepeatKey(std::string_view text) const {
        return !open.empty() && !open.back().key && open.back().keys.contains(std::string(text));
    }

    Node result;

private:
    struct Level {
        Node node;
        std::optional<std::string> key;
        std::unordered_set<std::string> keys;
    };
    bool tracksKeys;
    std::vector<Level> open;
};

}  // namespace engine
