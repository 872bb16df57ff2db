#pragma once

#include "platform/engine.h"

namespace engine {
class BoxCollider;
class SortingGroup;
}  // namespace engine

namespace rozized {

class SavableStaticContainer;

/// One shelf of the suitcase.
class ItemsSelectionSlot : public engine::Component {
public:
    static constexpr engine::Vec2 SCALE_RANGE{0.85f, 1};
    // The drop zones of the upper and the lower shelf.
    static constexpr float HEIGHT_1 = 4.7f, OFFSET_1 = 1.57f;
    static constexpr float HEIGHT_2 = 10, OFFSET_2 = -3.14f;

    static void Describe(engine::Type<ItemsSelectionSlot>& type);

    /// Call once. Row 0 is the upper shelf.
    void SetBoxColliderSize(float width, float height, float scale, int row);

    SavableStaticContainer& Savable() const { return *savableStaticContainer; }
    engine::SortingGroup& GetSortingGroup() const { return *sortingGroup; }

private:
    engine::Ref<engine::BoxCollider> boxCollider, overlapInteraction;
    engine::Vec2 placementAreaPos{0};
    engine::Ref<SavableStaticContainer> savableStaticContainer;
    engine::Ref<engine::SortingGroup> sortingGroup;
};

}  // namespace rozized
