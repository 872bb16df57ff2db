#include "analytics/events/zent_beacon_wrapper.h"
#include "dressup/grid/vertical_grid_infinite_scroll_view.h"
#include "foundation/scenes/scene_names.h"
#include "home/catalogue/decor_icon.h"
#include "home/catalogue/decor_item.h"
#include "home/catalogue/home_area_drag_controller.h"
#include "home/catalogue/home_customization_ui_controller.h"
#include "home/decor/home_area_item_loader.h"
#include "home/decor/home_area_savable_component.h"
#include "home/decor/item_home_area.h"
#include "home/mode/home_area_manager.h"
#include "home/mode/items_selection_controller.h"
#include "home/paint/action_paint_receive.h"
#include "home/surfaces/action_color_change.h"
#include "home/surfaces/action_customizable.h"
#include "home/surfaces/curtains.h"
#include "home/surfaces/home_area_item_placement.h"
#include "home/surfaces/obstacle_actions.h"
#include "items/colliders/obstacle_colliders.h"
#include "items/drag/item_draggable.h"
#include "items/location/ground_height_manager.h"
#include "items/location/scroll_controller.h"
#include "items/model/items_container.h"
#include "items/saving/savable_item.h"
#include "items/saving/scene_records.h"
#include "items/tuning/global_params.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/storage/files.h"
#include "platform/ui/widgets/scroll_view.h"
#include "save/store/data_manager.h"
#include "services/assets/asset_delivery.h"
#include "services/assets/assets_bundle_wrapper.h"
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
    static HomeAreaDragController& Drag() { return *Ref(Named("SafeArea").GetComponent<HomeAreaDragController>()); }
    static ItemHomeArea& Decor(std::string_view name) { return *Ref(Named(name).GetComponent<ItemHomeArea>()); }
    /// Throws the table away and saves at once; `lifted`: while a finger that lifted what it held off it holds that;
    /// not `dropped`: while that is in it still.
    static void ExpectWhatItHeldSavedInTheRoom(ItemHomeArea& table, bool lifted, bool dropped = true) {
        const std::string home = engine::EnumName(SceneNames::HomeAreaMain);
        auto& teapot = dynamic_cast<ItemDraggable&>(*table.GetItemsDirectlyInside().front());
        const std::string id = teapot.GetSavableItem()->InstanceID();
        const std::string name = table.GetEntity().Name();
        if (lifted) teapot.EnterDraggingState();
        ItemsContainer* top = teapot.GetParentContainer();
        table.GetActionOfType<ActionCustomizable>()->DiscardItem();
        // As if a glide that began before the throw landed it back on the piece.
        if (!dropped) {
            top->AddItem(teapot, true);
            teapot.UpdateLastValidPosition();
        }
        if (!lifted && dropped) RunFrames(2);
        Application::SetPaused(true);
        EXPECT_FALSE(DataManager::HasData<SavableStaticContainerData>(name, home));
        EXPECT_THAT(SceneSavableItemsData::Load(home)->savableItems.list, testing::Contains(id));
        const auto record = DataManager::LoadData<SavableItemData>(id, DataManager::DRAGGABLE_ITEMS);
        ASSERT_TRUE(record);
        EXPECT_FALSE(record->isInsideOtherObject);
        Application::SetPaused(false);
    }
    static ItemHomeArea& Make(std::string_view templateName, Vec2 at) {
        ItemHomeArea& item = Template<ItemHomeArea>(std::string(templateName)).Instantiate({.position = Vec3(at, 0)});
        RunFrames();
        return item;
    }
    static constexpr int kFinger = 3;
    static PointerEvent Press(Vec2 at) { return {.pointerId = kFinger, .position = at, .pressPosition = at}; }
    static float HoldTime() { return GlobalParams::Params().pickupThresholdDuration + 0.1f; }

    static DecorItemSO& Entry(std::string_view id) {
        return *Ref(HomeCustomizationUIController::Instance()->SearchForItemSOById(std::string(id)));
    }
    /// A finger goes down on the panel, off its grid, and a drag of `entry` with that template begins under it.
    static void PressOnThePanel(DecorItemSO& entry, const std::string& prefabName) {
        const Vec2 at = Vec2(Named("RoomTypes/Bathroom").Position());
        Input::Press(kFinger, at);
        Drag().StartInitialDrag(entry, prefabName, Press(at), nullptr);
        RunFrames();
    }
    /// The world under a point of the screen left of the panel, `share` of the way from the screen's edge.
    static Vec2 InTheRoom(float share) {
        const Vec2 edge = Vec2(Named("Sidebar/Edge").Position());
        return Camera::Main()->ScreenToWorld({edge.x * share, edge.y});
    }
    static void MoveFinger(Vec2 world) {
        Input::Move(kFinger, Camera::Main()->WorldToScreen(world));
        RunFrames();
    }
    static void Lift() {
        Input::Release(kFinger);
        RunFrames();
    }
    /// Decor templates are on their way until the bundle has come again, some frames on.
    static void HoldBackDecor() {
        AssetDelivery::UnloadAsset("decor");
        AssetsBundleWrapper::Init();
    }
    static bool PanelIsOut() { return IsShown("Sidebar/CollapseButton"); }
    static int Surfaces(std::string_view area) {
        int surfaces = 0;
        for (const Entity* child : Named(area).Children())
            surfaces += child->GetComponent<CustomizableSurfaceBase>() != nullptr;
        return surfaces;
    }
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

    // A pause puts the piece down, and the finger that held it is forgotten.
    Manager().EnterCustomizationMode();
    sofa.OnPointerDown(Press({600, 200}));
    RunFor(HoldTime());
    ASSERT_TRUE(sofa.IsDragging());
    Application::SetPaused(true);
    Application::SetPaused(false);
    RunFrames();
    EXPECT_FALSE(sofa.IsDragging());
    RunFor(HoldTime());
    EXPECT_FALSE(sofa.IsDragging());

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
    ItemHomeArea& chair = Make("I_9006_0_Chair1", {0, -9});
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
    ItemHomeArea& chair = Make("I_9006_0_Chair1", Vec2(sofa.Position()) + Vec2(0, 0.5f));
    const Vec2 spot = chair.FindAvailablePlacementPos();
    const float depth = chair.PlacementController().SelfObstacle().GetSize(true).y;
    EXPECT_LE(spot.y, sofaFront - depth + 1e-4f);

    // In front of the low table there is no room before the bottom of the view, so a sofa keeps its depth and
    // moves beside it.
    const Vec2 tableAt = Vec2(table.Position());
    ItemHomeArea& low = Make("I_9001_0_Sofa1", tableAt + Vec2(0.5f, 0.3f));
    const Vec2 aside = low.FindAvailablePlacementPos();
    EXPECT_FLOAT_EQ(aside.y, tableAt.y + 0.3f);
    EXPECT_GT(std::abs(aside.x - tableAt.x), 4);
}

