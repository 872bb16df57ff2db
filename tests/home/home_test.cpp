#include "home/catalogue/decor_item.h"
#include "home/catalogue/home_area_drag_controller.h"
#include "home/catalogue/home_customization_ui_controller.h"
#include "home/decor/item_home_area.h"
#include "home/decor/items_selection_controller.h"
#include "home/mode/home_area_manager.h"
#include "home/paint/action_paint_receive.h"
#include "home/surfaces/action_color_change.h"
#include "home/surfaces/action_customizable.h"
#include "home/surfaces/curtains.h"
#include "home/surfaces/home_area_item_placement.h"
#include "home/surfaces/obstacle_actions.h"
#include "items/colliders/obstacle_colliders.h"
#include "items/containers/items_container.h"
#include "items/location/ground_height_manager.h"
#include "items/location/scroll_controller.h"
#include "items/tuning/global_params.h"
#include "platform/physics/collider.h"
#include "shell/scenes/scene_names.h"
#include "support/game_test.h"

namespace rozized {
namespace {

using namespace engine;

/// The shipped home, in the decorating mode unless a test leaves it.
class HomeTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Enter(SceneNames::HomeAreaMain);
        Manager().EnterCustomizationMode();
        RunFor(1);
    }
    static HomeAreaManager& Manager() { return *HomeAreaManager::Instance(); }
    static ItemHomeArea& Decor(std::string_view name) { return *Ref(Named(name).GetComponent<ItemHomeArea>()); }
    static ItemHomeArea& Make(std::string_view templateName, Vec2 at) {
        ItemHomeArea& item = Template<ItemHomeArea>(std::string(templateName)).Instantiate({.position = Vec3(at, 0)});
        RunFrames();
        return item;
    }
    static PointerEvent Press(Vec2 at) { return {.pointerId = 3, .position = at, .pressPosition = at}; }
    static float HoldTime() { return GlobalParams::Params().pickupThresholdDuration + 0.1f; }
};

TEST_F(HomeTest, TheModeSwitchesHandlersAndHidesPlayObjects) {
    ItemHomeArea& sofa = Decor("Sofa");
    EXPECT_TRUE(Named("Sofa/EditTouch").IsActive());
    EXPECT_FALSE(sofa.GetEntity().Find("PlayTouch")->IsActive());
    EXPECT_FALSE(IsShown("Hud"));

    Manager().ConfirmAndExitCustomization();
    RunFor(1);
    EXPECT_FALSE(sofa.GetEntity().Find("EditTouch")->IsActive());
    EXPECT_TRUE(Named("Sofa/PlayTouch").IsActive());
    EXPECT_TRUE(IsShown("Hud"));
    EXPECT_FALSE(Manager().IsInCustomizationMode());
}

// A press held in the decorating mode picks a piece up; one left over from the mode, or pressed in play, never does.
TEST_F(HomeTest, OnlyAPressInTheModePicksDecorUp) {
    ItemHomeArea& sofa = Decor("Sofa");
    sofa.OnPointerDown(Press({600, 200}));
    Manager().ConfirmAndExitCustomization();
    RunFor(HoldTime());
    EXPECT_FALSE(sofa.IsDragging());

    sofa.OnPointerDown(Press({600, 200}));
    RunFor(HoldTime());
    EXPECT_FALSE(sofa.IsDragging());

    Manager().EnterCustomizationMode();
    sofa.OnPointerDown(Press({600, 200}));
    RunFor(HoldTime());
    EXPECT_TRUE(sofa.IsDragging());
    Manager().ConfirmAndExitCustomization();
    RunFor(1);
    EXPECT_FALSE(sofa.IsDragging());
    RunFor(HoldTime());
    EXPECT_FALSE(sofa.IsDragging());
}

TEST_F(HomeTest, DecorThatIsGoneCountsForNothing) {
    const int before = Manager().GetStaticItemsCount();
    ItemHomeArea& chair = Make("I_6006_0_Chair1", {0, -9});
    EXPECT_EQ(Manager().GetStaticItemsCount(), before + 1);
    chair.DestroyItem(true);
    EXPECT_EQ(Manager().GetStaticItemsCount(), before);
    RunFrames(2);
    Manager().ConfirmAndExitCustomization();
    Manager().EnterCustomizationMode();
    EXPECT_EQ(Manager().GetStaticItemsCount(), before);
}

