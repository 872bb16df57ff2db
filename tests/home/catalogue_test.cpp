/*
 * Drives the home's decorating catalogue in a running scene: its cells and icons, colour tabs,
 * drags out of the panel, scrolling and layout. The fixture enters the home, switches
 * customization on and opens one category, so that a test starts with live cells to take the first
 * of. Input goes in two ways, as fingers set on Input and as pointer events handed straight to a
 * widget; a pull out of a cell uses both, with the same finger number. A test acts, runs some
 * frames or seconds, and then reads entities, materials and positions back.
 */
#include <numbers>

#include "dressup/grid/vertical_grid_infinite_scroll_view.h"
#include "foundation/scenes/scene_names.h"
#include "home/catalogue/catalogue_widgets.h"
#include "home/catalogue/decor_color_tabs.h"
#include "home/catalogue/decor_icon.h"
#include "home/catalogue/decor_item.h"
#include "home/catalogue/decor_item_icon_part.h"
#include "home/catalogue/draggable_item_drag_controller.h"
#include "home/catalogue/home_area_drag_controller.h"
#include "home/catalogue/home_customization_ui_controller.h"
#include "home/entries/decor_item_so.h"
#include "home/mode/home_area_manager.h"
#include "home/mode/items_selection_controller.h"
#include "home/paint/action_paint_provide.h"
#include "items/drag/item_draggable.h"
#include "platform/core/application.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/scroll_view.h"
#include "support/game_test.h"