TEST_F(HomeTest, NothingIsPlacedOutsideTheFloor) {
    ItemHomeArea& chair = Make("I_9006_0_Chair1", {200, 5});
    const Vec2 spot = chair.FindAvailablePlacementPos();
    EXPECT_LT(spot.x, 56);
    const float depth = chair.PlacementController().SelfObstacle().GetSize(true).y;
    EXPECT_LE(spot.y, GroundHeightManager::Instance()->GetHeightAtPos(spot.x) - depth + 1e-4f);
}

// As a hand lets go or taps a piece in: a little off, over other pieces or above them on the wall. Wherever it
// comes to rest, at every shape of the screen, it overlaps no piece that it may not stand on.
TEST_F(HomeTest, DecorComesToRestClearOfOtherDecor) {
    struct Drop {
        std::string_view piece, on;
        Vec2 off;
    };
    const Drop drops[] = {
        // Over the stove and the fridge, in a gap too narrow for it.
        {"I_9069_0_Bathtub", "Stove", {6.5f, 0.3f}},
        {"I_9069_0_Bathtub", "Fridge", {-0.4f, 0}},
        {"I_9063_0_Stove", "Counter", {2.5f, 0.2f}},
        {"I_9001_0_Sofa1", "Sofa", {1, 0.4f}},
        {"I_9001_0_Sofa1", "LivingTable", {-0.5f, 0.3f}},
        {"I_9021_0_Bed1", "Bed", {-2, 1}},
        // High on the wall over the fridge: it comes down to the floor, in front of it.
        {"I_9001_0_Sofa1", "Fridge", {0.5f, 6}},
    };
    const LayerMask furniture = LayerMask::Of({HomeAreaItemPlacementBase::OBSTACLE_LAYER});
    for (const Vec2& screen : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1680, 720)}) {
        Application::SetScreenSize(screen);
        RunFrames();
        for (const Drop& drop : drops) {
            for (const bool tapped : {false, true}) {
                SCOPED_TRACE(fmt::format("{} on {} at {}x{}{}", drop.piece, drop.on, screen.x, screen.y,
                                         tapped ? ", tapped in" : ""));
                const Vec2 at = Vec2(Named(drop.on).Position()) + drop.off;
                auto source = Template<ItemHomeArea>(std::string(drop.piece));
                ItemHomeArea* made = nullptr;
                if (tapped) {
                    // As the catalogue does: made in the middle of the view, and sent on at once.
                    made = &source.Instantiate({.position = Camera::Main()->Position()});
                    made->PlacementController().PlaceToAvailablePositionAt(at);
                } else {
                    made = &source.Instantiate({.position = Vec3(at, 0)});
                    RunFrames();
                    made->EnterDraggingState();
                    made->GetEntity().SetPosition(Vec3(at, 0));
                    made->ExitDraggingState();
                }
                ItemHomeArea& piece = *made;
                RunFor(0.5f);
                // What the pieces stand on, not the height that keeps others from being put behind them.
                piece.GetActionOfType<ActionObstacleController>()->ResetObstacleCollider();
                const float top = piece.Position().y + piece.PlacementController().SelfObstacle().GetSize(true).y;
                std::vector<std::string> under;
                for (const auto* other :
                     piece.PlacementController().FindObstacleColliders(Vec2(piece.Position()), furniture)) {
                    const auto* box = dynamic_cast<const ObstacleColliderBox*>(other);
                    const auto* raise = other->GetEntity()
                                            .GetComponentInParent<ItemBase>()
                                            ->GetActionOfType<ActionObstacleController>();
                    const float standing = other->GetLowestYPoint() + other->GetSize(true).y -
                                           (box && raise ? raise->RaisedHeight(*box) : 0);
                    if (other->GetLowestYPoint() < top - 0.01f && standing > piece.Position().y + 0.01f)
                        under.push_back(other->GetEntity().Parent()->Name());
                }
                EXPECT_THAT(under, testing::IsEmpty()) << piece.Position().x << "," << piece.Position().y;
                piece.DestroyItem(true);
                RunFrames(2);
            }
        }
    }
}

