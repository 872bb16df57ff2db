/*
 * Checks the delivery station, first its plain calculations and then whole deliveries in the
 * station's scene. The fixture enters that scene and finds the controller, belts and levers by
 * entity name. A delivery runs the same way in most tests: make items, put them on the order belt,
 * pull the lever, wait eight seconds, then see which items are gone and which lie on the restock
 * belt. Further tests leave or reload the scene, or feed the controller a record, to check what is
 * kept.
 */
#include "items/colliders/item_colliders.h"
#include "items/drag/drag_controller.h"
#include "items/drag/item_draggable.h"
#include "items/location/scroll_controller.h"
#include "items/model/click_handler.h"
#include "items/model/items_container.h"
#include "items/placement/placement_base.h"
#include "items/saving/savable_item.h"
#include "items/saving/savable_item_loader.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"
#include "services/storage/saved_data.h"
#include "stations/delivery/delivery_controller.h"
#include "stations/delivery/delivery_conveyor.h"
#include "stations/delivery/delivery_items_so.h"
#include "stations/delivery/delivery_lever.h"
#include "stations/delivery/delivery_screen_controller.h"
#include "support/game_test.h"

namespace rozized {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

TEST(DeliveryScreenRow, PicturesShrinkWithTheirNumberAndCloseUpInAShortRow) {
    struct Case {
        int count;
        float width;
        float maxSize;
        std::vector<float> centres;
    };
    // In a row 10 wide three pictures stand 2.6 apart around 5; in one 4 wide they close up to 1.2
    // apart around 2. A single picture sits in the middle, even when its size limit of 6 exceeds
    // the row.
    for (const Case& test : {Case{3, 10, 2, {2.4f, 5.0f, 7.6f}}, Case{3, 4, 2, {0.8f, 2.0f, 3.2f}},
                             Case{1, 4, 6, {2.0f}}, Case{1, 10, 2, {5.0f}}}) {
        const auto row = DeliveryScreenController::LayoutRow(test.count, 0, test.width, 1, 0.1f, Vec2(test.maxSize));
        EXPECT_THAT(row.centres, Pointwise(FloatNear(1e-4f), test.centres)) << test.count << " in " << test.width;
    }
}

TEST(DeliveryAmounts, WhatIsMissingIsCountedPerKindAndDrawnOnce) {
    const DeliveryItemsSO::Amounts start{{"I_6007_0_Corn", 3}, {"I_6001_0_Pineapple", 1}, {"I_6010_0_Cheese", 2}};
    const DeliveryItemsSO::Amounts now{{"I_6007_0_Corn", 1}, {"I_6010_0_Cheese", 2}};

    // The present amounts come first, the starting ones second. Corn gives 3 - 1 = 2, pineapple is
    // absent now and gives 1, and cheese gives 2 - 2 = 0 and is left out, hence two entries.
    const DeliveryItemsSO::Amounts missing = DeliveryItemsSO::MissingAmounts(now, start);

    EXPECT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing.At("I_6007_0_Corn"), 2);
    EXPECT_EQ(missing.At("I_6001_0_Pineapple"), 1);
    const DeliveryItemsSO::Amounts one{{"I_6007_0_Corn", 5}};
    // Three are asked for and five corn are there, but a kind is drawn once, so one entry comes
    // back.
    EXPECT_EQ(DeliveryItemsSO::RandomDraw(3, one).size(), 1u);
}

class DeliveryTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Enter(SceneNames::ZozUdiZivideMain);
        RunFor(1);
    }
    static DeliveryController& Station() { return *Named("DeliveryOrders").GetComponent<DeliveryController>(); }
    static DeliveryConveyor& Belt(std::string_view name) {
        return *Named(std::string("DeliveryStation/") + std::string(name)).GetComponent<DeliveryConveyor>();
    }
    // The reference dangles once the item is destroyed. A test whose item may be taken by the
    // order makes a Ref from it before pulling the lever.
    static ItemDraggable& Make(const std::string& name) {
        return Template<ItemDraggable>(name).Instantiate({.position = Vec3(40, -8, 0)});
    }
    // Counts x from the belt's own position and hands the item to the belt's placement without a
    // finger. Several items need different x values to lie apart.
    static void PutOnOrderBelt(ItemDraggable& item, float x) {
        const Vec3 at = Belt("OrderBelt").Position();
        item.GetEntity().SetPosition({at.x + x, at.y + 1.4f, 0});
        item.StartInteractionFromOutside(*Ref(Named("DeliveryStation/OrderBelt/Top").GetComponent<PlacementBase>()));
        RunFor(1);
    }
    static void Pull(std::string_view lever) {
        Named(std::string("DeliveryStation/") + std::string(lever)).GetComponent<ClickHandler>()->HandleClickEvent();
    }
    static const ItemsContainer& RestockTop() {
        return *Named("DeliveryStation/RestockBelt/Top").GetComponent<ItemsContainer>();
    }
    // Compares addresses, so it is the very same item that must have come back, not a new one of
    // its kind.
    static bool OnRestock(const ItemDraggable& item) {
        const std::vector<ItemBase*> items = RestockTop().GetAllItemsInside(false);
        return std::ranges::find(items, &item) != items.end();
    }
};

