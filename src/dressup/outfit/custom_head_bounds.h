#pragma once

#include "items/avatars/category.h"
#include "save/components/savable_component.h"

namespace engine {
class PolygonCollider;
}

namespace rozized {

class AttachmentsHandler;

struct CustomBoundsData {
    static void Describe(engine::Type<CustomBoundsData>& type);

    bool isCustomBounds = false;
};

/// Gives the head's collider a larger outline while the avatar wears headgear.
class CustomHeadBounds : public engine::Component, public SavesState<CustomBoundsData> {
public:
    static void Describe(engine::Type<CustomHeadBounds>& type);

private:
    void OnCreate() override;
    CustomBoundsData CaptureState() override { return {isCustomBounds}; }
    void RestoreState(const CustomBoundsData& state) override { UseOutline(state.isCustomBounds); }

    void OnItemAdded(Category category);
    void OnItemRemoved(Category category);
    void UseOutline(bool custom);

    engine::Ref<engine::PolygonCollider> polygonCollider;
    engine::Ref<AttachmentsHandler> attachmentsHandler;
    std::vector<engine::Vec2> customPoints;

    /// The collider's own outline, noted before it is first replaced.
    std::vector<engine::Vec2> defaultPoints;
    bool isCustomBounds = false;
};

}  // namespace rozized
