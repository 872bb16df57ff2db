/*
 * Covers brushes, paint records and pencils on paper. Paint is checked through the saved record or
 * the sprite's colour, and drawing through the item that ends up on the table.
 */
#include "actions/art/paint_actions.h"
#include "platform/render/sprite_renderer.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using namespace engine;
using Crafts = ItemTest;

TEST_F(Crafts, ACleanBrushColoursASketchButNotAVase) {
    ItemDraggable& brush = Shipped("I_7502_0_RoundBrush", {-10, -8});
    ItemDraggable& vase = Shipped("I_7510_0_ClayVase", {0, -8});
    ItemDraggable& sketch = Shipped("I_7520_0_BoatCanvas", {10, -8});
    RunFrames();

    // One carried brush visits both, so the vase is shown to stay unmodified under the same brush
    // that paints the sketch.
    Carry(brush, {0, -8});
    RunFor(0.5f);
    MoveTo({10, -7});
    RunFor(0.5f);

    EXPECT_EQ(Part<ActionPaintColorReceive>(vase).IsModified(), ComponentState::Unmodified);
    EXPECT_EQ(Part<ActionPaintColorReceive>(sketch).GetComponentDataJSON(), R"({"isPainted":true})");
}

TEST_F(Crafts, ADamagedPaintRecordLeavesTheColourAlone) {
    ItemDraggable& vase = Shipped("I_7510_0_ClayVase", {0, -8});
    auto& paint = Part<ActionPaintColorReceive>(vase);
    paint.LoadComponentDataFromJSON(R"({"r":1.0,"g":0.5,"b":0.0,"a":1.0})");

    // A record that can't be parsed logs one error and must leave the colour from the record
    // before it, here 1, 0.5, 0.
    paint.LoadComponentDataFromJSON("{oops");

    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Part<SpriteRenderer>(vase).GetColor(), (Color{1, 0.5f, 0, 1}));
}

TEST_F(Crafts, TwoPencilsOnOneSheetMakeOneDrawingInItsPlace) {
    ItemBase& table = Furniture({0, -8}, "children: {Top: {extends: Shelf, position: [0, 2]}}");
    ItemDraggable& sheet = Shipped("I_7550_0_DrawingPaper", {5, -8});
    ItemDraggable& pencil = Shipped("I_7540_0_YellowPencil", {10, -8});
    ItemDraggable& crayon = Shipped("I_7541_0_VioletCrayon", {14, -8});
    RunFrames();
    // The shelf lies at -8 + 2 = -6, so the sheet is let go just above it.
    Drop(sheet, {0, -5.5f});

    // Both pencils start in the same frame, before the sheet has been replaced. Without a guard
    // the table could end up with two drawings.
    for (ActionBase* action : pencil.GetActions()) action->StartAction(sheet);
    for (ActionBase* action : crayon.GetActions()) action->StartAction(sheet);
    RunFrames();

    const std::vector<ItemBase*> onTable = table.GetItemsDirectlyInside();
    ASSERT_EQ(onTable.size(), 1u);
    EXPECT_EQ(onTable[0]->GetItemID(), 7551);
}

}  // namespace
}  // namespace rozized
