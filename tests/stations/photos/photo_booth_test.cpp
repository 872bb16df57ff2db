/*
 * Follows one photo from tap to print, in the order of play. An item is dropped on the seat, a
 * first tap starts the picture, a second comes while it is being taken, and the locks, the seat
 * and the prints are checked after the end.
 */
#include "stations/photos/photo_booth.h"

#include "items/model/click_handler.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using namespace engine;
using PhotoBoothTest = ItemTest;

TEST_F(PhotoBoothTest, WhatSitsInsideIsHeldWhileThePictureIsTakenAndATapMeanwhileIsIgnored) {
    auto& booth = Template<PhotoBooth>("PhotoBoothStand").Instantiate({.position = Vec3(0, kGround, 0)});
    Entity& seat = *booth.GetEntity().Find("Seat");
    RunFrames();
    // Read before the tap, since the seat moves to the camera during the picture and must be
    // compared with where it stood at rest.
    const Vec2 seatAt = seat.Position();
    ItemDraggable& toy = Item({8, kGround});
    Drop(toy, seatAt);
    ASSERT_TRUE(seat.GetComponent<ItemsContainer>()->Contains(toy));

    ClickHandler& tap = *booth.GetEntity().Find("Tap")->GetComponent<ClickHandler>();
    tap.HandleClickEvent();
    RunFor(0.3f);
    EXPECT_TRUE(booth.IsTakingPhoto());
    EXPECT_TRUE(toy.GetDisableState().clicks);
    EXPECT_TRUE(toy.InteractionsDisabled());
    tap.HandleClickEvent();

    RunFor(3);
    EXPECT_FALSE(booth.IsTakingPhoto());
    EXPECT_FALSE(toy.GetDisableState().clicks);
    EXPECT_FALSE(toy.InteractionsDisabled());
    EXPECT_TRUE(IsAt(*seat.GetComponent<ItemsContainer>(), seatAt)) << "the seat is back from the camera";
    const auto prints = std::ranges::count_if(Scenes::FindAll<ItemDraggable>(), [](const ItemDraggable* item) {
        return item->GetEntity().TemplateName() == "I_6132_0_BoothPhoto";
    });
    EXPECT_EQ(prints, 1) << "one print for the two taps";
}

}  // namespace
}  // namespace rozized
