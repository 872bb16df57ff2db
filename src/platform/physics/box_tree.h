#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace engine {

/// Boxes with a value each, in a tree of the boxes around them, to find those that overlap a box. Each box is kept
/// grown by a margin, so that a small move costs nothing. A crowd is best given to Build at once: it lays the whole
/// tree out side by side in one pass, where adding the boxes one by one seeks a place in the tree for each.
class BoxTree {
public:
    struct Entry {
        Rect box;
        void* value;
    };

    /// Gives the proxy by which the box is known from now on.
    int Add(const Rect& box, void* value);
    void Remove(int proxy);
    void Move(int proxy, const Rect& box);
    void* Value(int proxy) const { return nodes[proxy].value; }

    /// Holds `entries` alone, the proxy of each its place in the list. The tree joins them in the order of `order`, a
    /// permutation of their places, whose neighbours become neighbours in the tree: it should run along a curve
    /// through them. Without it, they are joined in their own order.
    void Build(std::span<const Entry> entries, std::span<const std::uint32_t> order = {});
    /// Empty, keeping its memory for what comes next.
    void Clear();

    /// Calls `visit(proxy)` for each box that meets `box`, grown by the margin at most, until it returns false.
    template <typename Visit>
    void Query(const Rect& box, Visit&& visit) const;

private:
    static constexpr int kNone = -1;

    struct Node {
        Rect box;
        void* value = nullptr;
        /// The next free node, for a free one.
        int parent = kNone;
        int first = kNone, second = kNone;
        /// Zero for a leaf, less for a free node.
        int height = 0;

        bool IsLeaf() const { return first == kNone; }
    };

    int Allocate();
    void Free(int node);
    void Insert(int leaf);
    void Unlink(int leaf);
    /// Fits each node from `node` up to the root around its children, turning those that lean too far.
    void Refit(int node);
    int Rebalance(int node);
    void Fit(Node& node) const;

    std::vector<Node> nodes;
    int root = kNone;
    int freeList = kNone;
};

template <typename Visit>
void BoxTree::Query(const Rect& box, Visit&& visit) const {
    if (root == kNone) return;
    // A balanced tree of a billion leaves is not 64 deep, and few queries go on past the first branches.
    constexpr int kShallow = 64;
    int shallow[kShallow];
    std::vector<int> deep;
    int count = 0;
    shallow[count++] = root;
    while (count > 0 || !deep.empty()) {
        int at;
        if (!deep.empty()) {
            at = deep.back();
            deep.pop_back();
        } else {
            at = shallow[--count];
        }
        const Node& node = nodes[at];
        if (!node.box.Intersects(box)) continue;
        if (node.IsLeaf()) {
            if (!visit(at)) return;
            continue;
        }
        for (const int child : {node.first, node.second}) {
            if (count < kShallow) {
                shallow[count++] = child;
            } else {
                deep.push_back(child);
            }
        }
    }
}

}  // namespace engine