// Judging a spot for curtains changes nothing; a drop hangs them, and a second pair sends the first away.
TEST_F(HomeTest, CurtainsHangOnePairAHolder) {
    ItemHomeArea& first = Decor("LivingCurtains");
    auto* manager = CurtainsManager::Instance().Get();
    ASSERT_EQ(manager->CurtainsOn("lvwin1"), &first);

    ItemHomeArea& second = Make("I_9036_0_Curtains2", Vec2(first.Position()) + Vec2(0.5f, -1));
    second.FindAvailablePlacementPos();
    EXPECT_EQ(manager->CurtainsOn("lvwin1"), &first);

    second.PlacementController().PlaceToAvailablePosition();
    RunFor(1);
    EXPECT_EQ(manager->CurtainsOn("lvwin1"), &second);
    EXPECT_FALSE(Scenes::FindEntity("LivingCurtains"));
    EXPECT_EQ(Vec2(second.Position()), Named("LivingWindow/Holder").GetComponent<CurtainsHolder>()->PlacePos());

    // Let go on bare wall, a pair goes once its glide is over.
    ItemHomeArea& stray = Make("I_9037_0_Curtains3", {-40, 6});
    Ref<ItemHomeArea> strayRef = &stray;
    stray.FindAvailablePlacementPos();
    RunFor(1);
    EXPECT_TRUE(strayRef);
    stray.PlacementController().PlaceToAvailablePosition();
    RunFor(1);
    EXPECT_FALSE(strayRef);

    // Judged on bare wall first and then hung, a pair is kept.
    ItemHomeArea& kept = Make("I_9037_0_Curtains3", {-40, 6});
    Ref<ItemHomeArea> keptRef = &kept;
    kept.FindAvailablePlacementPos();
    const Vec2 rod = Named("KitchenWindow/Holder").GetComponent<CurtainsHolder>()->PlacePos();
    kept.GetEntity().SetPosition({rod + Vec2(0.5f, -1), 0});
    kept.PlacementController().PlaceToAvailablePosition();
    RunFor(1);
    ASSERT_TRUE(keptRef);
    EXPECT_EQ(manager->CurtainsOn("ktwin1"), &kept);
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

// A piece thrown away keeps its record, and what it held theirs, until the home's next save that goes in: a start
// before it finds them as the last save left them.
TEST_F(HomeTest, ThrownAwayDecorLeavesItsRecordWithTheNextSave) {
    const std::string home = engine::EnumName(SceneNames::HomeAreaMain);
    ItemHomeArea& table = Decor("LivingTable");
    const std::string teapot = table.GetItemsDirectlyInside().front()->GetSavableItem()->InstanceID();
    const auto filed = [&] { return DataManager::HasData<SavableStaticContainerData>("LivingTable", home); };
    ASSERT_TRUE(filed());
    table.GetActionOfType<ActionCustomizable>()->DiscardItem();
    RunFor(1);
    EXPECT_TRUE(filed());

    files::SetFaultHook([](const std::string& path) { return path.ends_with("records.journal"); });
    Application::SetPaused(true);
    files::SetFaultHook(nullptr);
    // What else writes a record at the pause goes through the journal too, and fails with it.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("could not be written whole")));
    Application::SetPaused(false);
    EXPECT_TRUE(filed());

    Application::SetPaused(true);
    EXPECT_FALSE(filed());
    EXPECT_THAT(SceneSavableItemsData::Load(home)->savableItems.list, testing::Contains(teapot));
    Application::SetPaused(false);
}

// What a thrown-away piece held is saved in the room, not in the piece that is gone.
TEST_F(HomeTest, WhatAThrownAwayPieceHeldIsSavedInTheRoomWhileItFalls) {
    ExpectWhatItHeldSavedInTheRoom(Decor("LivingTable"), false);
}

TEST_F(HomeTest, WhatAThrownAwayPieceHeldIsSavedInTheRoomWhileAFingerHoldsIt) {
    ExpectWhatItHeldSavedInTheRoom(Decor("LivingTable"), true);
}

TEST_F(HomeTest, WhatIsStillInAPieceBeingThrownAwayIsSavedInTheRoom) {
    ExpectWhatItHeldSavedInTheRoom(Decor("LivingTable"), false, false);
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
    const DecorItemSO& entry = Entry("I_9001_0");
    ASSERT_NE(entry.GetColorPalette(1), nullptr);
    colors.ChangeColor(*entry.GetColorPalette(1));
    colors.LoadComponentDataFromJSON(R"({"<Name>k__BackingField":"","<ColorPaletteId>k__BackingField":"Gone"})");
    EXPECT_EQ(colors.GetCurrentPalette(), entry.GetColorPalette(0));
}

// Decor that the scene places under names of its own is known to the catalogue by its template: it takes its entry's
// first palette, and selecting it shows its entry where that entry belongs.
TEST_F(HomeTest, SceneDecorIsKnownByItsTemplate) {
    ItemHomeArea& table = Decor("LivingTable");
    EXPECT_EQ(ItemHomeArea::CatalogueId(table), "I_9011_0");
    EXPECT_EQ(table.GetActionOfType<ActionColorChange>()->GetCurrentPalette(), Entry("I_9011_0").GetColorPalette(0));
    EXPECT_EQ(ItemHomeArea::CatalogueId(Make("I_9006_0_Chair1", {0, -9})), "I_9006_0");

    auto& catalogue = *HomeCustomizationUIController::Instance();
    ASSERT_TRUE(ItemsSelectionController::Instance()->TryToSelect(table, false));
    RunFrames(2);
    EXPECT_EQ(catalogue.CurrentRoomType(), RoomType::Kitchen);
    EXPECT_EQ(catalogue.CurrentCategory(), DecorCategory::Tables);
}

// A saved covering that arrives while the default one is still loading is the one that stays.
TEST_F(HomeTest, ASavedCoveringOvertakesTheDefault) {
    auto& wall = *Named("LivingWall/Paintable").GetComponent<ActionPaintReceive>();
    HoldBackDecor();
    wall.LoadComponentDataFromJSON(R"({"<Name>k__BackingField":"","<ColorPaletteId>k__BackingField":""})");
    wall.LoadComponentDataFromJSON(
        R"({"<Name>k__BackingField":"WallpaperBrick","<ColorPaletteId>k__BackingField":"Wallpaper9"})");
    RunFor(1);
    EXPECT_EQ(wall.CurrentTexturePattern(), TexturePattern::Brick);
    EXPECT_EQ(wall.CurrentColorPaletteId(), "Wallpaper9");
    EXPECT_EQ(wall.GetComponentDataJSON(),
              R"({"<Name>k__BackingField":"WallpaperBrick","<ColorPaletteId>k__BackingField":"Wallpaper9"})");
    EXPECT_EQ(Surfaces("LivingWall"), 1);
}

// A covering let go while its template is still on its way goes on when the template comes; one whose template
// cannot be had leaves the wall, and its record, as they were.
TEST_F(HomeTest, ACoveringDroppedBeforeItsTemplateGoesOnWhenItComes) {
    auto& wall = *Named("LivingWall/Paintable").GetComponent<ActionPaintReceive>();
    const Vec2 middle = Vec2(wall.Position()) + Vec2(0, -8);
    auto& squares = Assets::Get<RoomSurfaceProperties>("Wallpaper1Surface");
    const std::string before = wall.GetComponentDataJSON();
    ASSERT_NE(wall.CurrentTexturePattern(), TexturePattern::Square);

    HoldBackDecor();
    wall.TryToApplyPaint(squares, middle);
    RunFrames();
    ASSERT_EQ(wall.PreviewSurface(), nullptr) << "the template came at once";
    EXPECT_EQ(wall.GetComponentDataJSON(), before);
    RunFor(2);
    EXPECT_EQ(wall.CurrentTexturePattern(), TexturePattern::Square);
    EXPECT_EQ(wall.GetComponentDataJSON(),
              R"({"<Name>k__BackingField":"WallpaperSquare","<ColorPaletteId>k__BackingField":"Wallpaper1"})");
    EXPECT_FALSE(wall.HasPreview());
    EXPECT_EQ(Surfaces("LivingWall"), 1);

    auto& lost = Assets::Get<RoomSurfaceProperties>("Wallpaper2Surface");
    lost.TexturePatternType = TexturePattern::BricksDamaged;
    const CustomizableSurfaceBase* shown = wall.CurrentSurface();
    wall.TryToApplyPaint(lost, middle);
    RunFor(2);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("BricksDamaged")));
    EXPECT_EQ(wall.CurrentSurface(), shown);
    EXPECT_EQ(wall.CurrentTexturePattern(), TexturePattern::Square);
    EXPECT_EQ(wall.GetComponentDataJSON(),
              R"({"<Name>k__BackingField":"WallpaperSquare","<ColorPaletteId>k__BackingField":"Wallpaper1"})");
    EXPECT_FALSE(wall.HasPreview());
    EXPECT_EQ(Surfaces("LivingWall"), 1);
}