// Left on another piece, a floor piece stands in front of it; with no room in front, it steps aside.
TEST_F(HomeTest, FloorDecorStandsClearOfWhatIsThere) {
    ItemHomeArea& sofa = Decor("Sofa");
    auto& table = Decor("LivingTable");
    const float sofaFront =
        sofa.GetEntity().Find("HomeObstacle")->GetComponent<ObstacleColliderBox>()->GetLowestYPoint();
    ItemHomeArea& chair = Make("I_6006_0_Chair1", Vec2(sofa.Position()) + Vec2(0, 0.5f));
    const Vec2 spot = chair.FindAvailablePlacementPos();
    const float depth = chair.PlacementController().SelfObstacle().GetSize(true).y;
    EXPECT_LE(spot.y, sofaFront - depth + 1e-4f);

    // In front of the low table there is no room before the bottom of the view, so a sofa keeps its depth and
    // moves beside it.
    const Vec2 tableAt = Vec2(table.Position());
    ItemHomeArea& low = Make("I_6001_0_Sofa1", tableAt + Vec2(0.5f, 0.3f));
    const Vec2 aside = low.FindAvailablePlacementPos();
    EXPECT_FLOAT_EQ(aside.y, tableAt.y + 0.3f);
    EXPECT_GT(std::abs(aside.x - tableAt.x), 4);
}

TEST_F(HomeTest, NothingIsPlacedOutsideTheFloor) {
    ItemHomeArea& chair = Make("I_6006_0_Chair1", {200, 5});
    const Vec2 spot = chair.FindAvailablePlacementPos();
    EXPECT_LT(spot.x, 56);
    const float depth = chair.PlacementController().SelfObstacle().GetSize(true).y;
    EXPECT_LE(spot.y, GroundHeightManager::Instance()->GetHeightAtPos(spot.x) - depth + 1e-4f);
}

// Judging a spot for curtains changes nothing; a drop hangs them, and a second pair sends the first away.
TEST_F(HomeTest, CurtainsHangOnePairAHolder) {
    ItemHomeArea& first = Decor("LivingCurtains");
    auto* manager = CurtainsManager::Instance().Get();
    ASSERT_EQ(manager->CurtainsOn("lvwin1"), &first);

    ItemHomeArea& second = Make("I_6036_0_Curtains2", Vec2(first.Position()) + Vec2(0.5f, -1));
    second.FindAvailablePlacementPos();
    EXPECT_EQ(manager->CurtainsOn("lvwin1"), &first);

    second.PlacementController().PlaceToAvailablePosition();
    RunFor(1);
    EXPECT_EQ(manager->CurtainsOn("lvwin1"), &second);
    EXPECT_FALSE(Scenes::FindEntity("LivingCurtains"));
    EXPECT_EQ(Vec2(second.Position()), Named("LivingWindow/Holder").GetComponent<CurtainsHolder>()->PlacePos());

    // Let go on bare wall, a pair goes once its glide is over.
    ItemHomeArea& stray = Make("I_6037_0_Curtains3", {-40, 6});
    Ref<ItemHomeArea> strayRef = &stray;
    stray.FindAvailablePlacementPos();
    RunFor(1);
    EXPECT_TRUE(strayRef);
    stray.PlacementController().PlaceToAvailablePosition();
    RunFor(1);
    EXPECT_FALSE(strayRef);
}

TEST_F(HomeTest, FlippingTheSameWayAgainMirrorsNothingAndALoadedFalseCounts) {
    ItemHomeArea& table = Decor("LivingTable");
    auto& flip = *table.GetActionOfType<ItemFlipController>();
    int flips = 0;
    flip.OnFlip.Add(&table, [&](bool) { ++flips; });
    flip.ChangeOrientation(Orientation::Flipped);
    EXPECT_EQ(table.GetEntity().LocalScale().x, -1);
    table.GetEntity().SetLocalScale({-2, 1, 1});
    flip.ChangeOrientation(Orientation::Flipped);
    EXPECT_EQ(flips, 1);
    EXPECT_EQ(table.GetEntity().LocalScale(), Vec3(-1, 1, 1));
    EXPECT_EQ(flip.GetComponentDataJSON(), R"({"isFlipped":true})");

    flip.LoadComponentDataFromJSON(R"({"isFlipped":false})");
    EXPECT_FALSE(flip.IsFlipped());
    EXPECT_EQ(table.GetEntity().LocalScale().x, 1);
}

TEST_F(HomeTest, DiscardingDropsWhatRestsOnIt) {
    ItemHomeArea& table = Decor("LivingTable");
    ASSERT_FALSE(table.GetItemsDirectlyInside().empty());
    Ref<ItemBase> teapot = table.GetItemsDirectlyInside().front();
    ItemsSelectionController::Instance()->TryToSelect(table, false);
    table.GetActionOfType<ActionCustomizable>()->DiscardItem();
    RunFor(1);
    EXPECT_FALSE(Scenes::FindEntity("LivingTable"));
    ASSERT_TRUE(teapot);
    EXPECT_FALSE(teapot->IsInsideContainer() && teapot->GetParentContainer()->SelfItem()->IsBeingDestroyed());
    EXPECT_EQ(ItemsSelectionController::Instance()->GetSelectedItem(), nullptr);
}

