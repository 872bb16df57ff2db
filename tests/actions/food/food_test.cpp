#include "actions/food/action_burger_topping_receive.h"
#include "actions/food/action_cook.h"
#include "actions/food/action_ingredient_receive.h"
#include "actions/food/action_liquid_fill.h"
#include "actions/food/action_liquid_transfer.h"
#include "actions/food/item_destroy_controller.h"
#include "items/containers/items_container.h"
#include "support/item_test.h"

namespace rozized {
namespace {

class FoodTest : public ItemTest {
protected:
    static ItemIngredientSO* Ingredient(std::string_view name) { return &engine::Assets::Get<ItemIngredientSO>(name); }
    static std::string Held(const ItemBase& cup) {
        const ItemIngredientSO* held = Part<ItemIngredients>(cup).Ingredient();
        return held ? held->Name() : "";
    }
    static int CountOf(std::string_view name) {
        return std::ranges::count_if(engine::Scenes::FindAll<ItemBase>(),
                                     [&](auto* i) { return i->Name().ends_with(name); });
    }
};

TEST_F(FoodTest, StartingToCookTwiceLeavesNothingCookingAfterOneStop) {
    ItemDraggable& bun = Shipped("I_1041_0_Bun", {0, -8});
    ActionCook& cook = Part<ActionCook>(bun);
    cook.StartAction(bun);
    cook.StartAction(bun);
    RunFor(3.1f);
    EXPECT_EQ(cook.GetComponentDataJSON(), R"({"<State>k__BackingField":1})");
    cook.StopAction(bun);
    RunFor(20);
    EXPECT_EQ(cook.CurrentCookState(), CookState::Baked);
}

TEST_F(FoodTest, AnItemDroppedOnTwoPartnersIsSpentOnce) {
    Shipped("I_3026_0_Flour", {0, -8});
    Shipped("I_3026_0_Flour", {0.3f, -8});
    Drag(Shipped("I_3027_0_Egg", {9, -8}), {0.1f, -7.8f});
    EXPECT_EQ(CountOf("Dough"), 1);
    EXPECT_EQ(CountOf("Flour"), 1);
}

TEST_F(FoodTest, ADelayedCombineWhosePartnerHasGoneServesTheNext) {
    ItemDraggable& partner = Shipped("I_3026_0_Flour", {9, -8});
    ItemDraggable& butter = Shipped("I_3028_0_Butter", {0, -8});
    Shipped("I_3026_0_Flour", {9.2f, -8});
    Carry(butter, {9, -7.8f});
    partner.DestroyItem(true);
    RunFor(3);
    EXPECT_EQ(CountOf("Waffle"), 1);
}

TEST_F(FoodTest, ACupMixesReplacesDissolvesOrRefuses) {
    const struct {
        const char *held, *offered;
        bool taken;
        const char* result;
    } cases[] = {
        {"", "Milk", true, "Milk"},      {"Milk", "Milk", false, "Milk"}, {"Milk", "Espresso", true, "MilkCoffee"},
        {"Water", "Milk", true, "Milk"}, {"Tea", "Sugar", true, "Tea"},   {"", "Sugar", false, ""}};
    for (const auto& [held, offered, taken, result] : cases) {
        ItemDraggable& cup = Shipped("I_1001_0_Cup", {0, -8});
        if (*held) Part<ItemIngredients>(cup).AddIngredient(Ingredient(held), false);
        EXPECT_EQ(Part<ActionIngredientReceive>(cup).TryToAddIngredient(Ingredient(offered)), taken) << held << offered;
        EXPECT_EQ(Held(cup), result);
    }
}

TEST_F(FoodTest, OneCupfulFillsOnlyOneOfTwoCups) {
    ItemDraggable &source = Shipped("I_1001_1_CupBlue", {0, -8}), &first = Shipped("I_1001_0_Cup", {5, -8}),
                  &second = Shipped("I_1001_2_CupYellow", {9, -8});
    Part<ActionLiquidTransfer>(source).StartAction(first);
    Part<ActionLiquidTransfer>(source).StartAction(second);
    RunFor(1);
    EXPECT_EQ(Held(source) + "|" + Held(first) + "|" + Held(second), "|Espresso|Tea");
}

TEST_F(FoodTest, CancellingStopsAFillThatWasAskedForTwice) {
    ItemDraggable& cup = Shipped("I_1001_0_Cup", {0, -8});
    Part<ActionLiquidFill>(cup).FillAfterDelay(*Ingredient("Water"), 0.5f);
    Part<ActionLiquidFill>(cup).FillAfterDelay(*Ingredient("Water"), 0.5f);
    Part<ActionLiquidFill>(cup).CancelFill();
    RunFor(1);
    EXPECT_EQ(Held(cup), "");
}

TEST_F(FoodTest, EverythingInedibleOnAMealIsSpared) {
    ItemDraggable& meal = Item({0, -6}, "children: {Top: {extends: Shelf, position: [0, 2]}}");
    ItemDraggable &fork = Item({5, -8}), &spoon = Item({9, -8}), &apple = Shipped("I_3001_0_Apple", {12, -8});
    for (ItemBase* item : {&fork, &apple, &spoon}) Part<ItemsContainer>(meal).AddItem(*item);
    ItemDestroyController::DestroyFoodItems(meal, -9);
    EXPECT_THAT(meal.GetItemsDirectlyInside(), testing::ElementsAre(&apple));
}

TEST_F(FoodTest, AnEmptyBunGoesOntoAFilledOneWhicheverIsDragged) {
    const engine::Ref<ItemDraggable> filled = &Shipped("I_3040_0_Burger", {0, -8}),
                                     empty = &Shipped("I_3040_0_Burger", {9, -8});
    Part<ActionBurgerToppingReceive>(*filled).AddTopping(engine::Assets::Get<ToppingSO>("PattyLayer"),
                                                         CookState::Baked);
    Drag(*filled, {9, -7.9f});
    EXPECT_FALSE(empty);
    EXPECT_THAT(
        Part<ActionBurgerToppingReceive>(*filled).GetComponentDataJSON(),
        testing::MatchesRegex(R"(\{"<SavedToppings>k__BackingField":\[\{"id":"\w{6}","cookState":1\},\{.*\}\]\})"));
}

}  // namespace
}  // namespace rozized
