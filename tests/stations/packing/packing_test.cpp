/*
 * Runs the gift station in its real scene, from an item laid on the table to a gift delivered to
 * the home location. Laying an item on the table starts the robot, which wraps it in a box and
 * sets the box on the sending belt; the send button then moves the box into the home's saved list.
 * A box holds just the id of its item, so several tests check that the item's own record, the list
 * of loaded items and the box stay consistent. The rest cover items that cannot be wrapped, homes
 * that cannot take a gift, and the station's screen.
 */
#include "items/drag/item_draggable.h"
#include "items/model/click_handler.h"
#include "items/model/items_container.h"
#include "items/placement/placement_base.h"
#include "items/saving/savable_item.h"
#include "items/saving/savable_item_loader.h"
#include "items/saving/scene_records.h"
#include "save/store/data_manager.h"
#include "services/storage/saved_data.h"
#include "stations/packing/gift_packing_controller.h"
#include "stations/packing/packing_box_controller.h"
#include "stations/packing/packing_paper_actions.h"
#include "stations/sending/sending_screen_controller.h"
#include "stations/sending/sending_station_controller.h"
#include "support/game_test.h"

namespace rozized {
namespace {

using namespace engine;

class PackingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Enter(SceneNames::RozizedGifts);
        // The scene gets a second to come to rest before a test touches the station.
        RunFor(1);
    }

    static ItemDraggable& Make(const std::string& name, Vec2 at) {
        // Two frames let the new item's components start before a test uses them.
        ItemDraggable& item = Template<ItemDraggable>(name).Instantiate({.position = Vec3(at, 0)});
        RunFrames(2);
        return item;
    }
    static PlacementBase& Placement(std::string_view path) { return *Ref(Named(path).GetComponent<PlacementBase>()); }
    // Takes the same route as a drop on the table but without a finger, then gives the robot a
    // second to react.
    static void PutOnTable(ItemDraggable& item) {
        item.StartInteractionFromOutside(Placement("PackingStation/Table/Spot"));
        RunFor(1);
    }
    static GiftPackingController& Robot() {
        return *Named("PackingStation/Robot").GetComponent<GiftPackingController>();
    }
    static SendingStationController& Sending() {
        return *Named("PackingStation/Sending").GetComponent<SendingStationController>();
    }
    // Searches the loaded scenes, so a box that a test makes by hand is counted too.
    static std::vector<PackingBoxController*> Boxes() { return Scenes::FindAll<PackingBoxController>(); }
    /// Wraps the item and waits until the robot has set the gift on the belt.
    static PackingBoxController& Wrap(ItemDraggable& item) {
        PutOnTable(item);
        // With the second spent in PutOnTable the robot has 8 s in all. Both flags must be clear,
        // because packing and dropping off are separate phases.
        RunFor(7);
        EXPECT_FALSE(Robot().IsPacking());
        EXPECT_FALSE(Robot().IsDroppingOff());
        EXPECT_EQ(Boxes().size(), 1u);
        return *Boxes().at(0);
    }
    // Being listed is what gets an item saved with the location, so this tells whether the
    // location still owns it.
    static bool Listed(const ItemBase& item) {
        const auto& loaded = SavableItemLoader::LoadedItems();
        return std::ranges::find(loaded, Ref(item.GetSavableItem())) != loaded.end();
    }
    static void Open(PackingBoxController& box) {
        box.GetEntity().GetComponentInChildren<ClickHandler>()->HandleClickEvent();
        // Opening takes time; the box is gone and its item out only after this wait.
        RunFor(1.5f);
    }
};

// For an item of 1.4 x 1.2 the box of 0.8 is off by 0.6 and 0.4, the box of 1.5 by 0.1 and 0.3,
// and the box of 3 by 1.6 and 1.8, so index 1 wins. An item of 2 x 2 is 1 away from both boxes in
// both directions, and the first is kept. An item larger than the only box still gets that box.
TEST(GiftBoxChoice, TheNearestBoxInWidthAndHeightWinsAndTheFirstOfEquals) {
    EXPECT_EQ(GiftPackingController::ChooseBox({1, 1}, {{0.8f, 0.8f}, {1.5f, 1.5f}}), 0u);
    EXPECT_EQ(GiftPackingController::ChooseBox({1.4f, 1.2f}, {{0.8f, 0.8f}, {1.5f, 1.5f}, {3, 3}}), 1u);
    EXPECT_EQ(GiftPackingController::ChooseBox({2, 2}, {{1, 1}, {3, 3}}), 0u);
    EXPECT_EQ(GiftPackingController::ChooseBox({9, 9}, {{1, 1}}), 0u);
}