// The station reads what other locations hold from their records, and keeps it: whatever changes them shows.
TEST_F(DeliveryTest, WhatAnotherLocationHoldsFollowsItsRecords) {
    const auto cafe = [] {
        const std::vector<DeliveryItemsSO*> catalogues = Station().DeliveryItems();
        return *std::ranges::find(catalogues, SceneNames::DazarOvovMain, &DeliveryItemsSO::ItemsScene);
    };
    // Finds the catalogue anew at each call, because the test leaves the station's scene and
    // enters it again, and a pointer kept from before would be stale.
    const auto count = [&] { return static_cast<int>(cafe()->GetCurrentSceneItems().size()); };
    const int before = count();
    ASSERT_GT(before, 0);
    const std::vector<std::string> allowed = cafe()->AllowedItemPrefabNames();
    EXPECT_EQ(count(), before);

    ItemDraggable& sent = Make(allowed.front());
    RunFrames();
    SavableItemLoader::SaveItemToOtherScene(SceneNames::DazarOvovMain, {0, 0, 0}, sent.GetSavableItem());
    EXPECT_EQ(count(), before + 1) << "an item sent there while the station is shown";

    Enter(SceneNames::DazarOvovMain);
    int destroyed = 0;
    // Goes over a copy, since destroying an item may change the loader's own list during the loop.
    // Empty entries are skipped.
    for (SavableItem* item : std::vector(SavableItemLoader::LoadedItems())) {
        if (destroyed < 2 && item && std::ranges::find(allowed, item->PrefabName()) != allowed.end()) {
            item->GetEntity().GetComponent<ItemDraggable>()->DestroyItem();
            ++destroyed;
        }
    }
    RunFrames();
    ASSERT_EQ(destroyed, 2);
    Enter(SceneNames::ZozUdiZivideMain);
    // One item was sent and two destroyed: before + 1 - 2 = before - 1.
    EXPECT_EQ(count(), before - 1) << "two items thrown away there";
}

TEST_F(DeliveryTest, OnlyAsManyOfAKindAsOrderedAreTakenAndTheRestComeBackThemselves) {
    ASSERT_EQ(Station().CurrentOrder().size(), 1u);
    const std::string wanted = Station().CurrentOrder()[0]->PrefabName();
    ItemDraggable& first = Make(wanted);
    ItemDraggable& second = Make(wanted);
    ItemDraggable& other = Make("I_6029_0_Duck");
    PutOnOrderBelt(first, 1);
    PutOnOrderBelt(second, 2.5f);
    PutOnOrderBelt(other, 4);
    const Ref<ItemDraggable> a = &first, b = &second, c = &other;

    Pull("OrderLever");
    RunFor(8);

    // An emptied Ref marks the item that the order took. Either of the two equal items may go, so
    // the sum is checked and the survivor is picked afterwards.
    EXPECT_EQ(static_cast<int>(!a) + static_cast<int>(!b), 1);
    ItemDraggable& kept = a ? *a : *b;
    EXPECT_TRUE(OnRestock(kept));
    ASSERT_TRUE(c);
    EXPECT_TRUE(OnRestock(*c));
    EXPECT_EQ(Station().OrdersCompleted(), 1);
    EXPECT_FALSE(Belt("OrderBelt").IsActive());
}

