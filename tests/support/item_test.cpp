/*
 * Sets up a bare location with two test templates and moves items in it, either with a simulated
 * finger or by placing them directly. Press, MoveTo and Release each run frames, so the game has
 * seen one step before the next; Carry and Drag are built from them, while Drop skips the finger.
 */
#include "support/item_test.h"

#include "items/colliders/item_colliders.h"
#include "items/drag/drag_controller.h"
#include "platform/assets/content.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace rozized {

using namespace engine;

namespace {

// Counts on across the tests of a process, so no two items made here share a name: I_9000_0_Thing,
// then I_9001_0_Thing.
int nextItemId = 9000;

template <class T>
T& Make(std::string_view base, Vec2 position, std::string_view yaml) {
    Entity& entity = InstantiateYaml(fmt::format("name: I_{}_0_Thing\nextends: {}\nposition: [{}, {}]\n{}",
                                                 nextItemId++, base, position.x, position.y, yaml));
    return *Ref(entity.GetComponent<T>());
}

}  // namespace

void ItemTest::SetUp() {
    // Defined before the engine starts; Make extends these templates by name.
    Content::Define("templates/tests/items.yaml", R"(
name: TestItem
extends: Draggable
children: {Bounds: {BoxCollider: [-1, 0, 1, 2]}, Zone: {area: [-1, 0, 1, 2]}}
---
name: TestFurniture
extends: Furniture
children: {Bounds: {BoxCollider: [-1, 0, 1, 2]}}
)");
    EngineTest::SetUp();
    Spawn("{extends: Location, children: {Hud: remove, Managers: {SavableItemsManager: remove}}}");
    RunFrames();
}

ItemDraggable& ItemTest::Item(Vec2 position, std::string_view yaml) {
    return Make<ItemDraggable>("TestItem", position, yaml);
}

ItemBase& ItemTest::Furniture(Vec2 position, std::string_view yaml) {
    return Make<ItemBase>("TestFurniture", position, yaml);
}

ItemDraggable& ItemTest::Shipped(const std::string& templateName, Vec2 position) {
    return ItemDraggable::Template(templateName).Instantiate({.position = Vec3(position, 0)});
}

void ItemTest::Press(Vec2 point, int finger) {
    RunFrames();
    Input::Press(finger, Camera::Main()->WorldToScreen(point));
    RunFrames();
}

void ItemTest::MoveTo(Vec2 point, int finger) {
    Input::Move(finger, Camera::Main()->WorldToScreen(point));
    RunFrames();
}

void ItemTest::Release(int finger) {
    Input::Release(finger);
    RunFrames();
}

void ItemTest::Tap(const ItemBase& item) {
    Press(Part<BoundsCollider>(item).GetCenterPos());
    Release();
}

void ItemTest::Carry(ItemDraggable& item, Vec2 pivot) {
    // The finger holds the middle of the bounds, not the pivot, so this offset is added again at
    // the target. For a grip of (0, 1), a pivot of (5, 0) and a height offset of 2, the finger
    // goes to (5, -1).
    const Vec2 grip = item.GetBoundsCollider().GetCenterPos() - Vec2(item.Position());
    Press(Vec2(item.Position()) + grip);
    // An item is picked up after a short hold, so moving at once would fail the check below.
    RunFor(0.25f);
    ASSERT_TRUE(item.IsDragging()) << item.Name() << " was not picked up";
    MoveTo(pivot + grip - Vec2(0, item.GetDragController().GetHeightOffset()));
    RunFor(0.4f);
}

void ItemTest::Drag(ItemDraggable& item, Vec2 pivot) {
    Carry(item, pivot);
    Release();
    Settle();
}

void ItemTest::Drop(ItemDraggable& item, Vec2 pivot) {
    item.FindPlacementAtTargetPos(pivot, pivot);
    Settle();
}

testing::AssertionResult ItemTest::IsAt(const Component& item, Vec2 position) {
    // Depth is left out: only x and y are compared.
    if (glm::distance(Vec2(item.Position()), position) < 0.02f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << item.Name() << " is at " << ToString(item.Position());
}

}  // namespace rozized