// A drag with no piece under the finger, because its template cannot be had or is still on its way, ends like any
// other: the panel comes back, the grid scrolls, the icon goes, and the piece of the drag before stays put. A
// template that comes after the finger has lifted makes nothing.
TEST_F(HomeTest, ADragWithoutItsTemplateEndsCleanlyAndALateOneMakesNothing) {
    auto& drag = Drag();
    DecorItemSO& chair = Entry("I_9006_0");
    PressOnThePanel(chair, chair.PrefabName);
    MoveFinger(InTheRoom(0.3f));
    Lift();
    Ref<ItemDraggableBase> earlier = drag.CurrentItem();
    ASSERT_TRUE(earlier);
    RunFor(1);
    const Vec3 earlierAt = earlier->Position();
    const int count = Manager().GetStaticItemsCount();
    const auto endedCleanly = [&] {
        EXPECT_FALSE(drag.IsDragInProgress());
        EXPECT_TRUE(PanelIsOut());
        EXPECT_FALSE(IsShown("DragIcon"));
        EXPECT_TRUE(HomeCustomizationUIController::Instance()->InfiniteScrollView().GetScrollView().IsEnabled());
        ASSERT_TRUE(earlier);
        EXPECT_EQ(earlier->Position(), earlierAt);
        EXPECT_FALSE(earlier->IsDragging());
        EXPECT_EQ(drag.CurrentItem(), earlier.Get());
        EXPECT_EQ(Manager().GetStaticItemsCount(), count);
    };

    PressOnThePanel(chair, "I_6999_0_Nothing");
    MoveFinger(Vec2(earlierAt) + Vec2(0.5f, 0.5f));
    Lift();
    RunFor(1);
    endedCleanly();

    HoldBackDecor();
    PressOnThePanel(chair, chair.PrefabName);
    MoveFinger(Vec2(earlierAt) + Vec2(0.5f, 0.5f));
    ASSERT_EQ(drag.CurrentItem(), earlier.Get()) << "the template came before the finger lifted";
    Lift();
    RunFor(1);
    endedCleanly();
}