TEST_F(PackingTest, AWrappedItemLeavesTheLocationAndTheBoxWearsTheRacksPaper) {
    ItemDraggable& teddy = Make("I_8043_0_Teddy", {-17, -11});
    // The id is taken before wrapping and must be the same one the box later names.
    const std::string id = teddy.GetSavableItem()->InstanceID();

    PackingBoxController& box = Wrap(teddy);

    EXPECT_EQ(box.PackedItemId(), id);
    EXPECT_EQ(box.GetComponentDataJSON(), R"({"<PackedItemId>k__BackingField":")" + id + "\"}");
    EXPECT_FALSE(teddy.GetEntity().IsActive());
    // The wrapped item leaves the location's list but keeps its own record. Without that record
    // the id in the box would lead nowhere once the scene is left.
    EXPECT_FALSE(Listed(teddy));
    EXPECT_TRUE(DataManager::LoadData<SavableItemData>(id, DataManager::DRAGGABLE_ITEMS));
    const auto* paper = box.GetEntity().GetComponent<ActionPackingPaperReceive>();
    ASSERT_TRUE(paper->PackingPaperData());
    EXPECT_EQ(paper->PackingPaperData()->Id(), "wrap01");
    EXPECT_TRUE(Sending().IsSendingSpotAvailable() == false);
    EXPECT_TRUE(box.GetEntity().GetComponentInParent<ItemsContainer>() ==
                Named("PackingStation/Sending/Spot").GetComponent<ItemsContainer>());
}

// Opening in the same visit must bring back the very item that was wrapped, which is still in
// memory but inactive. It has to be listed again, or the location would be saved without it, and
// it has to end at full scale.
TEST_F(PackingTest, AnItemOpenedInTheSameVisitIsSavedWithTheLocationAgain) {
    ItemDraggable& teddy = Make("I_8043_0_Teddy", {-17, -11});
    PackingBoxController& box = Wrap(teddy);

    Open(box);

    EXPECT_TRUE(teddy.GetEntity().IsActive());
    EXPECT_TRUE(Listed(teddy));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(teddy.GetEntity().LocalScale().x, 1);
}

TEST_F(PackingTest, ABoxWhoseItemHasNoRecordStillOpensAndSaysSo) {
    ItemDraggable& box = Make("I_7601_0_GiftBoxSmall", {-15, -10});
    auto& controller = *box.GetEntity().GetComponent<PackingBoxController>();
    // Loading a record by hand sets up an id that no saved item answers to. The box must still
    // open, or the player would be left with one that cannot be used.
    controller.LoadComponentDataFromJSON(R"({"<PackedItemId>k__BackingField":"nothing_here"})");

    Open(controller);

    EXPECT_TRUE(Boxes().empty());
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Couldn't find itemData for id: nothing_here"), std::string::npos);
}

TEST_F(PackingTest, ABoxSavedBesideTheItemItLetOutOpensEmptyWithoutAnError) {
    ItemDraggable& teddy = Make("I_8043_0_Teddy", {-17, -11});
    // Counted before the box is made. The box disappears on opening, so the total must return to
    // this number; a second teddy would make it one higher.
    const std::size_t before = Scenes::FindAll<ItemDraggable>().size();
    ItemDraggable& box = Make("I_7601_0_GiftBoxSmall", {-15, -10});
    auto& controller = *box.GetEntity().GetComponent<PackingBoxController>();
    // The box names an item that is already loose in the scene. Opening must recognise it and
    // neither load a copy nor report an error.
    controller.LoadComponentDataFromJSON(R"({"<PackedItemId>k__BackingField":")" +
                                         teddy.GetSavableItem()->InstanceID() + "\"}");

    Open(controller);

    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_TRUE(Listed(teddy));
    EXPECT_EQ(Scenes::FindAll<ItemDraggable>().size(), before);
}

TEST_F(PackingTest, WhatCarriesThePackingBlockerIsThrownBackUnwrapped) {
    ItemDraggable& cart = Make("I_6103_0_Cart", {-17, -11});
    PutOnTable(cart);
    // The robot starts on the cart like on any other item and turns it down only during packing,
    // so the busy flag is set at first.
    EXPECT_TRUE(Robot().IsPacking());
    RunFor(3);

    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(Robot().IsPacking());
    // The throw need not land exactly, so 1.5 units to either side are allowed. The cart must also
    // be free of the table and open to interaction again.
    EXPECT_NEAR(cart.Position().x, Named("PackingStation/ThrowTarget").Position().x, 1.5f);
    EXPECT_NE(cart.GetParentContainer(), Placement("PackingStation/Table/Spot").Container());
    EXPECT_FALSE(cart.InteractionsDisabled());
}

