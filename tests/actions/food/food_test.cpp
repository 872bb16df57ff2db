/*
 * Exercises cooking, cutting, combining, filling and clearing away of food. Many cases start an
 * action twice, or offer two partners at once, and check that the outcome happens a single time.
 * Others let a partner or recipe vanish during a delay and expect the action to go on with the
 * next one. Times are chosen to fall on either side of the moment when a stage ends.
 */
#include "actions/food/action_burger_topping_receive.h"
#include "actions/food/action_cook.h"
#include "actions/food/action_cut.h"
#include "actions/food/action_ingredient_receive.h"
#include "actions/food/action_liquid_fill.h"
#include "actions/food/action_liquid_transfer.h"
#include "actions/food/item_destroy_controller.h"
#include "items/model/items_container.h"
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
    // Compares the end of the name, so I_3026_0_Flour counts as Flour.
    static int CountOf(std::string_view name) {
        return std::ranges::count_if(engine::Scenes::FindAll<ItemBase>(),
                                     [&](auto* i) { return i->Name().ends_with(name); });
    }
};

// State 1 is Baked. If the second start had left a timer of its own, one stop would not end it and
// the bun could burn during the 20 seconds that follow.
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
    // Released at 0.1, between the flours at 0 and 0.3, so both are in reach. One dough and one
    // leftover flour show that the egg was used once.
    Drag(Shipped("I_3027_0_Egg", {9, -8}), {0.1f, -7.8f});
    EXPECT_EQ(CountOf("Dough"), 1);
    EXPECT_EQ(CountOf("Flour"), 1);
}

TEST_F(FoodTest, ADelayedCombineWhosePartnerHasGoneServesTheNext) {
    ItemDraggable& partner = Shipped("I_3026_0_Flour", {9, -8});
    ItemDraggable& butter = Shipped("I_3028_0_Butter", {0, -8});
    Shipped("I_3026_0_Flour", {9.2f, -8});
    Carry(butter, {9, -7.8f});
    // The butter already waits on this flour. Its delay must end with the flour at 9.2 instead of
    // being lost with the first partner.
    partner.DestroyItem(true);
    RunFor(3);
    EXPECT_EQ(CountOf("Waffle"), 1);
}

// An empty cup takes milk, and milk with espresso becomes a new drink. Water gives way to milk,
// and sugar vanishes into tea without changing it. The same drink again is refused, and so is
// sugar without a drink to dissolve in.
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
    // Both transfers start before either has finished, so the source still looks full to the
    // second. The first cup must get the espresso and the second keep its own tea.
    Part<ActionLiquidTransfer>(source).StartAction(first);
    Part<ActionLiquidTransfer>(source).StartAction(second);
    RunFor(1);
    EXPECT_EQ(Held(source) + "|" + Held(first) + "|" + Held(second), "|Espresso|Tea");
}

TEST_F(FoodTest, CancellingStopsAFillThatWasAskedForTwice) {
    ItemDraggable& cup = Shipped("I_1001_0_Cup", {0, -8});
    Part<ActionLiquidFill>(cup).FillAfterDelay(*Ingredient("Water"), 0.5f);
    Part<ActionLiquidFill>(cup).FillAfterDelay(*Ingredient("Water"), 0.5f);
    // One cancel has to cover both requests. The wait of 1 second runs past the 0.5 second delay,
    // so a surviving request would show up as water.
    Part<ActionLiquidFill>(cup).CancelFill();
    RunFor(1);
    EXPECT_EQ(Held(cup), "");
}

TEST_F(FoodTest, EverythingInedibleOnAMealIsSpared) {
    ItemDraggable& meal = Item({0, -6}, "children: {Top: {extends: Shelf, position: [0, 2]}}");
    ItemDraggable &fork = Item({5, -8}), &spoon = Item({9, -8}), &apple = Shipped("I_3001_0_Apple", {12, -8});
    // The fork and the spoon are plain items on both sides of the apple. They have to leave the
    // meal before it goes, while the apple stays inside.
    for (ItemBase* item : {&fork, &apple, &spoon}) Part<ItemsContainer>(meal).AddItem(*item);
    ItemDestroyController::DestroyFoodItems(meal, -9);
    EXPECT_THAT(meal.GetItemsDirectlyInside(), testing::ElementsAre(&apple));
}

TEST_F(FoodTest, AnEmptyBunGoesOntoAFilledOneWhicheverIsDragged) {
    const engine::Ref<ItemDraggable> filled = &Shipped("I_3040_0_Burger", {0, -8}),
                                     empty = &Shipped("I_3040_0_Burger", {9, -8});
    Part<ActionBurgerToppingReceive>(*filled).AddTopping(engine::Assets::Get<ToppingSO>("PattyLayer"),
                                                         CookState::Baked);
    // The filled bun is the one dragged here, yet it is the empty one that gets used up. A Ref
    // turns false when its item is destroyed, which is why both are held that way.
    Drag(*filled, {9, -7.9f});
    EXPECT_FALSE(empty);
    EXPECT_THAT(
        Part<ActionBurgerToppingReceive>(*filled).GetComponentDataJSON(),
        testing::MatchesRegex(R"(\{"<SavedToppings>k__BackingField":\[\{"id":"\w{6}","cookState":1\},\{.*\}\]\})"));
}

