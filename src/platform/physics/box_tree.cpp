#include "platform/physics/box_tree.h"

#include <utility>

namespace engine {
namespace {

/// How far each box is grown, so that a box that moves by less stays where it is in the tree.
constexpr float kMargin = 0.1f;

Rect Grown(const Rect& box, float by) { return {box.min - Vec2(by), box.max + Vec2(by)}; }

bool Holds(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

/// What it costs to visit a box: a query of any size meets it as often as its edges are long.
float Cost(const Rect& box) { return 2 * (box.Size().x + box.Size().y); }

}  // namespace

int BoxTree::Add(const Rect& box, void* value) {
    const int leaf = Allocate();
    nodes[leaf].box = Grown(box, kMargin);
    nodes[leaf].value = value;
    Insert(leaf);
    return leaf;
}

void BoxTree::Remove(int proxy) {
    Unlink(proxy);
    Free(proxy);
}

void BoxTree::Move(int proxy, const Rect& box) {
    const Rect grown = Grown(box, kMargin);
    // A grown box that still holds the box stays, unless the box has shrunk far within it.
    if (Holds(nodes[proxy].box, box) && Holds(Grown(grown, 4 * kMargin), nodes[proxy].box)) return;
    Unlink(proxy);
    nodes[proxy].box = grown;
    Insert(proxy);
}

void BoxTree::Build(std::span<const Entry> entries, std::span<const std::uint32_t> order) {
    Clear();
    if (entries.empty()) return;
    const int leaves = static_cast<int>(entries.size());
    nodes.resize(2 * entries.size() - 1);
    for (int at = 0; at < leaves; ++at) {
        nodes[at] = {.box = Grown(entries[at].box, kMargin), .value = entries[at].value};
    }
    // Each range of the order is split in halves, so the two sides of every node differ in height by one at most; a
    // node comes before those below it, where a query looks next.
    int next = leaves;
    const auto build = [&](const auto& self, int first, int end) -> int {
        if (end - first == 1) return order.empty() ? first : static_cast<int>(order[first]);
        const int node = next++;
        const int middle = first + (end - first) / 2;
        const int low = self(self, first, middle), high = self(self, middle, end);
        nodes[node] = {.first = low, .second = high};
        nodes[low].parent = nodes[high].parent = node;
        Fit(nodes[node]);
        return node;
    };
    root = build(build, 0, leaves);
}

void BoxTree::Clear() {
    nodes.clear();
    root = freeList = kNone;
}

int BoxTree::Allocate() {
    if (freeList == kNone) {
        nodes.emplace_back();
        return static_cast<int>(nodes.size() - 1);
    }
    const int node = std::exchange(freeList, nodes[freeList].parent);
    nodes[node] = {};
    return node;
}

void BoxTree::Free(int node) {
    nodes[node] = {.parent = freeList, .height = -1};
    freeList = node;
}

void BoxTree::Insert(int leaf) {
    if (root == kNone) {
        root = leaf;
        nodes[leaf].parent = kNone;
        return;
    }
    // Down the side where the leaf adds the least, until a new parent of the leaf and a node costs less than going
    // further: what a node grows by is paid by every step below it too.
    const Rect box = nodes[leaf].box;
    int at = root;
    while (!nodes[at].IsLeaf()) {
        const Node& node = nodes[at];
        const float joined = Cost(node.box.Including(box));
        const float here = 2 * joined;
        const float inherited = 2 * (joined - Cost(node.box));
        const auto below = [&](int child) {
            const Rect& childBox = nodes[child].box;
            const float with = Cost(childBox.Including(box));
            return inherited + (nodes[child].IsLeaf() ? with : with - Cost(childBox));
        };
        const float first = below(node.first), second = below(node.second);
        if (here < first && here < second) break;
        at = first < second ? node.first : node.second;
    }
    const int sibling = at;
    const int former = nodes[sibling].parent;
    const int parent = Allocate();
    nodes[parent] = {.parent = former, .first = sibling, .second = leaf};
    Fit(nodes[parent]);
    if (former == kNone) {
        root = parent;
    } else {
        Node& above = nodes[former];
        (above.first == sibling ? above.first : above.second) = parent;
    }
    nodes[sibling].parent = nodes[leaf].parent = parent;
    Refit(parent);
}

void BoxTree::Unlink(int leaf) {
    if (leaf == root) {
        root = kNone;
        return;
    }
    const int parent = nodes[leaf].parent;
    const int grandparent = nodes[parent].parent;
    const int sibling = nodes[parent].first == leaf ? nodes[parent].second : nodes[parent].first;
    nodes[sibling].parent = grandparent;
    Free(parent);
    if (grandparent == kNone) {
        root = sibling;
        return;
    }
    Node& above = nodes[grandparent];
    (above.first == parent ? above.first : above.second) = sibling;
    Refit(grandparent);
}

void BoxTree::Refit(int node) {
    while (node != kNone) {
        node = Rebalance(node);
        Fit(nodes[node]);
        node = nodes[node].parent;
    }
}

int BoxTree::Rebalance(int node) {
    Node& top = nodes[node];
    if (top.IsLeaf()) return node;
    const int lean = nodes[top.second].height - nodes[top.first].height;
    if (lean >= -1 && lean <= 1) return node;
    // The taller child takes the node's place, and the node takes the shorter of that child's two.
    const int tall = lean > 0 ? top.second : top.first;
    Node& lifted = nodes[tall];
    const bool firstTaller = nodes[lifted.first].height > nodes[lifted.second].height;
    const int kept = firstTaller ? lifted.first : lifted.second;
    const int given = firstTaller ? lifted.second : lifted.first;
    lifted.parent = top.parent;
    if (top.parent == kNone) {
        root = tall;
    } else {
        Node& above = nodes[top.parent];
        (above.first == node ? above.first : above.second) = tall;
    }
    (top.first == tall ? top.first : top.second) = given;
    nodes[given].parent = node;
    top.parent = tall;
    lifted.first = node;
    lifted.second = kept;
    Fit(top);
    Fit(lifted);
    return tall;
}

void BoxTree::Fit(Node& node) const {
    const Node &first = nodes[node.first], &second = nodes[node.second];
    node.box = first.box.Including(second.box);
    node.height = 1 + std::max(first.height, second.height);
}

}  // namespace engine
