/*
 * Builds a minimal scene with a sidebar and a scroll area, then expands and collapses the sidebar
 * to check that the extra scroll range and the panel's resting place follow.
 */
#include "home/mode/collapsable_sidebar.h"
#include "items/location/area_bounds_manager.h"
#include "platform/ui/ui_rect.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using namespace engine;
using CollapsableSidebarTest = EngineTest;

TEST_F(CollapsableSidebarTest, TheSidebarWidensTheScrollRangeByWhatItCovers) {
    Entity& root = Spawn(R"(
children:
  Camera: {Camera: {}}
  Area: {BoxCollider: {size: [100, 30]}, AreaBoundsManager: {}, ScrollController: {}}
  Controller:
    CollapsableSidebar: {rectTransform: Sidebar, canvasRectTransform: Hud, edgeRectTransform: Edge,
                         expandButtonRectTransform: Out, expandButton: Out, collapseButton: In, scroll: Area,
                         bounds: Area}
  Hud:
    UiRect:
    Canvas: {size: [720, 720]}
    children:
      Sidebar:
        UiRect: {position: [480, 0], size: [320, 720]}
        children: {Edge: {UiRect: Left}, Out: {UiRect: {size: [50, 50]}}, In: {}})");
    RunFrames(2);
    Entity& hud = *root.Find("Hud");
    const UiRect& panel = *hud.Find("Sidebar")->GetComponent<UiRect>();
    const auto extraRange = [] { return AreaBoundsManager::Instance()->GetScrollBoundsExtraOffset().y; };
    // Read while the sidebar's canvas is still hidden, so this is the baseline that collapsing has
    // to bring back exactly.
    const float usualRange = extraRange();
    EXPECT_FALSE(hud.IsActive());

    hud.SetActive(true);
    CollapsableSidebar::Instance()->Expand();
    // The repeated call must neither widen the range nor shift the panel a second time.
    CollapsableSidebar::Instance()->Expand();
    RunFor(1);
    // The panel is 320 wide and ends at 1280, so it covers a quarter: 51.2 / 4 = 12.8.
    EXPECT_FLOAT_EQ(extraRange(), 51.2f / 4);
    EXPECT_EQ(panel.WorldRect().max.x, 1280);

    CollapsableSidebar::Instance()->Collapse();
    RunFor(1);
    EXPECT_EQ(extraRange(), usualRange);
    // Collapsed, the panel has moved right by its whole width, its left edge now where its right
    // edge was.
    EXPECT_EQ(panel.WorldRect().min.x, 1280);
}

}  // namespace
}  // namespace rozized
