#pragma once

#include <compare>
#include <vector>

#include "platform/scene/component.h"

namespace engine {

class SortingGroup;

/// One of the `sortingLayers` of project.yaml, which lists them back to front. In content: its name.
struct SortingLayer {
    static std::optional<SortingLayer> Find(std::string_view name);
    /// Throws for an unknown name.
    static SortingLayer Named(std::string_view name);

    std::string Name() const;
    void Read(const Node& node, Reader& reader);
    auto operator<=>(const SortingLayer&) const = default;

    /// Counted from "Default".
    int rank = 0;
};

/// A place in the drawing order: what compares greater is in front.
struct SortKey {
    /// The place among the members of one group, or at the top level.
    struct Step {
        auto operator<=>(const Step&) const = default;

        SortingLayer layer;
        int order = 0;
        /// Minus the world z.
        float nearness = 0;
        /// Of two things that are otherwise equal, the one made later is in front.
        std::uint64_t serial = 0;
    };

    /// The place of the entity's renderer. An entity without one counts as order 0, at its own z, inside its groups.
    static SortKey Of(const Entity& entity);
    auto operator<=>(const SortKey&) const = default;

    /// From the outermost group inwards.
    std::vector<Step> steps;
};

/// What renderers and sorting groups share: `layer` and `order`.
class Sortable : public Component {
public:
    static void Describe(Type<Sortable>& type);
    Sortable();

    int SortingOrder() const { return order; }
    void SetSortingOrder(int newOrder) { order = newOrder; }
    SortingLayer GetSortingLayer() const { return layer; }
    void SetSortingLayer(SortingLayer newLayer) { layer = newLayer; }
    void SetSortingLayer(std::string_view name) { layer = SortingLayer::Named(name); }

    /// The group inside which this is sorted; null at the top level.
    virtual SortingGroup* EnclosingGroup() const;
    bool IsInside(const SortingGroup& group) const;
    /// The group that EnclosingGroup found last, while no group has come or gone since; else null. For asking for it
    /// ahead of a pass.
    const SortingGroup* GroupFound() const { return groupSeenAt == groupsVersion ? group : nullptr; }
    /// Adds the steps of this one's SortKey.
    void AppendSortSteps(std::vector<SortKey::Step>& steps) const;
    SortKey GetSortKey() const;

protected:
    void OnHierarchyChanged() override { groupSeenAt = 0; }
    /// Has everything look for its group again.
    static void ForgetGroups();

private:
    /// Goes up whenever a group comes or goes.
    static inline std::uint64_t groupsVersion = 1;

    SortingLayer layer;
    int order = 0;
    std::uint64_t serial;
    mutable SortingGroup* group = nullptr;
    mutable std::uint64_t groupSeenAt = 0;
};

}  // namespace engine
