/*
 * Exercises a painting canvas on an easel, from taps and brush stamps through to the file and the
 * record it is restored from. The fixture sets an easel on the ground and has it spawn a blank
 * canvas, which the tests then reach through the easel's container. Strokes are made by passing a
 * bare circle collider to the canvas, except in the last test, which drags a real brush. A
 * painting has two stores that must agree: pixels in a file named after the item id, and a JSON
 * record with the kind and the coloured parts. Simulated time matters, because the file is written
 * with a delay.
 */
#include "stations/drawing/drawing_canvas_controller.h"

#include "items/colliders/item_colliders.h"
#include "items/drag/drag_controller.h"
#include "items/saving/savable_item.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "stations/drawing/color_by_numbers.h"
#include "stations/drawing/painting_item_controller.h"
#include "stations/drawing/placement_easel.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using namespace engine;

constexpr Color kRoofRed = Color::FromBytes(0xF2, 0x69, 0x5C);

/// The shipped easel with a blank canvas on it.
class EaselTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        easel = &Template<ItemBase>("ArtsEasel").Instantiate({.position = Vec3(0, kGround, 0)});
        // The canvas has to exist before Settle, so that it is at rest on the easel when a test
        // asks for it.
        Part<PlacementEasel>(*easel).SpawnCanvas();
        Settle();
    }

    DrawingCanvasController& Canvas() const {
        // The container is read afresh on each call, so after a canvas has been tapped off, the
        // same helper returns its replacement. EXPECT is used because ASSERT needs a function that
        // returns void.
        const auto& items = Part<ItemsContainer>(Part<PlacementEasel>(*easel)).GetItems();
        EXPECT_EQ(items.size(), 1u);
        return Part<DrawingCanvasController>(*items.front());
    }
    /// A brush tip of that radius resting at a point of the painting, (0, 0) being its middle.
    static CircleCollider& Tip(const DrawingCanvasController& canvas, Vec2 at, float radius = 0.2f) {
        // The middle comes from the collider of the Surface child, not from the position of the
        // canvas, so offsets hold wherever the easel puts it.
        const Vec2 middle = canvas.GetEntity().Find("Surface")->GetComponent<BoxCollider>()->Bounds().Center();
        return Spawn<CircleCollider>(fmt::format("{{position: [{}, {}], CircleCollider: {{radius: {}}}}}",
                                                 middle.x + at.x, middle.y + at.y, radius));
    }
    // A blank texture is fully transparent, so a pixel with alpha above zero counts as paint,
    // whatever its colour.
    static int Painted(const DrawingCanvasController& canvas) {
        return static_cast<int>(
            std::ranges::count_if(canvas.Surface().GetTexture()->Pixels(), [](Pixel p) { return p.a != 0; }));
    }
    // The picture is found by item id, so two canvases given the same id share one picture.
    static std::string FileOf(const DrawingCanvasController& canvas) {
        return DrawingSurface::FilePath(canvas.GetComponent<ItemBase>()->ItemID());
    }

    ItemBase* easel = nullptr;
};

// Five taps go round the full cycle and end at Free, where the page has to be gone. Frames run
// before the checks, so a page replaced by the tap is not counted next to its successor.
TEST_F(EaselTest, TapsCycleABlankCanvasThroughItsKindsButNotOneOffTheEasel) {
    DrawingCanvasController& canvas = Canvas();
    EXPECT_TRUE(canvas.GetComponent<ItemBase>()->DraggingDisabled());
    for (const PaintingType kind : {PaintingType::ColorByNumbers1, PaintingType::ColorByNumbers2,
                                    PaintingType::ColorByNumbers3, PaintingType::ColorByNumbers4, PaintingType::Free}) {
        Tap(*canvas.GetComponent<ItemBase>());
        RunFrames();
        EXPECT_EQ(canvas.GetPaintingType(), kind);
        // A free canvas has no active page, so null stands for Free here; otherwise page and
        // canvas must agree on the kind.
        EXPECT_EQ(canvas.ActivePage() ? canvas.ActivePage()->GetPagePaintingType() : PaintingType::Free, kind);
        EXPECT_EQ(canvas.GetEntity().GetComponentsInChildren<ColorByNumbersPage>().size(),
                  kind == PaintingType::Free ? 0u : 1u);
    }

    // This canvas stands on the ground at x 12 with no easel holding it, so the tap must leave its
    // kind alone.
    auto& loose = Part<DrawingCanvasController>(Shipped("I_7521_0_EaselCanvas", {12, kGround}));
    Settle();
    Tap(*loose.GetComponent<ItemBase>());
    EXPECT_EQ(loose.GetPaintingType(), PaintingType::Free);
}

