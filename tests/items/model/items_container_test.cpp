/*
 * Checks that containers and order controllers keep nesting, events, locks and depth in step with
 * each other. The container tests put items in directly with AddItem and take them out by
 * resetting their order or destroying them. The free-item tests use Drop or RestoreOrder and then
 * look at which item is touched first or at exact depths. Depth is counted in whole steps of
 * zAxisIncrement, so a wrong order shows up as a wrong z.
 */
#include "items/model/order_controller.h"
#include "items/tuning/global_params.h"
#include "support/item_test.h"

namespace rozized {

using namespace engine;

using ContainerTest = ItemTest;

TEST_F(ContainerTest, EventsGoUpTheChainInOrder) {
    auto& table = Part<ItemsContainer>(Furniture({0, 0}, "ItemsContainer:"));
    ItemDraggable& trayItem = Item({0, 0}, "ItemsContainer:");
    auto& tray = Part<ItemsContainer>(trayItem);
    table.AddItem(trayItem);

    std::string heard;
    for (const auto& [container, name] : {std::pair{&tray, "tray"}, {&table, "table"}}) {
        // The label is joined when the handler is added and stored in it by value, so it outlives
        // the loop variable. The log itself is shared by reference.
        const auto note = [&](auto& event, std::string what) {
            event.Add(container, [&heard, line = name + what] { heard += line; });
        };
        note(container->OnItemPlacementStart, ":start ");
        note(container->OnItemPlaced, ":placed ");
        note(container->OnItemPlacedToRootsChain, ":root ");
        note(container->OnItemPlacedToChain, ":chain ");
        note(container->OnItemRemoved, ":removed ");
        note(container->OnItemRemovedFromRootsChain, ":root ");
        note(container->OnItemRemovedFromChain, ":chain ");
    }

    ItemDraggable& cup = Item({0, 0});
    tray.AddItem(cup);
    // The start and placed events come from the direct container, the root event from the
    // outermost one, and the chain event from both, inner first. Exchange empties the log for the
    // next part.
    EXPECT_EQ(std::exchange(heard, ""), "tray:start tray:placed table:root tray:chain table:chain ");
    EXPECT_EQ(table.GetAllItemsInside(true), (std::vector<ItemBase*>{table.SelfItem(), &trayItem, &cup}));
    // The log is not emptied after this, so the last check also proves that the refused second add
    // raised no event.
    tray.AddItem(cup);
    EXPECT_EQ(TakeErrors().size(), 1u);
    cup.GetOrderController().ResetOrder(cup);
    EXPECT_EQ(heard, "tray:removed table:root tray:chain table:chain ");
}

TEST_F(ContainerTest, TheRestCloseUpWhenOneLeaves) {
    auto& shelf = Part<ItemsContainer>(Furniture({0, 0}, "ItemsContainer:"));
    ItemDraggable* items[] = {&Item({0, 0}), &Item({0, 0}), &Item({0, 0})};
    for (ItemDraggable* item : items) shelf.AddItem(*item);
    items[1]->DestroyItem();
    // The three items start at orders 0, 1 and 2. With the middle one gone the third moves from 2
    // to 1, and order 1 lies two increments deep because order 0 already lies one deep.
    EXPECT_EQ(items[2]->GetOrderController().GetSortingOrder(), 1);
    EXPECT_NEAR(items[2]->Position().z, 2 * GlobalParams::Params().zAxisIncrement, 1e-6f);
}

TEST_F(ContainerTest, ArrivalsAreLockedForAsLongAsTheContainerIs) {
    auto& cupboard = Part<ItemsContainer>(Furniture({0, 0}, "ItemsContainer:"));
    ItemDraggable& early = Item({0, 0});
    ItemDraggable& late = Item({0, 0});
    cupboard.DisableAllItemsInside(ItemDisableType::DisableInteractions);
    cupboard.AddItem(early);
    EXPECT_TRUE(early.InteractionsDisabled());
    cupboard.EnableAllItemsInside();
    cupboard.AddItem(late);
    EXPECT_FALSE(early.InteractionsDisabled() || late.InteractionsDisabled());
}

TEST_F(ContainerTest, OfFreeItemsAtOneHeightTheLastPutDownIsTouchedFirst) {
    ItemDraggable& first = Item({0, -8});
    ItemDraggable& second = Item({0, -8});
    RunFrames();
    // The item made first gets the first turn on top, so the order in which they were made cannot
    // explain the result.
    for (ItemDraggable* top : {&first, &second}) {
        Drop(*top, {0, -8});
        Press({0, -7});
        RunFor(0.25f);
        EXPECT_TRUE(top->IsDragging());
        Release();
        Settle();
    }
}

TEST_F(ContainerTest, FreeItemsRestoredAtOneHeightLieInTheirSavedOrderWhateverOrderTheyComeBackIn) {
    const float step = GlobalParams::Params().zAxisIncrement;
    // The depth of step 0 at this height. Items that share a y are told apart by the steps added
    // to it.
    const float base = -static_cast<float>(OrderController::GetSortingOrderAtY(-8)) * GlobalParams::Params().zStepByY;
    ItemDraggable* items[] = {&Item({0, -8}), &Item({0, -8}), &Item({0, -8})};
    RunFrames();
    // Saved at steps 0, 2 and 5 from the back (others that lay between them are elsewhere now), restored front first.
    const int saved[] = {0, 2, 5};
    for (int i : {2, 0, 1}) items[i]->GetOrderController().RestoreOrder({0, -8, base + step * saved[i]});
    const auto depths = [&] {
        std::vector<float> z;
        for (ItemDraggable* item : items) z.push_back(item->Position().z);
        return z;
    };
    EXPECT_THAT(depths(), testing::ElementsAre(testing::FloatEq(base), testing::FloatEq(base + 2 * step),
                                               testing::FloatEq(base + 5 * step)));

    // A record without a depth among them, and a thing let go there, each come to lie in front of them all.
    ItemDraggable& unsaved = Item({0, -8});
    unsaved.GetOrderController().RestoreOrder({0, -8, 0});
    EXPECT_FLOAT_EQ(unsaved.Position().z, base + 6 * step);
    ItemDraggable& dropped = Item({0, -12});
    Drop(dropped, {0, -8});
    ASSERT_FLOAT_EQ(dropped.Position().y, -8);
    EXPECT_FLOAT_EQ(dropped.Position().z, base + 7 * step);

    // When one leaves, the rest close up in the same order.
    items[1]->GetOrderController().ResetOrder(*items[1]);
    // Closing up also removes the gaps kept from the save: the four that remain go from steps 0,
    // 5, 6 and 7 to 0, 1, 2 and 3.
    EXPECT_FLOAT_EQ(items[2]->Position().z, base + step);
    EXPECT_FLOAT_EQ(dropped.Position().z, base + 3 * step);
}

}  // namespace rozized
