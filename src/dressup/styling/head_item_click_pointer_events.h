#pragma once

#include "items/avatars/category.h"
#include "items/model/click_pointer_events.h"

namespace rozized {

class FlipOnDragController;
class ItemDraggable;
class SavableAvatar;

/// The point of the head at which things of a category sit. Near one of Category::Ignore nothing comes off.
struct CategoriesPosition {
    static void Describe(engine::Type<CategoriesPosition>& type);

    Category category = Category::Ignore;
    engine::Ref<engine::Entity> transform;
};

/// Lets a press on an avatar's head pull off what it wears there; any other press is one on the avatar.
class HeadItemClickPointerEvents : public ClickPointerEvents {
public:
    static void Describe(engine::Type<HeadItemClickPointerEvents>& type);

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

private:
    bool TryStartDragItem(const engine::PointerEvent& event);
    bool TryPullOff(Category category, engine::Vec2 point, const engine::PointerEvent& event);

    engine::Ref<SavableAvatar> savableAvatar;
    engine::Ref<FlipOnDragController> flipOnDragController;
    std::vector<CategoriesPosition> categoriesPositions;
    engine::Ref<ItemDraggable> stylingItemDraggable;
};

}  // namespace rozized