// Paint changes what a tap means. A blank canvas is locked to the easel and cycles its kinds; a
// painted one can be dragged, and a tap sends it to the floor, where it takes no more paint.
TEST_F(EaselTest, APaintedCanvasTappedOffLeavesABlankOneOnTheEasel) {
    DrawingCanvasController& canvas = Canvas();
    ASSERT_TRUE(canvas.TryPaintShapeMoving(Tip(canvas, {0, 0}), kRoofRed));
    EXPECT_TRUE(canvas.IsPainted());
    EXPECT_FALSE(canvas.GetComponent<ItemBase>()->DraggingDisabled());

    Tap(*canvas.GetComponent<ItemBase>());
    Settle();

    EXPECT_FALSE(canvas.CanPaint());
    EXPECT_LT(canvas.Position().y, kGround + 0.5f);
    // Asking the easel again finds the new canvas; comparing addresses proves it is not the old
    // one put back.
    DrawingCanvasController& blank = Canvas();
    EXPECT_NE(&blank, &canvas);
    EXPECT_FALSE(blank.IsPainted());
    EXPECT_TRUE(blank.GetComponent<ItemBase>()->DraggingDisabled());
}

// One unit is 100 pixels on a canvas 320 wide, so the tip at -1 stands at pixel 160 - 100 = 60 and
// the move to 0 ends at 160. Two separate stamps would leave the pixels from 80 to 140 empty.
TEST_F(EaselTest, AStrokeJoinsItsStampsAndLeavesTheRestOfThePictureAlone) {
    DrawingCanvasController& canvas = Canvas();
    CircleCollider& tip = Tip(canvas, {-1, 0}, 0.05f);
    canvas.TryPaintShapeMoving(tip, kRoofRed);
    tip.GetEntity().SetPosition(tip.GetEntity().Position() + Vec3(1, 0, 0));
    canvas.TryPaintShapeMoving(tip, kRoofRed);

    // A line of 100 pixels, five high, through the middle row.
    const Texture& texture = *canvas.Surface().GetTexture();
    const int row = texture.Size().y / 2;
    for (int x = 60; x <= 160; x += 20) EXPECT_EQ(texture.GetPixel({x, row}), Pixel::From(kRoofRed)) << x;
    // Column 200 is 40 pixels past the end of the stroke, and 20 rows up is well outside its
    // thickness.
    EXPECT_EQ(texture.GetPixel({200, row}), Pixel());
    EXPECT_EQ(texture.GetPixel({100, row + 20}), Pixel());

    // A new stroke starts where the brush is, without a line from the last one.
    canvas.ResetPaintState();
    tip.GetEntity().SetPosition(tip.GetEntity().Position() + Vec3(0, 1, 0));
    canvas.TryPaintShapeMoving(tip, kRoofRed);
    // The tip is now at row + 100. A line from the last stroke would cross row + 50 in this
    // column, so a clear pixel proves the break.
    EXPECT_EQ(texture.GetPixel({160, row + 50}), Pixel());
}

// After 0.6 + 0.6 s the first stamp is 1.2 s old but the second only 0.6 s, so no file may exist
// yet. Another 0.6 s makes the second stamp 1.2 s old, and the file is due.
TEST_F(EaselTest, APaintingIsWrittenASecondAfterTheLastStampOrAsSoonAsItsRecordIsSaved) {
    DrawingCanvasController& canvas = Canvas();
    CircleCollider& tip = Tip(canvas, {0, 0});
    const std::string file = FileOf(canvas);
    canvas.TryPaintShapeMoving(tip, kRoofRed);
    RunFor(0.6f);
    canvas.TryPaintShapeMoving(tip, kRoofRed);
    RunFor(0.6f);
    EXPECT_FALSE(files::IsFile(file)) << "each stamp puts the writing off";
    RunFor(0.6f);
    ASSERT_TRUE(files::IsFile(file));
    const std::optional<std::string> first = files::Read(file);

    tip.GetEntity().SetPosition(tip.GetEntity().Position() + Vec3(1, 0, 0));
    canvas.ResetPaintState();
    canvas.TryPaintShapeMoving(tip, kRoofRed);
    // No time passes between the stamp and this call, so the changed file can only come from
    // building the record.
    const std::string record = canvas.GetComponentDataJSON();
    EXPECT_NE(files::Read(file), first) << "the record and the picture are saved together";

    // The same canvas in a later visit.
    ItemDraggable& later = Shipped("I_7521_0_EaselCanvas", {12, kGround});
    // The id must be set before the record is loaded, since it decides which picture file belongs
    // to the canvas.
    later.GetSavableItem()->SetItemID(canvas.GetComponent<ItemBase>()->ItemID());
    auto& again = Part<DrawingCanvasController>(later);
    again.LoadComponentDataFromJSON(record);
    EXPECT_TRUE(again.IsPainted());
    EXPECT_EQ(Painted(again), Painted(canvas));
}

TEST_F(EaselTest, LeavingBeforeTheSecondIsUpKeepsTheStrokes) {
    DrawingCanvasController& canvas = Canvas();
    canvas.TryPaintShapeMoving(Tip(canvas, {0, 0}), kRoofRed);
    // No time is run after the stamp, so the delayed write is still pending; switching the easel
    // off has to carry it out.
    easel->GetEntity().SetActive(false);
    EXPECT_TRUE(files::IsFile(FileOf(canvas)));
}