// A tap that brings an entry while a finger pulls another out of the panel leaves each piece with its own entry and
// record: the pulled piece is kept where it is let go, and the tapped one keeps the record that a save meanwhile wrote.
TEST_F(HomeTest, APieceTappedInDuringADragKeepsItsRecordAndThePulledPieceIsKept) {
    auto& drag = Drag();
    const auto count = [](std::string_view templateName) {
        int pieces = 0;
        for (Entity* root : Scenes::AllRoots(Inactive::Skip)) {
            for (const ItemHomeArea* piece : root->GetComponentsInChildren<ItemHomeArea>(Inactive::Skip)) {
                pieces += piece->GetEntity().TemplateName() == templateName;
            }
        }
        return pieces;
    };
    DecorItemSO& chair = Entry("I_9006_0");
    DecorItemSO& sofa = Entry("I_9001_0");
    const int chairs = count(chair.PrefabName), sofas = count(sofa.PrefabName);

    PressOnThePanel(chair, chair.PrefabName);
    Ref<ItemDraggableBase> pulled = drag.CurrentItem();
    ASSERT_TRUE(pulled);
    MoveFinger(InTheRoom(0.3f));
    drag.SpawnItemAtCameraCenter(sofa, nullptr);
    RunFor(1);
    auto* tapped = dynamic_cast<ItemHomeArea*>(drag.CurrentItem());
    ASSERT_TRUE(tapped && tapped != pulled.Get());
    const std::string tappedId = tapped->SavableStaticItem().InstanceID();
    Application::SetPaused(true);
    Application::SetPaused(false);
    Lift();
    RunFor(1);
    ASSERT_TRUE(pulled);
    EXPECT_EQ(tapped->SavableStaticItem().InstanceID(), tappedId);
    EXPECT_EQ(count(chair.PrefabName), chairs + 1);
    EXPECT_EQ(count(sofa.PrefabName), sofas + 1);

    Manager().ConfirmAndExitCustomization();
    Enter(SceneNames::MainMap);
    Enter(SceneNames::HomeAreaMain);
    EXPECT_EQ(count(chair.PrefabName), chairs + 1);
    EXPECT_EQ(count(sofa.PrefabName), sofas + 1);
}

// Selected again after a piece further down its list, a recoloured piece's cell shows it in its own palette, not in
// its entry's first, once the grid has scrolled back to it.
TEST_F(HomeTest, TheSelectedPiecesCellShowsItsPalette) {
    auto& selection = *ItemsSelectionController::Instance();
    auto& catalogue = *HomeCustomizationUIController::Instance();
    ItemHomeArea& sofa = Decor("Sofa");
    const DecorColorPalette& chosen = *Entry("I_9001_0").GetColorPalette(2);
    ASSERT_TRUE(selection.TryToSelect(sofa, false));
    selection.Recolour(chosen);
    RunFrames();
    ASSERT_TRUE(selection.TryToSelect(Decor("Armchair"), false));
    RunFor(1);
    ASSERT_TRUE(selection.TryToSelect(sofa, false));
    RunFor(1);
    const DecorItem* cell = catalogue.SearchForItemById("I_9001_0");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->IsSelected());
    EXPECT_EQ(cell->Icon().GetCurrentPalette(), &chosen);
}

// What a finger pulls out is the decorating's until it is put down: the entry, its piece and the palette chosen.
// The grid stands still meanwhile; put down, the piece is selected and its record is to be written.
TEST_F(HomeTest, TheDecoratingHoldsWhatIsPulledOutUntilItIsPutDown) {
    auto& selection = *ItemsSelectionController::Instance();
    auto& grid = HomeCustomizationUIController::Instance()->InfiniteScrollView().GetScrollView();
    DecorItemSO& sofa = Entry("I_9001_0");
    DecorColorPalette& chosen = *sofa.GetColorPalette(2);
    ASSERT_TRUE(selection.TryToSelect(Decor("Sofa"), false));
    const Vec2 at = Vec2(Named("RoomTypes/Bathroom").Position());
    Input::Press(kFinger, at);
    Drag().PullOut(&sofa, sofa.PrefabName, Press(at), &chosen);
    RunFrames();
    EXPECT_EQ(selection.GetSelectedItem(), nullptr);
    EXPECT_EQ(selection.Entry(), &sofa);
    EXPECT_EQ(selection.Palette(), &chosen);
    ASSERT_NE(selection.PieceInHand(), nullptr);
    auto& piece = dynamic_cast<ItemHomeArea&>(*selection.PieceInHand());
    EXPECT_EQ(piece.GetActionOfType<ActionColorChange>()->GetCurrentPalette(), &chosen);
    EXPECT_FALSE(grid.IsEnabled());

    MoveFinger(InTheRoom(0.4f));
    Lift();
    EXPECT_FALSE(selection.IsHolding());
    EXPECT_EQ(selection.GetSelectedItem(), &piece);
    EXPECT_EQ(selection.Palette(), &chosen);
    EXPECT_TRUE(grid.IsEnabled());
    EXPECT_TRUE(piece.SavableStaticItem().HasUnsavedChanges());
}

// A loose thing pulled out of the panel and let go in the room is not picked up again by the press that brought it, so
// that it comes to rest where it lands and a pause keeps it there.
TEST_F(HomeTest, ALooseThingPulledOutStaysWhereItIsLetGo) {
    auto& drag = Drag();
    DecorItemSO& cushion = Entry("I_1018_1");
    PressOnThePanel(cushion, cushion.PrefabName);
    Ref<ItemDraggableBase> made = drag.CurrentItem();
    ASSERT_TRUE(made && dynamic_cast<ItemDraggable*>(made.Get()));
    MoveFinger(InTheRoom(0.3f));
    Lift();
    RunFor(HoldTime() + 2);
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->IsDragging());
    const Vec3 rest = made->Position();
    Application::SetPaused(true);
    Application::SetPaused(false);
    RunFor(1);
    EXPECT_EQ(made->Position(), rest);
}