TEST_F(FoodTest, FoodBakesAndBurnsButForgetsAnInterruptedStage) {
    ItemDraggable& patty = Shipped("I_3035_0_Patty", {0, -10});
    ActionCook& cook = Part<ActionCook>(patty);
    cook.StartAction(patty);
    RunFor(11);
    EXPECT_EQ(cook.CurrentCookState(), CookState::Baked);
    // Stopping drops the time already gathered towards burning. After the restart 8.5 seconds are
    // therefore not enough to burn the patty, though a longer stretch is.
    cook.StopAction(patty);
    cook.StartAction(patty);
    RunFor(8.5f);
    EXPECT_EQ(cook.CurrentCookState(), CookState::Baked);
    RunFor(30);
    EXPECT_EQ(cook.CurrentCookState(), CookState::Burnt);
}

TEST_F(FoodTest, CuttingTimeAddsUpOverSeveralGoes) {
    // Held by Ref because the finished cut destroys the apple, and the checks ask whether it still
    // exists.
    const engine::Ref<ItemDraggable> apple = &Shipped("I_3001_0_Apple", {0, -10});
    ItemDraggable& knife = Shipped("I_3076_0_Knife", {10, -10});
    ActionCut& cut = Part<ActionCut>(*apple);
    cut.StartAction(knife);
    RunFor(0.5f);
    cut.StopAction(knife);
    // Time without the knife must not count. Half a second before the pause and half after it
    // complete the cut, and neither is enough alone.
    RunFor(2);
    ASSERT_TRUE(apple);
    cut.StartAction(knife);
    RunFor(0.5f);
    EXPECT_FALSE(apple);
    EXPECT_EQ(CountOf("AppleSlice"), 3);
}

TEST_F(FoodTest, ADelayedCombineWhoseRecipeHasGoneServesTheNextPartner) {
    engine::Content::Define("data/recipes/FoamRecipe.yaml",
                            "{class: RecipeSO, recipeIngredients1: Flavour, recipeIngredients2: Coffee, "
                            "item: I_3075_0_WhippedCream}");
    // The new recipe takes effect once it is in the shared list, which makes an espresso cup a
    // partner for the flavoured tip.
    engine::Assets::Get<RecipesContainerSO>("Recipes").recipes.push_back(&engine::Assets::Get<RecipeSO>("FoamRecipe"));
    const auto cup = "ItemIngredients: Espresso\nActionCombine: {ingredient: ., destroySelfOnCombine: false}";
    ItemDraggable &emptied = Item({-5, -10}, cup), &full = Item({5, -10}, cup);
    const engine::Ref<ItemDraggable> frother =
        &Item({0, -10}, "children: {Tip: {ActionCombineAfterTime: {resource: Flavour}}}");
    ActionBase& combine = *frother->GetEntity().Find("Tip")->GetComponent<ActionBase>();
    combine.StartAction(emptied);
    combine.StartAction(full);
    // Empties the first cup during the delay, so its recipe no longer holds when the time is up
    // and the second cup has to serve.
    Part<ItemIngredients>(emptied).ConsumeIngredient();

    // The combine falls between 2.8 and 3.3 seconds. Nothing may have happened at the first check,
    // and at the second the frother and the full cup's coffee are spent.
    RunFor(2.8f);
    EXPECT_TRUE(frother);
    EXPECT_EQ(CountOf("WhippedCream"), 0);
    RunFor(0.5f);
    EXPECT_FALSE(frother);
    EXPECT_EQ(CountOf("WhippedCream"), 1);
    EXPECT_EQ(Held(full), "");
}

TEST_F(FoodTest, APlateFallsOffAMealWithItsCake) {
    ItemDraggable& meal = Item({0, -8}, R"(
ItemDraggable: {ItemType: Food, resourceCategory: Food}
children: {Top: {extends: Shelf, position: [0, 2], width: 14}})");
    ItemDraggable &plate = Shipped("I_1002_0_Plate", {15, -10}), &cake = Shipped("I_1008_0_CakeSlice", {15, -10});
    ItemDraggable &spoon = Shipped("I_1014_0_Teaspoon", {15, -10}), &apple = Shipped("I_3001_0_Apple", {15, -10});
    Drop(plate, {-5, -5.8f});
    // Let go higher than the plate so that it lands on it. The meal thus holds three things
    // directly, with the cake inside the plate.
    Drop(cake, {-5, -5.3f});
    Drop(apple, {0, -5.8f});
    Drop(spoon, {5, -5.8f});
    ASSERT_THAT(meal.GetItemsDirectlyInside(), testing::SizeIs(3));

    ItemDestroyController::DestroyFoodItems(meal, -5);
    Settle();
    EXPECT_THAT(meal.GetItemsDirectlyInside(), testing::ElementsAre(&apple));
    // The cake is food, but it belongs to the plate and must go with it instead of staying on the
    // meal.
    EXPECT_THAT(plate.GetItemsDirectlyInside(), testing::ElementsAre(&cake));
}

TEST_F(FoodTest, ATeaBagDroppedOnTwoCupsBrewsOne) {
    const ItemDraggable &left = Shipped("I_3093_0_Glass", {-0.2f, -8}), &right = Shipped("I_3093_0_Glass", {0.2f, -8});
    for (const ItemBase* cup : {&left, &right}) Part<ItemIngredients>(*cup).AddIngredient(Ingredient("Water"), false);
    // Both glasses are in reach at 0. Either may win, so the contents are compared without regard
    // to order.
    Drag(Shipped("I_3071_0_TeaBag", {9, -8}), {0, -7.8f});
    EXPECT_THAT((std::array{Held(left), Held(right)}), testing::UnorderedElementsAre("Tea", "Water"));
}

}  // namespace
}  // namespace rozized