// The warning comes back on every drag that starts on a bad spot, also after the piece was hidden and shown.
TEST_F(HomeTest, TheDragCheckWarnsAfreshOnEveryDrag) {
    ItemHomeArea& sofa = Decor("Sofa");
    auto& check = *sofa.GetActionOfType<ActionDragPlacementCheck>();
    const auto dragOnTheWall = [&] {
        sofa.EnterDraggingState();
        sofa.GetEntity().SetPosition({16, 6, 0});
        RunFrames(3);
    };
    dragOnTheWall();
    EXPECT_FALSE(check.IsPlacementCorrect());
    sofa.ExitDraggingState();
    EXPECT_TRUE(check.IsPlacementCorrect());
    RunFor(1);

    sofa.GetEntity().SetActive(false);
    sofa.GetEntity().SetActive(true);
    dragOnTheWall();
    EXPECT_FALSE(check.IsPlacementCorrect());
    sofa.ExitDraggingState();
    EXPECT_TRUE(check.IsPlacementCorrect());
}

TEST_F(HomeTest, ObstacleBoxesRaiseAndComeBack) {
    auto& obstacles = *Decor("Sofa").GetActionOfType<ActionObstacleController>();
    auto& box = Named("Sofa/HomeObstacle").GetComponent<ObstacleColliderBox>()->GetBoxCollider();
    obstacles.ResetObstacleCollider();
    const Vec2 size = box.Size();
    const Vec2 offset = box.Offset();
    obstacles.RaiseHomeAreaObstacleCollider(30);
    obstacles.RaiseHomeAreaObstacleCollider(30);
    EXPECT_EQ(box.Size(), size + Vec2(0, 60));
    EXPECT_EQ(box.Offset(), offset + Vec2(0, 30));
    obstacles.ResetObstacleCollider();
    EXPECT_EQ(box.Size(), size);
    EXPECT_EQ(box.Offset(), offset);
}

TEST_F(HomeTest, AnUnknownPaletteGivesTheEntrysFirst) {
    auto& colors = *Decor("Sofa").GetActionOfType<ActionColorChange>();
    colors.LoadComponentDataFromJSON(R"({"<Name>k__BackingField":"","<ColorPaletteId>k__BackingField":"Gone"})");
    ASSERT_NE(colors.GetCurrentPalette(), nullptr);
    const DecorItemSO* entry = HomeCustomizationUIController::Instance()->SearchForItemSOById("I_6001_0");
    EXPECT_EQ(colors.GetCurrentPalette(), entry->GetColorPalette(0));
}

// A saved covering that arrives while the default one is still loading is the one that stays.
TEST_F(HomeTest, ASavedCoveringOvertakesTheDefault) {
    auto& wall = *Named("LivingWall/Paintable").GetComponent<ActionPaintReceive>();
    wall.LoadComponentDataFromJSON(R"({"<Name>k__BackingField":"","<ColorPaletteId>k__BackingField":""})");
    wall.LoadComponentDataFromJSON(
        R"({"<Name>k__BackingField":"WallpaperBrick","<ColorPaletteId>k__BackingField":"Wallpaper9"})");
    RunFor(1);
    EXPECT_EQ(wall.CurrentTexturePattern(), TexturePattern::Brick);
    EXPECT_EQ(wall.CurrentColorPaletteId(), "Wallpaper9");
    EXPECT_EQ(wall.GetComponentDataJSON(),
              R"({"<Name>k__BackingField":"WallpaperBrick","<ColorPaletteId>k__BackingField":"Wallpaper9"})");
    int surfaces = 0;
    for (const Entity* child : Named("LivingWall").Children())
        surfaces += child->GetComponent<CustomizableSurfaceBase>() != nullptr;
    EXPECT_EQ(surfaces, 1);
}

// Beyond 300 pieces the catalogue brings no more furniture; one thrown away makes room for one more.
TEST_F(HomeTest, TheCatalogueStopsAtTheLimit) {
    auto& catalogue = *HomeCustomizationUIController::Instance();
    catalogue.OpenCategory(RoomType::Livingroom, DecorCategory::Sofas);
    RunFrames(2);
    DecorItem& cell = *catalogue.LiveCells().front();
    const auto tap = [&] {
        cell.OnPointerDown(Press({100, 100}));
        cell.InvokeSelected();
        RunFor(1);
    };
    std::vector<Ref<ItemHomeArea>> made;
    const int missing = DecorItem::SPAWNED_ITEMS_LIMIT + 1 - DecorItem::GetAllItemsCount();
    for (int i = 0; i < missing; ++i) {
        made.emplace_back(
            &Template<ItemHomeArea>("I_6049_0_LandscapePicture").Instantiate({.position = Vec3(0, 4, 0)}));
    }
    RunFrames();
    ASSERT_EQ(DecorItem::GetAllItemsCount(), DecorItem::SPAWNED_ITEMS_LIMIT + 1);
    const int full = DecorItem::GetAllItemsCount();
    tap();
    EXPECT_EQ(DecorItem::GetAllItemsCount(), full);

    made.back()->GetActionOfType<ActionCustomizable>()->DiscardItem();
    RunFrames();
    tap();
    EXPECT_EQ(DecorItem::GetAllItemsCount(), full);
    EXPECT_NE(HomeAreaDragController::Instance()->CurrentItem(), nullptr);
}

}  // namespace
}  // namespace rozized