// Killed right after a delivery, the market is as the delivery left it: what the order took does not come back, and
// what came back with the rewards is there.
TEST_F(DeliveryTest, AKillRightAfterADeliveryFindsTheMarketAsTheDeliveryLeftIt) {
    const std::string wanted = Station().CurrentOrder()[0]->PrefabName();
    ItemDraggable& ordered = Make(wanted);
    // Must differ in kind from the ordered item, or the order could take this one instead.
    ItemDraggable& extra = Make(wanted == "I_6029_0_Duck" ? "I_6030_0_ToyCar" : "I_6029_0_Duck");
    // Copied now, because the item itself is gone after the delivery.
    const std::string orderedID = ordered.GetSavableItem()->InstanceID();
    // Saved where they lie, before they go on the belt.
    Application::SetPaused(true);
    Application::SetPaused(false);
    PutOnOrderBelt(ordered, 1);
    PutOnOrderBelt(extra, 3);
    Pull("OrderLever");
    RunFor(8);
    const auto arrived = [] {
        std::vector<std::string> ids;
        for (const ItemBase* item : RestockTop().GetAllItemsInside(false)) ids.push_back(item->ItemID());
        return ids;
    };
    const std::vector<std::string> delivered = arrived();
    ASSERT_TRUE(OnRestock(extra));
    // More than one means that something arrived besides the extra item, so the comparison after
    // the reload covers rewards too.
    ASSERT_GT(delivered.size(), 1u);

    // Loading the scene again at once stands for the kill. Unlike before the delivery, the test
    // does not pause the application first.
    Scenes::LoadNow(EnumName(SceneNames::ZozUdiZivideMain));
    RunFor(1);
    EXPECT_FALSE(SavableItemLoader::GetItemByID(orderedID));
    EXPECT_THAT(arrived(), testing::UnorderedElementsAreArray(delivered));
    // The counters went in with it: the next order is counted from this one, and brings no second star buddy.
    EXPECT_EQ(Station().OrdersCompleted(), 1);
    EXPECT_TRUE(Station().MascotGiven());
}

// Anything that an order may ask for stays on the order belt when a finger brings it there: the finger at a point of
// the belt, or the item's foot.
TEST_F(DeliveryTest, EveryKindThatMayBeOrderedGoesOnTheOrderBelt) {
    const auto& belt = *Named("DeliveryStation/OrderBelt/Top").GetComponent<ItemsContainer>();
    const Vec3 at = Belt("OrderBelt").Position();
    // The finger works in screen points, so the camera is brought to the belt before world points
    // are converted.
    ScrollController::Instance()->SetCameraXPos(at.x);
    RunFrames();
    const auto screen = [](Vec2 point) { return Camera::Main()->WorldToScreen(point); };
    std::vector<std::string> refused;
    for (DeliveryItemsSO* catalogue : Station().DeliveryItems()) {
        for (const std::string& name : catalogue->AllowedItemPrefabNames()) {
            // Each kind gets four trials: finger or foot at the target, near the start of the belt
            // and further along it.
            for (const bool byFoot : {false, true}) {
                for (const float x : {1.0f, 3.5f}) {
                    ItemDraggable& item =
                        Template<ItemDraggable>(name).Instantiate({.position = Vec3(at.x - 5, -8, 0)});
                    const Ref<ItemDraggable> kept = &item;
                    RunFor(1);
                    ASSERT_TRUE(kept) << name;
                    // Held by its middle.
                    const Vec2 grip = item.GetBoundsCollider().GetCenterPos() - Vec2(item.Position());
                    const Vec2 from = Vec2(item.Position()) + grip;
                    Input::Press(0, screen(from));
                    RunFor(0.25f);
                    // The lift is read after the hold of 0.25 s, and counts as 0 if no drag has
                    // begun.
                    const float lift = item.IsDragging() ? item.GetDragController().GetHeightOffset() : 0;
                    const Vec2 point{at.x + x, at.y + 1.4f};
                    // A dragged item hangs above the finger by the lift, and the finger holds it
                    // by the grip. To bring the foot to a height of 1.4 with a grip of 0.5 and a
                    // lift of 1, the finger goes to 1.4 + 0.5 - 1 = 0.9.
                    const Vec2 to = byFoot ? point + grip - Vec2(0, lift) : point;
                    // Moves in ten steps with frames between them, so the drag can follow the
                    // finger instead of meeting one jump.
                    for (int step = 1; step <= 10; ++step) {
                        Input::Move(0, screen(Lerp(from, to, step / 10.0f)));
                        RunFrames();
                    }
                    Input::Release(0);
                    RunFor(1.5f);
                    // An item that vanished counts as refused too. Failures are gathered rather
                    // than asserted here, so one run names all the kinds concerned.
                    if (!kept || !belt.Contains(*kept)) {
                        refused.push_back(fmt::format("{} at {}{}", name, x, byFoot ? " by its foot" : ""));
                    }
                    // Clears the belt, so that the next trial does not find its place taken.
                    if (kept) DestroyNow(kept->GetEntity());
                }
            }
        }
    }
    EXPECT_THAT(refused, testing::IsEmpty());
}

