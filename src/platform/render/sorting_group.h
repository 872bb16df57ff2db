#pragma once

#include "platform/render/sorting.h"

namespace engine {

/// Makes the renderers at and below its entity one thing in the drawing order; among themselves they keep theirs.
class SortingGroup : public Sortable {
public:
    static void Describe(Type<SortingGroup>& type);

    /// Sorts this group at the top level, whatever groups are above it.
    void SetSortAtRoot(bool value) { sortAtRoot = value; }
    bool SortAtRoot() const { return sortAtRoot; }
    SortingGroup* EnclosingGroup() const override { return sortAtRoot ? nullptr : Sortable::EnclosingGroup(); }

private:
    void OnEnable() override { ForgetGroups(); }
    void OnDisable() override { ForgetGroups(); }

    bool sortAtRoot = false;
};

}  // namespace engine