TEST_F(HomeTest, APieceLetGoOverThePanelLeavesNothing) {
    auto& drag = Drag();
    const int count = Manager().GetStaticItemsCount();
    DecorItemSO& chair = Entry("I_9006_0");
    PressOnThePanel(chair, chair.PrefabName);
    Ref<ItemDraggableBase> made = drag.CurrentItem();
    ASSERT_TRUE(made);
    Lift();
    RunFor(0.5f);
    EXPECT_FALSE(made);
    EXPECT_EQ(Manager().GetStaticItemsCount(), count);
    EXPECT_FALSE(drag.IsDragInProgress());
    EXPECT_FALSE(IsShown("DragIcon"));
    EXPECT_TRUE(PanelIsOut());
}

// A tapped entry comes a quarter of the view left of its middle, away from the panel: wall decor higher, loose
// things scattered below.
TEST_F(HomeTest, ATappedEntryIsLookedForLeftOfTheMiddle) {
    const float quarter = ScrollController::GetCameraWidth() / 4;
    ItemHomeArea& chair = Make("I_9006_0_Chair1", {0, -6});
    ItemHomeArea& picture = Make("I_9049_0_LandscapePicture", {0, 4});
    EXPECT_EQ(HomeAreaDragController::GetSpawnPositionOffset(Entry("I_9006_0"), chair), Vec3(-quarter, 0, 0));
    EXPECT_EQ(HomeAreaDragController::GetSpawnPositionOffset(Entry("I_9049_0"), picture), Vec3(-quarter, 5, 0));
    for (int i = 0; i < 20; ++i) {
        const Vec3 loose = HomeAreaDragController::GetSpawnPositionOffset(Entry("I_1001_0"), chair);
        EXPECT_LE(std::abs(loose.x + quarter), 2);
        EXPECT_GE(loose.y, -9);
        EXPECT_LE(loose.y, -5);
    }
}

// Over the panel only the icon shows a piece that is pulled out, and in the room the piece itself. Leaving the mode
// meanwhile puts the piece down, and the panel stays away.
TEST_F(HomeTest, LeavingTheModeMidDragKeepsThePanelAway) {
    auto& drag = Drag();
    DecorItemSO& chair = Entry("I_9006_0");
    PressOnThePanel(chair, chair.PrefabName);
    Ref<ItemDraggableBase> made = drag.CurrentItem();
    ASSERT_TRUE(made);
    const Entity& visual = *static_cast<ItemHomeArea&>(*made).VisualContainer();
    EXPECT_FALSE(visual.IsActiveSelf());
    EXPECT_TRUE(IsShown("DragIcon"));
    MoveFinger(InTheRoom(0.3f));
    EXPECT_TRUE(visual.IsActiveSelf());
    EXPECT_FALSE(IsShown("DragIcon"));
    ASSERT_TRUE(made && made->IsDragging());
    Manager().ConfirmAndExitCustomization();
    RunFor(1);
    EXPECT_FALSE(drag.IsDragInProgress());
    EXPECT_FALSE(IsShown("DecorCanvas"));
    ASSERT_TRUE(made);
    EXPECT_FALSE(made->IsDragging());
    Lift();
    RunFor(1);
    EXPECT_FALSE(IsShown("DecorCanvas"));
    EXPECT_TRUE(made);
}

// The paints share one template; each is reported as itself.
TEST_F(HomeTest, EachPaintIsReportedAsItself) {
    for (const std::string name : {"Decor_PaintRose", "Decor_PaintLemon"}) {
        DecorItemSO& paint = Assets::Get<DecorItemSO>(name);
        PressOnThePanel(paint, paint.PrefabName);
        MoveFinger(InTheRoom(0.5f));
        Lift();
        RunFor(2);
        EXPECT_TRUE(ZentBeaconWrapper::WasOnceEventSent(ToLower(name) + "_chosen_in_wallsfloors")) << name;
    }
}

// The flip and discard buttons go with the piece they are over, and do nothing once it is gone.
TEST_F(HomeTest, TheButtonsGoWithTheirPiece) {
    auto& selection = *ItemsSelectionController::Instance();
    auto& canvas = selection.Canvas();
    ItemHomeArea& plant = Decor("LivingPlant");
    ASSERT_TRUE(selection.TryToSelect(plant, false));
    RunFrames();
    ASSERT_TRUE(canvas.IsShown());
    plant.DestroyItem(true);
    RunFrames(2);
    EXPECT_FALSE(canvas.IsShown());

    ItemHomeArea& mirror = Decor("BathMirror");
    ASSERT_TRUE(selection.TryToSelect(mirror, false));
    auto& flip = *mirror.GetActionOfType<ItemFlipController>();
    mirror.DestroyItem(true);
    canvas.OnFlipButtonClick();
    canvas.OnDiscardButtonClick();
    EXPECT_FALSE(flip.IsFlipped());
    EXPECT_FALSE(canvas.IsShown());
    RunFrames(2);
    EXPECT_FALSE(canvas.IsShown());
}

