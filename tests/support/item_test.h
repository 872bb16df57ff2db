#pragma once

#include "items/drag/item_draggable.h"
#include "items/model/items_container.h"
#include "support/engine_test.h"

namespace rozized {

/// An empty location from x = -40 to 40 that saves nothing, with the shipped tuning and the ground line at kGround.
/// The view shows x = -25.6 to 25.6, and does not scroll for items between -18 and 18.
class ItemTest : public engine::EngineTest {
protected:
    static constexpr float kGround = -4.5f;

    void SetUp() override;

    /// A Draggable of 2 x 2 units; `yaml` is laid over it.
    static ItemDraggable& Item(engine::Vec2 position, std::string_view yaml = "");
    /// Furniture of 2 x 2 units; `yaml` is laid over it.
    static ItemBase& Furniture(engine::Vec2 position, std::string_view yaml = "");
    /// An item of a shipped template.
    static ItemDraggable& Shipped(const std::string& templateName, engine::Vec2 position);
    template <class T>
    static T& Part(const engine::Component& item) {
        return *engine::Ref<T>(item.GetEntity().GetComponentInChildren<T>(engine::Inactive::Include));
    }

    // Real touches, at points in the world.
    static void Press(engine::Vec2 point, int finger = 0);
    static void MoveTo(engine::Vec2 point, int finger = 0);
    static void Release(int finger = 0);
    static void Tap(const ItemBase& item);
    /// Picks the item up and holds it with its pivot at `pivot`.
    static void Carry(ItemDraggable& item, engine::Vec2 pivot);
    /// Carries it, lets go and waits until all has come to rest.
    static void Drag(ItemDraggable& item, engine::Vec2 pivot);
    /// Without a finger, so that only placements take part.
    static void Drop(ItemDraggable& item, engine::Vec2 pivot);
    static void Settle() { RunFor(1.5f); }

    static testing::AssertionResult IsAt(const engine::Component& item, engine::Vec2 position);
};

}  // namespace rozized