TEST_F(PackingTest, ASentGiftIsStoredInTheHomeWithItsItemAndLeavesHere) {
    ItemDraggable& teddy = Make("I_8043_0_Teddy", {-17, -11});
    PackingBoxController& box = Wrap(teddy);
    // The id is read while the box is still in this scene, since the home's list and record are
    // looked up by it afterwards.
    const std::string boxId = box.GetEntity().GetComponent<SavableItem>()->InstanceID();

    Named("PackingStation/Sending/SendButton/Tap").GetComponent<ClickHandler>()->HandleClickEvent();
    EXPECT_TRUE(Sending().IsSending());
    RunFor(8);

    EXPECT_FALSE(Sending().IsSending());
    EXPECT_FALSE(box.GetEntity().IsActive());
    const auto home = SceneSavableItemsData::Load("HomeAreaMain");
    ASSERT_TRUE(home);
    // Delivery means two entries: the id in the home's list and a record with a position there.
    // The position is checked as a range, x from 18 to 24 and y from -10 to -8.5, and not as a
    // fixed point.
    EXPECT_NE(std::ranges::find(home->savableItems.list, boxId), home->savableItems.list.end());
    const auto record = DataManager::LoadData<SavableItemData>(boxId, DataManager::DRAGGABLE_ITEMS);
    ASSERT_TRUE(record);
    EXPECT_GE(record->position.x, 18);
    EXPECT_LE(record->position.x, 24);
    EXPECT_GE(record->position.y, -10);
    EXPECT_LE(record->position.y, -8.5f);
    EXPECT_TRUE(Sending().IsSendingSpotAvailable());
}

TEST_F(PackingTest, AHomeWithoutAListGetsItsStartingItemsBeforeTheGift) {
    // Both the list and the modified mark are cleared, which is the state of a home that has no
    // saved items yet.
    DataManager::DeleteDataFolder<SceneSavableItemsData>("HomeAreaMain");
    SavedData::SetString("HomeAreaMain_scene_modified", "");
    ASSERT_FALSE(SceneSavableItemsData::Load("HomeAreaMain"));
    PackingBoxController& box = Wrap(Make("I_8043_0_Teddy", {-17, -11}));
    const std::string boxId = box.GetEntity().GetComponent<SavableItem>()->InstanceID();

    Named("PackingStation/Sending/SendButton/Tap").GetComponent<ClickHandler>()->HandleClickEvent();
    RunFor(8);

    const auto home = SceneSavableItemsData::Load("HomeAreaMain");
    ASSERT_TRUE(home);
    EXPECT_NE(std::ranges::find(home->savableItems.list, boxId), home->savableItems.list.end());
    // Seeded, so that the first visit does not copy the starting items over the gift.
    EXPECT_FALSE(SavedData::GetString("HomeAreaMain_scene_modified").empty());
}

TEST_F(PackingTest, AGiftThatTheHomeCannotTakeStaysAndIsNotReportedSent) {
    // Unlike the test before, just the list is deleted and the modified mark is left as it was.
    // The gift then cannot be stored, so the box must stay active here and a single error is
    // logged.
    DataManager::DeleteDataFolder<SceneSavableItemsData>("HomeAreaMain");
    PackingBoxController& box = Wrap(Make("I_8043_0_Teddy", {-17, -11}));

    Named("PackingStation/Sending/SendButton/Tap").GetComponent<ClickHandler>()->HandleClickEvent();
    RunFor(8);

    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_FALSE(SceneSavableItemsData::Load("HomeAreaMain"));
    EXPECT_TRUE(box.GetEntity().IsActive());
    EXPECT_FALSE(Sending().IsSending());
}

TEST_F(PackingTest, ASizeWithoutASendPositionReleasesTheStationAndTheBox) {
    // A second station that differs only in its send positions, with an entry for Large alone. It
    // stands at x -26, and the lookups below name SmallOnly so that they do not find the scene's
    // own station.
    Spawn(R"(
name: SmallOnly
extends: PackingStation
position: [-26, 0]
children:
  Sending: {SendingStationController: {sendPositions: [{Size: Large, Pos: TubeEnd}]}}
)");
    RunFrames(2);
    Entity& station = *Scenes::FindEntity("SmallOnly");
    auto& sending = *Ref(station.GetComponentInChildren<SendingStationController>());
    ItemDraggable& box = Make("I_7601_0_GiftBoxSmall", {-15, -10});
    // The box goes straight onto the belt, without the robot, since only the sending is tested.
    sending.PlaceGift(box);
    RunFor(1);

    Scenes::FindEntity("SmallOnly/Sending/SendButton/Tap")->GetComponent<ClickHandler>()->HandleClickEvent();
    RunFor(1);

    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("SendData not found for size:Small"), std::string::npos);
    // Sending stops at the missing position, after the button was pressed. The station must not
    // stay busy and the box must not stay locked, or neither could be used again.
    EXPECT_FALSE(sending.IsSending());
    EXPECT_FALSE(box.InteractionsDisabled());
}

TEST_F(PackingTest, ASwitchedOffScreenStaysDarkUntilAGiftComes) {
    auto& screen = *Named("PackingStation/SendScreen").GetComponent<SendingScreenController>();
    screen.GetEntity().GetComponentInChildren<ClickHandler>()->HandleClickEvent();
    EXPECT_TRUE(screen.IsTurnedOff());
    // The switch is part of the saved record, so the player's choice outlasts the visit.
    EXPECT_EQ(screen.GetComponentDataJSON(), R"({"<IsTurnedOff>k__BackingField":true})");

    // Wrapping ends with a gift on the belt, and its arrival must turn the screen on without
    // another click.
    Wrap(Make("I_8043_0_Teddy", {-17, -11}));
    EXPECT_FALSE(screen.IsTurnedOff());
}

}  // namespace
}  // namespace rozized