// Decor that has no colours to save keeps its moves and flips too, also when it was read back from its records.
TEST_F(HomeTest, PlainDecorKeepsItsMovesAndFlips) {
    Manager().ConfirmAndExitCustomization();
    Enter(SceneNames::MainMap);
    Enter(SceneNames::HomeAreaMain);
    Manager().EnterCustomizationMode();
    RunFor(1);
    ItemHomeArea& plant = Decor("LivingPlant");
    ASSERT_FALSE(plant.GetActionOfType<ActionColorChange>());
    EXPECT_EQ(plant.SavableComponent().IsModified(), ComponentState::Unmodified);
    plant.EnterDraggingState();
    plant.GetEntity().SetPosition({22, -9, 0});
    plant.ExitDraggingState();
    RunFor(1);
    const Vec2 placed = Vec2(plant.Position());
    ASSERT_GT(glm::distance(placed, Vec2(26, -7)), 1);
    EXPECT_EQ(plant.SavableComponent().IsModified(), ComponentState::Modified);
    ItemHomeArea& mirror = Decor("BathMirror");
    ASSERT_FALSE(mirror.GetActionOfType<ActionColorChange>());
    mirror.GetActionOfType<ItemFlipController>()->FlipObject();

    Manager().ConfirmAndExitCustomization();
    Enter(SceneNames::MainMap);
    Enter(SceneNames::HomeAreaMain);
    EXPECT_LT(glm::distance(Vec2(Decor("LivingPlant").Position()), placed), 1e-3f);
    EXPECT_TRUE(Decor("BathMirror").GetActionOfType<ItemFlipController>()->IsFlipped());
}

// Held and put down in any way, a piece keeps the size and the side it has in the room and after a load: its scale
// is its flip. What stands on it keeps its size too.
TEST_F(HomeTest, DecorKeepsItsRoomSizeAndSideWhileHeldAndPutDown) {
    struct Case {
        std::string_view piece;
        bool flipped;
        bool putDownByLeavingTheMode;
    };
    for (const Case& each : {Case{"LivingTable", true, false}, Case{"Stove", true, true}, Case{"Sofa", false, false}}) {
        SCOPED_TRACE(each.piece);
        if (!Manager().IsInCustomizationMode()) {
            Manager().EnterCustomizationMode();
            RunFor(1);
        }
        ItemHomeArea& piece = Decor(each.piece);
        if (each.flipped) piece.GetActionOfType<ItemFlipController>()->ChangeOrientation(Orientation::Flipped);
        const Vec3 room(each.flipped ? -1 : 1, 1, 1);
        std::vector<std::pair<Ref<ItemBase>, Vec3>> onIt;
        for (ItemBase* item : piece.GetItemsDirectlyInside()) onIt.emplace_back(item, item->GetEntity().LossyScale());

        piece.OnPointerDown(Press({600, 200}));
        RunFor(HoldTime() + 0.5f);
        ASSERT_TRUE(piece.IsDragging());
        EXPECT_EQ(piece.GetEntity().LocalScale(), room);
        if (each.putDownByLeavingTheMode) {
            Manager().ConfirmAndExitCustomization();
        } else {
            piece.OnPointerUp(Press({600, 200}));
        }
        RunFor(1);
        EXPECT_FALSE(piece.IsDragging());
        EXPECT_EQ(piece.GetEntity().LocalScale(), room);
        EXPECT_EQ(piece.GetActionOfType<ItemFlipController>()->IsFlipped(), each.flipped);
        for (const auto& [item, scale] : onIt) EXPECT_EQ(Ref(item)->GetEntity().LossyScale(), scale);
    }

    DecorItemSO& chair = Entry("I_9006_0");
    PressOnThePanel(chair, chair.PrefabName);
    Ref<ItemDraggableBase> made = Drag().CurrentItem();
    ASSERT_TRUE(made);
    MoveFinger(InTheRoom(0.3f));
    RunFor(0.5f);
    EXPECT_EQ(made->GetEntity().LocalScale(), Vec3(1));
    Lift();
    RunFor(1);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetEntity().LocalScale(), Vec3(1));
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
    const int missing = DecorItem::SPAWNED_ITEMS_LIMIT + 1 - DecorItem::GetAllItemsCount(&Manager());
    for (int i = 0; i < missing; ++i) {
        made.emplace_back(
            &Template<ItemHomeArea>("I_9049_0_LandscapePicture").Instantiate({.position = Vec3(0, 4, 0)}));
    }
    RunFrames();
    ASSERT_EQ(DecorItem::GetAllItemsCount(&Manager()), DecorItem::SPAWNED_ITEMS_LIMIT + 1);
    const int full = DecorItem::GetAllItemsCount(&Manager());
    tap();
    EXPECT_EQ(DecorItem::GetAllItemsCount(&Manager()), full);

    made.back()->GetActionOfType<ActionCustomizable>()->DiscardItem();
    RunFrames();
    tap();
    EXPECT_EQ(DecorItem::GetAllItemsCount(&Manager()), full);
    EXPECT_NE(Drag().CurrentItem(), nullptr);
}

