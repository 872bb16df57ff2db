#include "items/containers/items_container.h"
#include "items/drag/item_draggable.h"
#include "items/model/click_handler.h"
#include "items/placement/placement_base.h"
#include "services/storage/saved_data.h"
#include "stations/delivery/delivery_controller.h"
#include "stations/delivery/delivery_conveyor.h"
#include "stations/delivery/delivery_items_so.h"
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
    for (const Case& test : {Case{3, 10, 2, {2.4f, 5.0f, 7.6f}}, Case{3, 4, 2, {0.8f, 2.0f, 3.2f}},
                             Case{1, 4, 6, {2.0f}}, Case{1, 10, 2, {5.0f}}}) {
        const auto row = DeliveryScreenController::LayoutRow(test.count, 0, test.width, 1, 0.1f, Vec2(test.maxSize));
        EXPECT_THAT(row.centres, Pointwise(FloatNear(1e-4f), test.centres)) << test.count << " in " << test.width;
    }
}

TEST(DeliveryAmounts, WhatIsMissingIsCountedPerKindAndDrawnOnce) {
    const DeliveryItemsSO::Amounts start{{"I_6007_0_Corn", 3}, {"I_6001_0_Pineapple", 1}, {"I_6010_0_Cheese", 2}};
    const DeliveryItemsSO::Amounts now{{"I_6007_0_Corn", 1}, {"I_6010_0_Cheese", 2}};

    const DeliveryItemsSO::Amounts missing = DeliveryItemsSO::MissingAmounts(now, start);

    EXPECT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing.At("I_6007_0_Corn"), 2);
    EXPECT_EQ(missing.At("I_6001_0_Pineapple"), 1);
    const DeliveryItemsSO::Amounts one{{"I_6007_0_Corn", 5}};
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
    static ItemDraggable& Make(const std::string& name) {
        return Template<ItemDraggable>(name).Instantiate({.position = Vec3(40, -8, 0)});
    }
    static void PutOnOrderBelt(ItemDraggable& item, float x) {
        const Vec3 at = Belt("OrderBelt").Position();
        item.GetEntity().SetPosition({at.x + x, at.y + 1.4f, 0});
        item.StartInteractionFromOutside(*Ref(Named("DeliveryStation/OrderBelt/Top").GetComponent<PlacementBase>()));
        RunFor(1);
    }
    static void Pull(std::string_view lever) {
        Named(std::string("DeliveryStation/") + std::string(lever) + "/Tap")
            .GetComponent<ClickHandler>()
            ->HandleClickEvent();
    }
    static const ItemsContainer& RestockTop() {
        return *Named("DeliveryStation/RestockBelt/Top").GetComponent<ItemsContainer>();
    }
    static bool OnRestock(const ItemDraggable& item) {
        const std::vector<ItemBase*> items = RestockTop().GetAllItemsInside(false);
        return std::ranges::find(items, &item) != items.end();
    }
};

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

    EXPECT_EQ(static_cast<int>(!a) + static_cast<int>(!b), 1);
    ItemDraggable& kept = a ? *a : *b;
    EXPECT_TRUE(OnRestock(kept));
    ASSERT_TRUE(c);
    EXPECT_TRUE(OnRestock(*c));
    EXPECT_EQ(SavedData::GetInt(DeliveryController::ORDERS_COMPLETED_SAVE_KEY), 1);
    EXPECT_FALSE(Belt("OrderBelt").IsActive());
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
    EXPECT_EQ(Station().CurrentOrder(), order);
    EXPECT_EQ(SavedData::GetInt(DeliveryController::ORDERS_COMPLETED_SAVE_KEY), 0);
}

TEST_F(DeliveryTest, AnItemTakenOffTheRunningBeltNoLongerHoldsItUp) {
    ItemDraggable& duck = Make("I_6029_0_Duck");
    PutOnOrderBelt(duck, 1);
    Pull("OrderLever");
    RunFrames(5);
    ASSERT_TRUE(Belt("OrderBelt").IsActive());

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
    Pull("RestockLever");
    RunFor(6);

    EXPECT_EQ(pulls, 1);
    EXPECT_TRUE(lever.IsReady());
    EXPECT_EQ(Scenes::FindAll<DeliveryConveyor>().size(), 2u);
}

}  // namespace
}  // namespace rozized
