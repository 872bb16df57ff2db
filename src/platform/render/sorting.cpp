/*
 * Builds the keys that decide drawing order. A key holds one step for each enclosing group,
 * outermost first, then the item's own step, and keys compare step by step, so a group's members
 * stay together against everything outside it. Each sortable caches its nearest group; a shared
 * version number, raised by ForgetGroups, makes all those caches stale at once.
 */
#include "platform/render/sorting.h"

#include "platform/assets/content.h"
#include "platform/render/renderer.h"
#include "platform/render/sorting_group.h"

namespace engine {
namespace {

std::uint64_t lastSerial = 0;

const std::vector<std::string>& LayerNames() {
    // Read once, on first use; later calls return the same list.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> listed;
        for (const Node& item : Content::Project()["sortingLayers"].Items()) listed.push_back(item.Text());
        if (std::ranges::count(listed, "Default") == 0) listed.insert(listed.begin(), "Default");
        return listed;
    }();
    return names;
}

auto DefaultLayer() { return std::ranges::find(LayerNames(), "Default"); }

/// The nearest working group at or above the entity, other than `except`.
SortingGroup* GroupAround(const Entity& entity, const Sortable* except) {
    for (const Entity* at = &entity; at; at = at->Parent()) {
        SortingGroup* group = at->GetComponent<SortingGroup>();
        if (group && group != except && group->IsActiveAndEnabled()) return group;
    }
    return nullptr;
}

}  // namespace

std::optional<SortingLayer> SortingLayer::Find(std::string_view name) {
    const auto found = std::ranges::find(LayerNames(), name);
    if (found == LayerNames().end()) return std::nullopt;
    // With layers Back, Default and Front, the ranks are -1, 0 and 1.
    return SortingLayer{static_cast<int>(found - DefaultLayer())};
}

SortingLayer SortingLayer::Named(std::string_view name) {
    if (const std::optional<SortingLayer> layer = Find(name)) return *layer;
    throw std::invalid_argument("Unknown sorting layer '" + std::string(name) + "'");
}

std::string SortingLayer::Name() const { return DefaultLayer()[rank]; }

void SortingLayer::Read(const Node& node, Reader& reader) {
    if (const std::optional<SortingLayer> layer = Find(node.Text())) {
        *this = *layer;
    } else {
        reader.Fail(node, "unknown sorting layer '" + node.Text() + "'");
    }
}

SortKey SortKey::Of(const Entity& entity) {
    if (const Renderer* renderer = entity.GetComponent<Renderer>()) return renderer->GetSortKey();
    const SortingGroup* group = GroupAround(entity, nullptr);
    SortKey key = group ? group->GetSortKey() : SortKey();
    // The serial stays 0, below that of any sortable, so the entity lies behind one that is
    // otherwise equal.
    key.steps.push_back({.nearness = -entity.Position().z});
    return key;
}

void Sortable::Describe(Type<Sortable>& type) {
    type.Field("layer", &Sortable::layer);
    type.Field("order", &Sortable::order);
}

// Counting starts at 1 and follows construction order, which breaks ties the same way every time.
Sortable::Sortable() : serial(++lastSerial) {}

void Sortable::ForgetGroups() { ++groupsVersion; }

SortingGroup* Sortable::EnclosingGroup() const {
    // The cache is trusted only while this is active and enabled; otherwise each call searches
    // again. A hierarchy change sets `groupSeenAt` to 0, which never matches because versions
    // start at 1.
    if (groupSeenAt != groupsVersion || !IsActiveAndEnabled()) {
        // Passing `this` keeps a group from finding itself, which would make the recursion in
        // AppendSortSteps endless. A renderer on the group's own entity still finds that group.
        group = GroupAround(GetEntity(), this);
        groupSeenAt = groupsVersion;
    }
    return group;
}

bool Sortable::IsInside(const SortingGroup& outer) const {
    const SortingGroup* enclosing = EnclosingGroup();
    return enclosing && (enclosing == &outer || enclosing->IsInside(outer));
}

void Sortable::AppendSortSteps(std::vector<SortKey::Step>& steps) const {
    // The enclosing group adds its steps first, which puts the outermost at the front.
    if (const SortingGroup* enclosing = EnclosingGroup()) enclosing->AppendSortSteps(steps);
    steps.push_back({layer, order, -Position().z, serial});
}

SortKey Sortable::GetSortKey() const {
    SortKey key;
    AppendSortSteps(key.steps);
    return key;
}

}  // namespace engine