// A state that does not fit its component is damage like any other: logged with the record's path, the record copied
// aside, and only that component starts from its defaults; the next save writes the record whole again.
TEST_F(HomeTest, AWronglyTypedStateCostsOnlyItsOwnComponent) {
    const std::string home = engine::EnumName(SceneNames::HomeAreaMain);
    ItemHomeArea& moved = Decor("Sofa");
    moved.EnterDraggingState();
    moved.GetEntity().SetPosition({24, -9, 0});
    moved.ExitDraggingState();
    const DecorColorPalette& recoloured = *Entry("I_9001_0").GetColorPalette(1);
    Decor("Sofa").GetActionOfType<ActionColorChange>()->ChangeColor(recoloured);
    Decor("Sofa").GetActionOfType<ItemFlipController>()->FlipObject();
    Named("LivingWall/Paintable")
        .GetComponent<ActionPaintReceive>()
        ->LoadComponentDataFromJSON(
            R"({"<Name>k__BackingField":"WallpaperBrick","<ColorPaletteId>k__BackingField":"Wallpaper9"})");
    RunFor(1);
    Manager().ConfirmAndExitCustomization();
    Application::SetPaused(true);
    Application::SetPaused(false);
    const auto record = [&](const std::string& id) {
        return DataManager::LoadData<SavableStaticContainerData>(id, home);
    };
    const SavableStaticContainerData sofa = record("Sofa").value(), wall = record("LivingWall").value();
    const Vec2 sofaAt = Vec2(Decor("Sofa").Position());
    ASSERT_GT(glm::distance(sofaAt, Vec2(16, -8)), 1);

    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"ActionColorChange", "{not json"},
        {"ActionColorChange", R"({"<Name>k__BackingField":"","<ColorPaletteId>k__BackingField":["DecorBlue"]})"},
        {"ItemFlipController", "7"},
        {"ItemFlipController", R"({"isFlipped":"sideways"})"},
        {"HomeAreaSavableComponent", "[16, -8]"},
        {"HomeAreaSavableComponent", R"({"homeAreaPosition":"by the window","prefabPath":""})"},
        {"HomeAreaSavableComponent", R"({"homeAreaPosition":{"x":3,"y":-9,"z":0},"prefabPath":"../../Secret.prefab"})"},
        {"ActionPaintReceive", "true"},
        {"ActionPaintReceive", R"({"<Name>k__BackingField":{"a":1},"<ColorPaletteId>k__BackingField":""})"},
    };
    Enter(SceneNames::MainMap);
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", key, text));
        const bool onTheWall = std::string_view(key) == "ActionPaintReceive";
        SavableStaticContainerData damaged = onTheWall ? wall : sofa;
        damaged.SetComponentJSON(key, text);
        DataManager::SaveData(damaged.id, damaged, home);
        DataManager::SaveData(onTheWall ? sofa.id : wall.id, onTheWall ? sofa : wall, home);
        const std::string path = DataManager::GetDataPath<SavableStaticContainerData>(damaged.id, home);
        const std::optional<std::string> bytes = files::Read(path);
        files::Remove(path + ".damaged");

        Enter(SceneNames::HomeAreaMain);
        EXPECT_TRUE(Logged("a copy of it is kept as " + damaged.id + ".data.damaged: " + path));
        EXPECT_EQ(files::Read(path + ".damaged"), bytes);
        const std::string_view lost = key;
        const bool flipped = Decor("Sofa").GetActionOfType<ItemFlipController>()->IsFlipped();
        EXPECT_EQ(flipped, lost != "ItemFlipController");
        EXPECT_EQ(Decor("Sofa").GetActionOfType<ActionColorChange>()->GetCurrentPalette() == &recoloured,
                  lost != "ActionColorChange");
        EXPECT_EQ(glm::distance(Vec2(Decor("Sofa").Position()), sofaAt) < 1e-3f, lost != "HomeAreaSavableComponent");
        auto& paint = *Named("LivingWall/Paintable").GetComponent<ActionPaintReceive>();
        EXPECT_EQ(paint.CurrentTexturePattern() == TexturePattern::Brick, !onTheWall);

        // The next save writes what is shown.
        Enter(SceneNames::MainMap);
        EXPECT_NE(*record(damaged.id).value().componentsData.Find(key), text);
    }
    EXPECT_FALSE(Logged(".damaged-2"));
}

// Decor that the player has put in the home comes back from its record alone, and a record whose decor path leaves
// the decor's folder, or whose entry does not fit, is refused with a line in the log and kept aside.
TEST_F(HomeTest, ARecordThatNamesDecorOutsideItsFolderOrNoneIsRefused) {
    const std::string home = engine::EnumName(SceneNames::HomeAreaMain);
    const std::string valid = DecorItemSO::GetFullName("I_9006_0_Chair1");
    const auto chairs = [] {
        return std::ranges::count(Scenes::FindAll<ItemHomeArea>(), "I_9006_0",
                                  [](const ItemHomeArea* item) { return ItemHomeArea::CatalogueId(*item); });
    };
    const auto before = chairs();

    const std::pair<std::string, std::string> entries[] = {
        {"valid", ToJson(HomeAreaData{{4, -9, 0}, valid})},
        {"up", ToJson(HomeAreaData{{4, -9, 0}, "../../" + valid})},
        {"inside_up", ToJson(HomeAreaData{{4, -9, 0}, "Chairs/../../../" + valid})},
        {"absolute", ToJson(HomeAreaData{{4, -9, 0}, "/" + valid})},
        {"wrongly_typed", R"({"homeAreaPosition":"by the door","prefabPath":"I_9006_0_Chair1.prefab"})"},
    };
    for (const auto& [id, entry] : entries) {
        SavableStaticContainerData record = HomeAreaItemLoader::MakeHomeRecord(id, "", {4, -9, 0});
        record.SetComponentJSON(HomeAreaSavableComponent::SAVE_KEY, entry);
        DataManager::SaveData(id, record, home);
    }
    Enter(SceneNames::MainMap);
    Enter(SceneNames::HomeAreaMain);
    EXPECT_EQ(chairs(), before + 1);
    EXPECT_TRUE(DataManager::HasData<SavableStaticContainerData>("valid", home));
    for (const char* id : {"up", "inside_up", "absolute", "wrongly_typed"}) {
        const std::string path = DataManager::GetDataPath<SavableStaticContainerData>(id, home);
        EXPECT_TRUE(Logged(path)) << id;
        EXPECT_TRUE(files::IsFile(path + ".damaged")) << id;
        EXPECT_FALSE(files::IsFile(path)) << id;
    }
    EXPECT_TRUE(Logged("names decor outside its folder: /"));
    EXPECT_TRUE(TakeErrors().empty());
}

}  // namespace
}  // namespace rozized