namespace rozized {
namespace {

using namespace engine;

/// The shipped home's catalogue, open on the living room's sofas.
class CatalogueTest : public GameTest {
protected:
    // The order matters: the scene has to be entered before its singletons are used, and
    // customization mode gets a second to settle before the category is opened. The last two
    // frames let the cells come up.
    void SetUp() override {
        GameTest::SetUp();
        Enter(SceneNames::HomeAreaMain);
        HomeAreaManager::Instance()->EnterCustomizationMode();
        RunFor(1);
        Catalogue().OpenCategory(RoomType::Livingroom, DecorCategory::Sofas);
        RunFrames(2);
    }
    static HomeCustomizationUIController& Catalogue() { return *HomeCustomizationUIController::Instance(); }
    // Makes no copy of the entry that was found, so a test that needs other numbers changes an
    // Assets::Copy instead, as the lamp's does.
    static DecorItemSO& Entry(const std::string& name) { return *Ref(Assets::Find<DecorItemSO>(name)); }
    // A press that has not travelled yet: both positions are the same. Finger 3 is the one the
    // tests also press on Input, which ties the event to the finger that moves later.
    static PointerEvent Press(Vec2 at) { return {.pointerId = 3, .position = at, .pressPosition = at}; }
};

TEST_F(CatalogueTest, AnIconIsMadeOfDrawingsGroupedByWhatThePaletteColours) {
    // The icon belongs to the cell and is reused through the whole test, first for the sofa the
    // cell shows and then for two lamps.
    DecorIcon& icon = Catalogue().LiveCells().front()->Icon();
    const DecorItemSO& sofa = *Catalogue().LiveCells().front()->ItemBaseSO();
    ASSERT_EQ(icon.UsedIconParts().size(), 2u);
    for (const DecorItemIconPartBase* part : icon.UsedIconParts()) {
        EXPECT_NE(dynamic_cast<const DecorItemIconPartSVG*>(part), nullptr);
        EXPECT_TRUE(part->Image().IsEnabled());
        EXPECT_NE(part->GetImageSprite(), nullptr);
    }
    // The sizes are asserted, not just expected, because the lines below index both surfaces.
    ASSERT_EQ(icon.Surfaces().size(), 2u);

    // Each colouring gives each kind of part a copy of its own, with the stencil settings.
    const DecorColorPalette& palette = *sofa.GetColorPalette(1);
    icon.ChangeColor(&palette, DecorIcon::FREE_STENCIL_REF, DecorIcon::FREE_STENCIL_COMP);
    const Material* base = icon.Surfaces()[0].ChangeableParts[0]->GetMaterial();
    const Material* accent = icon.Surfaces()[1].ChangeableParts[0]->GetMaterial();
    ASSERT_NE(base, nullptr);
    ASSERT_NE(accent, nullptr);
    EXPECT_NE(base, accent);
    // The copy is known by its name, the palette material's own with "_copy" after it, while its
    // colour has to stay the palette's.
    EXPECT_EQ(base->Name(), palette.GetColorByType(icon.Surfaces()[0].PartType)->Name() + "_copy");
    EXPECT_EQ(base->GetFloat("_StencilComp"), DecorIcon::FREE_STENCIL_COMP);
    EXPECT_EQ(base->GetColor(DecorColorPalette::COLOR_PROPERTY),
              palette.GetColorByType(icon.Surfaces()[0].PartType)->GetColor(DecorColorPalette::COLOR_PROPERTY));
    // An icon that shows wherever it is is never cut to the grid's window.
    EXPECT_FALSE(icon.UsedIconParts()[0]->Image().clipped);
    // The first copy is gone by then, and its memory may hold the new one: what tells them apart is who they are.
    const ObjectId baseId = base->GetObjectId();
    // The same palette again, now with the cell's stencil settings: this makes new copies and
    // turns clipping on, so an icon can go from one state to the other without being rebuilt.
    icon.ChangeColor(&palette, DecorIcon::CELL_STENCIL_REF, DecorIcon::CELL_STENCIL_COMP);
    EXPECT_NE(icon.Surfaces()[0].ChangeableParts[0]->GetMaterial()->GetObjectId(), baseId);
    EXPECT_TRUE(icon.UsedIconParts()[0]->Image().clipped);

    // Rebuilt for a lamp of one flat picture, the icon keeps none of the sofa's surfaces, makes none for the picture,
    // which still has a drawing's part, and hides the parts it no longer needs.
    icon.UpdateIcon(Entry("Decor_CeilingLamp1"));
    ASSERT_EQ(icon.UsedIconParts().size(), 1u);
    EXPECT_NE(dynamic_cast<const DecorItemIconPartSVG*>(icon.UsedIconParts()[0]), nullptr);
    EXPECT_TRUE(icon.Surfaces().empty());
    int shown = 0;
    // Hidden parts remain children of the icon, so the active ones are counted, each adding 1 to
    // the sum.
    for (const Entity* child : icon.GetEntity().Children()) shown += child->IsActiveSelf();
    EXPECT_EQ(shown, 1);

    // Once its picture is there a part takes the entry's scale in place of its layout's.
    std::unique_ptr<DecorItemSO> larger = Assets::Copy(Entry("Decor_CeilingLamp1"));
    larger->IconParentScale = 1.5f;
    // The two scales differ on purpose. With 1.5 for the parent and 2 for the icon, an answer of
    // 1.5 can be neither the icon's own scale nor the product, 3.
    larger->AttachmentsData.front().IconData.IconScale = 2;
    icon.UpdateIcon(*larger);
    EXPECT_EQ(icon.UsedIconParts()[0]->GetImagesLocalScale(), Vec3(1.5f));
}

// An icon grows in to its cell's size, also when it is asked to again before it has got there.
TEST_F(CatalogueTest, AnIconGrowsToItsCellsSizeEvenWhenCutShort) {
    // Lets the animation from opening the category run out, so that the first check sees the
    // resting size.
    RunFor(0.5f);
    DecorItem& cell = *Catalogue().LiveCells().front();
    // The cell's width is measured against DEFAULT_ICON_HEIGHT and multiplied by the entry's own
    // scale: a cell twice as wide as that constant gives twice IconParentScale.
    const float full = cell.GetRect().Size().x / DecorItem::DEFAULT_ICON_HEIGHT * cell.ItemBaseSO()->IconParentScale;
    EXPECT_NEAR(cell.Icon().GetEntity().LocalScale().x, full, 1e-4f);
    cell.PlayScaleInAnimation();
    RunFor(0.1f);
    // The second call comes a tenth of a second into the first. If the animation took the scale it
    // finds as its goal, the icon would stay too small from here on.
    cell.PlayScaleInAnimation();
    RunFor(0.5f);
    EXPECT_NEAR(cell.Icon().GetEntity().LocalScale().x, full, 1e-4f);
    EXPECT_NEAR(cell.Icon().GetEntity().LocalScale().y, full, 1e-4f);
}

// A press pulls the entry out of the panel once the finger has gone more than 20 pixels, no steeper than 60 degrees;
// a steeper move is the grid's, and a tap after it brings nothing.
TEST_F(CatalogueTest, APressGoesOutOfThePanelOnlyWhenItMovesFarAndSideways) {
    auto& drag = *Ref(Named("SafeArea").GetComponent<HomeAreaDragController>());
    struct Case {
        float distance, degrees;
        bool drags;
    };
    // Each case sits on one side of a limit. 45 and 135 degrees are the same steepness to the
    // right and to the left, 70 is too steep, and exactly 20 pixels is not yet more than 20.
    for (const Case& move : {Case{21, 45, true}, Case{21, 135, true}, Case{21, 70, false}, Case{20, 0, false}}) {
        SCOPED_TRACE(testing::Message() << move.distance << " pixels at " << move.degrees << " degrees");
        DecorItem& cell = *Catalogue().LiveCells().front();
        const Vec2 at = cell.GetRect().WorldRect().Center();
        const float turn = move.degrees * std::numbers::pi_v<float> / 180;
        // Input carries the finger's later moves, while the cell learns of the press from the
        // event. Both name finger 3 and the same point.
        Input::Press(3, at);
        cell.OnPointerDown(Press(at));
        RunFrames();
        // 21 pixels at 45 degrees are about 14.8 across and 14.8 up; at 135 degrees the first
        // becomes -14.8.
        Input::Move(3, at + move.distance * Vec2(std::cos(turn), std::sin(turn)));
        RunFrames(3);
        EXPECT_EQ(drag.IsDragInProgress(), move.drags);
        // Holds for the 70 degree case alone: it went far enough but was no drag. The 20 pixel
        // case fails the first half, so its tap is not tried.
        if (move.distance > DecorItem::MINIMUM_DISTANCE_FOR_DRAG && !move.drags) {
            // The item is compared with the one from before the tap, not with null, as earlier
            // cases have dragged items out.
            const ItemDraggableBase* before = drag.CurrentItem();
            cell.InvokeSelected();
            RunFor(1);
            EXPECT_EQ(drag.CurrentItem(), before);
        }
        Input::Release(3);
        // Half a second after the release lets a drag end before the next case presses the same
        // finger.
        RunFor(0.5f);
        EXPECT_FALSE(drag.IsDragInProgress());
    }
}

TEST_F(CatalogueTest, AFlatPartKeepsItsOwnMaterialAndLaysOutWithoutItsPicture) {
    auto& part = Template<DecorItemIconPartBase>("DecorIconPartPNG").Instantiate({.parent = &Catalogue().GetEntity()});
    const DecorItemSO& sofa = Entry("Decor_Sofa1");
    // A copy by value, so the rotation and size set below leave the sofa's entry as it was.
    DecorAttachmentData picture = sofa.AttachmentsData.front();
    picture.IconData.RotationY = 40;
    picture.IconData.RotationZ = 15;
    picture.IconData.IconSizeDelta = {200, 100};

    // Without its picture the part still takes its size and its turn about z. The 40 degrees about
    // y are not applied: the part's y angle stays 0.
    part.UpdateIconPart(picture, sofa, false);
    EXPECT_EQ(part.RectTransform().Size(), Vec2(200, 100));
    EXPECT_NEAR(part.GetEntity().LocalEulerAngles().z, 15, 1e-3f);
    EXPECT_NEAR(part.GetEntity().LocalEulerAngles().y, 0, 1e-3f);
    EXPECT_EQ(part.GetImageSprite(), nullptr);

    // A part of fixed colour keeps the layout's material, none here, whatever the entry's palettes.
    part.UpdateIconPart(picture, sofa, true);
    EXPECT_EQ(part.GetImageSprite(), picture.sprite.Get());
    EXPECT_EQ(part.Image().GetMaterial(), nullptr);
    // Given a colour index, the part takes the material of that palette for Base. It is the
    // palette's own object, compared by address, not a copy as in a coloured icon.
    part.ColorIndex = 1;
    part.UpdateIconPart(picture, sofa, true);
    EXPECT_EQ(part.Image().GetMaterial(), sofa.GetColorPalette(1)->GetColorByType(PaintablePartType::Base));

    part.ResetImage();
    EXPECT_EQ(part.GetImageSprite(), nullptr);
    EXPECT_FALSE(part.Image().IsEnabled());
}

TEST_F(CatalogueTest, TheColourTabsShowTheSelectedPiecesPalettes) {
    Catalogue().EnableColorSelection();
    RunFrames();
    auto* tabs = Named("Tabs").GetComponent<DecorColorTabsController>();
    ASSERT_NE(tabs, nullptr);
    // Showing an entry turns on one tab for each of its palettes and selects the first. The
    // selected index is static, shared by whatever reads ColorTabsController, so it has to go back
    // to 0 here.
    tabs->ShowColors(&Entry("Decor_Sofa1"));
    int shown = 0;
    for (const ColorTab* tab : tabs->ColorTabs()) shown += tab->GetEntity().IsActiveSelf();
    EXPECT_EQ(shown, static_cast<int>(Entry("Decor_Sofa1").GetColorPalettes().size()));
    EXPECT_EQ(tabs->SelectedColorTab(), tabs->ColorTabs().front().Get());
    EXPECT_EQ(ColorTabsController::SelectedColorIndex, 0);

    // Tab names count from 1 and indices from 0, so Tab3 selects index 2. The tab that was
    // selected must also lose its colour.
    Click("Tabs/Tab3");
    EXPECT_EQ(ColorTabsController::SelectedColorIndex, 2);
    EXPECT_EQ(tabs->ColorTabs()[2]->GetComponent<UiImage>()->GetColor(), ColorTab::SELECTED_COLOR);
    EXPECT_EQ(tabs->ColorTabs()[0]->GetComponent<UiImage>()->GetColor(), ColorTab::UNSELECTED_COLOR);

    // The sofa's tabs are still up at this point, so this also checks that tabs left from the
    // previous entry are put away.
    tabs->ShowColors(&Entry("Decor_CeilingLamp1"));
    for (const ColorTab* tab : tabs->ColorTabs()) EXPECT_FALSE(tab->GetEntity().IsActiveSelf());
}

TEST_F(CatalogueTest, ASpriteScrollsWithinItsRangeAndGlidesToAStop) {
    auto& scroll =
        Spawn<SpriteScrollController>("{SpriteScrollController: {scrollRangeTop: 2, scrollRangeBottom: -2}}");
    Input::Press(0, {600, 300});
    RunFrames(2);
    // 100 pixels of finger travel move the sprite by one unit here.
    Input::Move(0, {600, 400});
    RunFrames();
    EXPECT_NEAR(scroll.GetEntity().LocalPosition().y, 1, 1e-4f);
    // Another 500 pixels would bring it to 6 at that rate, but it stops at scrollRangeTop, 2.
    Input::Move(0, {600, 900});
    RunFrames();
    EXPECT_FLOAT_EQ(scroll.GetEntity().LocalPosition().y, 2);

    // The finger turns back before it lets go, so the glide runs downwards, away from the upper
    // limit, and has room to be seen.
    Input::Move(0, {600, 850});
    RunFrames();
    Input::Release(0);
    RunFrames(2);
    const float released = scroll.GetEntity().LocalPosition().y;
    RunFor(3);
    const float stopped = scroll.GetEntity().LocalPosition().y;
    EXPECT_LT(stopped, released);
    EXPECT_GE(stopped, -2);
    // One more second without change tells a sprite at rest from one that is still slowing down.
    RunFor(1);
    EXPECT_FLOAT_EQ(scroll.GetEntity().LocalPosition().y, stopped);
}

TEST_F(CatalogueTest, OnlyADragThatIsClearlyAcrossTheRowGoesToTheGrid) {
    // Switched on here, so that the test does not depend on whether the open category shows this
    // row.
    Named("Subcategories").SetActive(true);
    auto& override = *Named("Subcategories").GetComponent<ScrollRectOverrideController>();
    auto& row = *Named("Subcategories").GetComponent<ScrollView>();
    auto& grid = Catalogue().InfiniteScrollView().GetScrollView();
    const auto begin = [&](Vec2 move) {
        // Only the position is shifted; pressPosition stays at (500, 500), so the difference
        // between them is exactly the move.
        PointerEvent event = Press({500, 500});
        event.position += move;
        override.OnBeginDrag(event);
        return event;
    };
    // 10.5 up against 10 across is a ratio of 1.05, which is not steep enough: the row keeps the
    // drag and the grid is disabled until it ends.
    begin({10, 10.5f});
    EXPECT_TRUE(row.IsEnabled());
    EXPECT_FALSE(grid.IsEnabled());
    override.OnEndDrag(Press({500, 500}));
    EXPECT_TRUE(grid.IsEnabled());

    // At 12 against 10, a ratio of 1.2, the grid gets the drag and the row is disabled. Ending a
    // drag has to enable the one that was shut out, or it would no longer scroll.
    begin({10, 12});
    EXPECT_FALSE(row.IsEnabled());
    EXPECT_TRUE(grid.IsEnabled());
    override.OnEndDrag(Press({500, 500}));
    EXPECT_TRUE(row.IsEnabled());
}

// The ball button puts a loose ball down a quarter of the view left of its middle, and selects it.
TEST_F(CatalogueTest, TheBallButtonPutsALooseBallLeftOfTheMiddle) {
    // Read before the click, so the ball is measured against where the view was when the button
    // was pressed.
    const float middle = Camera::Main()->Position().x;
    Click("Ball");
    // The ball may take some frames to appear. The wait is asserted because the lines below look
    // the ball up by name.
    ASSERT_TRUE(RunUntil([] { return Scenes::FindEntity("I_8900_0_JugglingBall") != nullptr; }, 3));
    RunFor(2);
    const Entity& ball = Named("I_8900_0_JugglingBall");
    EXPECT_LT(ball.Position().x, middle - 2);
    EXPECT_NE(ball.GetComponent<ItemDraggable>(), nullptr);
    EXPECT_EQ(ItemsSelectionController::Instance()->GetSelectedItem(), ball.GetComponent<ItemBase>());
}

// The icon under the finger follows the finger that pulls the entry out, not another that rests on the room.
TEST_F(CatalogueTest, TheIconFollowsTheFingerThatPulls) {
    // The resting finger goes down first and has the lower number, so code that simply took the
    // first finger would put the icon near x = 100.
    Input::Press(1, {100, 300});
    RunFrames();
    DecorItem& cell = *Catalogue().LiveCells().front();
    const Vec2 at = cell.GetRect().WorldRect().Center();
    Input::Press(3, at);
    cell.OnPointerDown(Press(at));
    RunFrames();
    // 30 pixels left and 5 up is about 30.4 pixels at under 10 degrees, well within what counts as
    // a pull out of the panel.
    Input::Move(3, at + Vec2(-30, 5));
    RunFor(0.5f);
    ASSERT_TRUE(IsShown("DragIcon"));
    EXPECT_NEAR(Named("DragIcon").Position().x, at.x - 30, 2);
    Input::Release(3);
    Input::Release(1);
    RunFrames(2);
}

// On a screen wider than 16:9 the panel and its cells keep the size they have at 16:9, against the right edge.
TEST_F(CatalogueTest, OnAWiderScreenThePanelKeepsItsSize) {
    // Looks the rectangle up anew at each call, so it gives the layout of the current screen size,
    // while `usual` keeps the values from 1280 by 720.
    const auto panel = [] { return Named("Sidebar/Body").GetComponent<UiRect>()->WorldRect(); };
    Application::SetScreenSize({1280, 720});
    RunFrames(3);
    const Rect usual = panel();
    const Vec2 cell = Catalogue().CellSize();
    Application::SetScreenSize({1680, 720});
    RunFrames(3);
    EXPECT_NEAR(panel().Size().x, usual.Size().x, 1);
    // The screen grew from 1280 to 1680, so the right edge must move by the same 400 pixels while
    // the width stays.
    EXPECT_NEAR(panel().max.x, usual.max.x + 400, 1);
    EXPECT_EQ(Catalogue().CellSize(), cell);
    // Below 16:9 the panel shrinks with the screen's width: 960 / 1280 = 0.75.
    Application::SetScreenSize({960, 720});
    RunFrames(3);
    EXPECT_NEAR(panel().Size().x, usual.Size().x * 0.75f, 1);
}

// A loose paint pulled out of the panel shows its swatch under the finger, and carries its covering.
TEST_F(CatalogueTest, ALoosePaintPulledOutShowsItsSwatch) {
    auto& loose = *Ref(Named("LooseItems").GetComponent<DraggableItemDragController>());
    DecorItemSO& paint = Entry("Decor_PaintCream");
    const Vec2 onThePanel = Vec2(Named("RoomTypes/Bathroom").Position());
    Input::Press(3, onThePanel);
    // Starts the drag on the controller itself, without a cell, so the press must already be down
    // on Input for finger 3 to carry it on.
    loose.StartDrag(paint, paint.PrefabName, Press(onThePanel), nullptr);
    RunFor(0.5f);
    // Three tenths of the way to the panel's edge is well out over the room, so the paint has left
    // the panel and exists as an item.
    Input::Move(3, {Named("Sidebar/Edge").Position().x * 0.3f, onThePanel.y + 200});
    RunFrames(3);
    ItemDraggable* made = loose.DraggableItem();
    ASSERT_NE(made, nullptr);
    const auto* thumb = made->GetEntity().Find("Visual/Thumb")->GetComponent<SpriteRenderer>();
    // The swatch is the very sprite of the entry's first attachment, and the covering below is
    // likewise the entry's own object, both compared by address.
    EXPECT_EQ(thumb->GetSprite(), paint.AttachmentsData.front().sprite.Get());
    EXPECT_EQ(made->GetActionOfType<ActionPaintProvide>()->GetRoomSurfaceProperties(), paint.SurfaceProperties.Get());
    Input::Release(3);
    RunFrames(2);
}

// A full room fades the furniture cells and shakes the one that was pressed; walls and floors still come.
TEST_F(CatalogueTest, AFullRoomShowsThatItRefuses) {
    std::vector<Ref<Entity>> made;
    // Fills the room to one past the limit. With a limit of 100 and 40 items there, 61 are added,
    // which makes 101. The home must start with no more than the limit, since made.back() below
    // needs at least one added item.
    const int missing =
        DecorItem::SPAWNED_ITEMS_LIMIT + 1 - DecorItem::GetAllItemsCount(HomeAreaManager::Instance().Get());
    for (int i = 0; i < missing; ++i) {
        made.emplace_back(&Template<>("I_9049_0_LandscapePicture").Instantiate({.position = Vec3(0, 4, 0)}));
    }
    RunFrames();
    DecorItem& cell = *Catalogue().LiveCells().front();
    cell.OnPointerDown(Press({100, 100}));
    // The shake is caught while it runs: a tenth of a second after the press the icon is still
    // tilted.
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(cell.GetComponent<UiGroup>()->Alpha(), DecorItem::FULL_ALPHA);
    EXPECT_GT(std::abs(cell.Icon().GetEntity().LocalEulerAngles().z), 0.5f);

    // The room is as full as before; only the category has changed, so the full alpha comes from
    // the kind of entry.
    Catalogue().OpenCategory(RoomType::WallsFloors, DecorCategory::Paint);
    RunFrames(2);
    EXPECT_FLOAT_EQ(Catalogue().LiveCells().front()->GetComponent<UiGroup>()->Alpha(), 1);

    // One item less leaves exactly the limit, and at that count furniture is accepted again. The
    // frames let the removal take effect before the cells are built anew.
    Destroy(*made.back());
    RunFrames(2);
    Catalogue().OpenCategory(RoomType::Livingroom, DecorCategory::Sofas);
    RunFrames(2);
    // Fetched again because the category was opened anew; the earlier reference may no longer be
    // the first cell.
    DecorItem& again = *Catalogue().LiveCells().front();
    again.OnPointerDown(Press({100, 100}));
    RunFrames();
    EXPECT_FLOAT_EQ(again.GetComponent<UiGroup>()->Alpha(), 1);
}

TEST_F(CatalogueTest, EveryRoomThatListsAnEntryHasAButtonForItsCategory) {
    // Looks through the buttons in the scene for one that carries the category, so it has to be
    // asked after the room has been opened.
    const auto shown = [](DecorCategory category) {
        return std::ranges::any_of(
            Scenes::FindAll<DecorSubcategoryButton>(),
            [&](const DecorSubcategoryButton* button) { return button->Category() == category; });
    };
    for (const DecorCategorySO& group : Ref(Assets::Find<DecorCategoriesSO>("DecorCatalogue"))->Categories) {
        for (const auto& entry : group.DecorItems) {
            // An entry may be listed in several rooms, and each pair of room and category is
            // opened in turn. The trace names the entry and the room, as one failure does not end
            // the loop.
            for (const auto& [room, category] : entry->Categories) {
                SCOPED_TRACE(entry->PrefabName + " in " + std::string(EnumName(room)));
                Catalogue().OpenCategory(room, category);
                RunFrames();
                EXPECT_TRUE(shown(category));
            }
        }
    }
}

}  // namespace
}  // namespace rozized