// A record from before the counters were kept in it takes them from where they were kept then, and keeps them itself.
TEST_F(DeliveryTest, ARecordWithoutTheCountersTakesThemFromWhereTheyWereKeptBefore) {
    // The two counters had different homes, saved data for the orders and preferences for the
    // mascot, so both are filled before a record without them is loaded.
    SavedData::SetInt(DeliveryController::ORDERS_COMPLETED_SAVE_KEY, 5);
    Preferences::SetInt(DeliveryController::MASCOT_SPAWNED_SAVE_KEY, 1);
    const std::string wanted = Station().CurrentOrder()[0]->PrefabName();
    Station().LoadComponentDataFromJSON(fmt::format(R"({{"orderPrefabNames":["{}"]}})", wanted));

    EXPECT_EQ(Station().OrdersCompleted(), 5);
    EXPECT_TRUE(Station().MascotGiven());
    // With the old place set to 0, a 5 in the written record can come only from the controller's
    // own count.
    SavedData::SetInt(DeliveryController::ORDERS_COMPLETED_SAVE_KEY, 0);
    EXPECT_THAT(Station().GetComponentDataJSON(), testing::HasSubstr(R"("ordersCompleted":5,"mascotGiven":true)"));
}

TEST_F(DeliveryTest, AWrongOrderComesBackWholeAndTheOrderStays) {
    const std::vector<ItemDraggable*> order = Station().CurrentOrder();
    ItemDraggable& unwanted = Make(order[0]->PrefabName() == "I_6029_0_Duck" ? "I_6030_0_ToyCar" : "I_6029_0_Duck");
    PutOnOrderBelt(unwanted, 2);
    const Ref<ItemDraggable> kept = &unwanted;

    Pull("OrderLever");
    RunFor(8);

    ASSERT_TRUE(kept);
    EXPECT_TRUE(OnRestock(*kept));
    // Compares the item pointers, so the order must be the same one, not a new draw that happens
    // to ask for the same kind.
    EXPECT_EQ(Station().CurrentOrder(), order);
    EXPECT_EQ(Station().OrdersCompleted(), 0);
}

TEST_F(DeliveryTest, AnItemTakenOffTheRunningBeltNoLongerHoldsItUp) {
    ItemDraggable& duck = Make("I_6029_0_Duck");
    PutOnOrderBelt(duck, 1);
    Pull("OrderLever");
    RunFrames(5);
    ASSERT_TRUE(Belt("OrderBelt").IsActive());

    // Moves the item to a place off the belt while the belt is running. The belt must then stop
    // and the lever become active without waiting for that item.
    duck.FindPlacementAtTargetPos(duck.Position(), {30, -8});
    RunFor(3);

    EXPECT_FALSE(Belt("OrderBelt").IsActive());
    EXPECT_TRUE(Named("DeliveryStation/OrderLever").GetComponent<DeliveryLever>()->IsActive());
}

TEST_F(DeliveryTest, ALeverIgnoresASecondPullUntilItIsReady) {
    auto& lever = *Named("DeliveryStation/RestockLever").GetComponent<DeliveryLever>();
    int pulls = 0;
    lever.OnLeverPull.Add(Owner::Process(), [&] { ++pulls; });

    Pull("RestockLever");
    // Comes with no frame in between, so the lever has to refuse it by its own state at once. Six
    // seconds later it is ready again, still with one pull counted.
    Pull("RestockLever");
    RunFor(6);

    EXPECT_EQ(pulls, 1);
    EXPECT_TRUE(lever.IsReady());
    EXPECT_EQ(Scenes::FindAll<DeliveryConveyor>().size(), 2u);
}

}  // namespace
}  // namespace rozized