TEST_F(EaselTest, AnUnreadablePictureGivesABlankCanvasThatIsNotPainted) {
    DrawingCanvasController& canvas = Canvas();
    // The file is replaced without the canvas knowing, and loading a record makes it read that
    // file. It must end with a clear texture of full size, ready for painting.
    files::WriteAtomically(FileOf(canvas), "garbage");
    canvas.LoadComponentDataFromJSON(R"({"<PaintingType>k__BackingField":0})");
    EXPECT_FALSE(canvas.IsPainted());
    EXPECT_EQ(Painted(canvas), 0);
    EXPECT_EQ(canvas.Surface().GetTexture()->Size(), Vec2i(320, 260));
}

TEST_F(EaselTest, AColourByNumbersRecordRestoresItsPartsWithoutCountingAsAChange) {
    DrawingCanvasController& canvas = Canvas();
    canvas.LoadComponentDataFromJSON(R"({"<PaintingType>k__BackingField":2,"<ColorByNumbersParts>k__BackingField":[
        {"<PartIndex>k__BackingField":1,"<Color>k__BackingField":{"r":1.0,"g":0.5,"b":0.0,"a":1.0}},
        {"<PartIndex>k__BackingField":99,"<Color>k__BackingField":{"r":1.0,"g":1.0,"b":1.0,"a":1.0}}]})");
    // The easel makes a blank canvas ready again, as it does when the location loads.
    canvas.Initialize();
    RunFrames();

    // Initialize after a load must not add a second page, reset the kind or mark the record as
    // modified. The entry with index 99 must not keep the page from coming back either.
    ASSERT_NE(canvas.ActivePage(), nullptr);
    EXPECT_EQ(canvas.GetEntity().GetComponentsInChildren<ColorByNumbersPage>().size(), 1u);
    EXPECT_EQ(canvas.ActivePage()->GetPagePaintingType(), PaintingType::ColorByNumbers2);
    EXPECT_THAT(canvas.GetComponentDataJSON(), testing::HasSubstr(R"("<PaintingType>k__BackingField":2)"));
    EXPECT_EQ(canvas.IsModified(), ComponentState::Unmodified);
}

TEST_F(EaselTest, ARestoredPageCountsAsPaintedWhileItsRecordStaysUnchanged) {
    DrawingCanvasController& canvas = Canvas();
    canvas.LoadComponentDataFromJSON(R"({"<PaintingType>k__BackingField":1,"<ColorByNumbersParts>k__BackingField":[
        {"<PartIndex>k__BackingField":2,"<Color>k__BackingField":{"r":1.0,"g":0.5,"b":0.0,"a":1.0}}]})");
    EXPECT_TRUE(canvas.IsPainted());
    EXPECT_EQ(canvas.IsModified(), ComponentState::Unmodified);
    const auto& parts = canvas.ActivePage()->GetParts();
    // Index 2 in the record is position 2 in the page's list, counted from zero. Part 1 was not in
    // the record and stays transparent.
    EXPECT_EQ(parts[2]->GetSpriteRenderer().GetColor(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(parts[1]->GetSpriteRenderer().GetColor(), Color::Clear());
}

// The tip is brought over the part once, and after that only the brush's colour changes: none, a
// wrong one, then the right one. A failure therefore points at the colour rule and not at the
// movement.
TEST_F(EaselTest, ABrushFillsOnlyAPartOfItsOwnColourAndOnlyOnceDipped) {
    DrawingCanvasController& canvas = Canvas();
    Tap(*canvas.GetComponent<ItemBase>());
    const ColorByNumbersPart& roof = *canvas.ActivePage()->GetParts()[2];
    const Vec2 target = roof.GetEntity().GetComponent<PolygonCollider>()->Bounds().Center() - Vec2(0, 0.1f);

    ItemDraggable& brush = Shipped("I_7502_0_RoundBrush", {-12, kGround});
    auto& painter = Part<PaintingItemController>(brush);
    Settle();
    const Vec2 grip = brush.GetBoundsCollider().GetCenterPos() - Vec2(brush.Position());
    Carry(brush, {-6, 0});
    // The finger position that matches the brush at (-6, 0) includes both the grip, measured to
    // the middle of its bounds, and the height by which a drag lifts it.
    const Vec2 finger = Vec2(-6, 0) + grip - Vec2(0, brush.GetDragController().GetHeightOffset());
    // Adding the gap between tip and target to the finger moves the brush by that same gap. The
    // wait lets it arrive.
    MoveTo(finger + target - Vec2(brush.GetEntity().Find("Tip")->Position()));
    RunFor(0.3f);
    EXPECT_EQ(roof.GetSpriteRenderer().GetColor(), Color::Clear()) << "a clean brush";
    painter.OnColorReceived(Color::FromBytes(0x5A, 0xA7, 0xCF));
    RunFor(0.2f);
    EXPECT_EQ(roof.GetSpriteRenderer().GetColor(), Color::Clear()) << "blue is not the roof's";
    painter.OnColorReceived(kRoofRed);
    RunFor(0.2f);
    EXPECT_EQ(roof.GetSpriteRenderer().GetColor(), kRoofRed);
    EXPECT_TRUE(canvas.IsPainted());
    Release();
}

}  // namespace
}  // namespace rozized
