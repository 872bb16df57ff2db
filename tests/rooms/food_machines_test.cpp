/*
 * Works kitchen machines and a cup through their components and checks levels, streams, heat and
 * pictures. The second argument of SetClickState is the thread through the machine tests: true is
 * a press, which pours or heats, while false only shows a state again, as loading does, and must
 * start nothing. Machines are found by the name of their type and their members are read as text.
 */
#include "actions/food/action_cook.h"
#include "actions/food/item_ingredients.h"
#include "actions/tap/click_action_state_changer.h"
#include "items/model/items_container.h"
#include "platform/particles/particle_emitter.h"
#include "save/components/savable_component.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using namespace engine;

using FoodMachines = ItemTest;

/// The component of that class at or below the item; the machines have no header of their own.
Component& Named(const Component& item, std::string_view type) {
    // Inactive objects are searched too, and the first match wins.
    for (Component* component : item.GetEntity().GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component->GetType().name == type) return *component;
    }
    // A reference cannot say "none", so a missing component ends the test with its type name.
    throw std::runtime_error(fmt::format("no {}", type));
}

int Number(const Component& item, std::string_view type, std::string_view member) {
    // Fits whole numbers only: std::stoi throws when the text does not begin with one.
    return std::stoi(ReadMember(Named(item, type), member)->Text());
}

/// A coffee machine whose tank holds three cups.
constexpr std::string_view kCoffee = R"(
CoffeeMachineController:
  coffeeFillContainer: CupSpot
  coffeeParticles: CupSpot/Stream
  coffeeButtonClick: Tap
  coffeeFillVisuals: [Low, Middle, Full]
  grinderIngredients: Grinder
children:
  Low: {SpriteRenderer: {}}
  Middle: {SpriteRenderer: {}}
  Full: {SpriteRenderer: {}}
  CupSpot: {extends: Spout, pours: Espresso}
  Tap: {ClickActionStateChanger: {loopStates: true}}
  Grinder: {ItemIngredients: {}}
)";

TEST_F(FoodMachines, OnlyAPressPoursCoffeeAndAnEmptyTankStaysEmptyAndBlocked) {
    ItemBase& machine = Furniture({0, -8}, kCoffee);
    auto& button = Part<ClickActionStateChanger>(machine);
    auto& saved = dynamic_cast<ISavableComponent&>(Named(machine, "CoffeeMachineController"));
    // FillIndex is the place of the shown picture in coffeeFillVisuals: 2 is Full, 0 is Low, and
    // -1 is an empty tank with no picture.
    const auto level = [&] { return Number(machine, "CoffeeMachineController", "FillIndex"); };
    const auto shown = [&](std::string_view name) { return machine.GetEntity().Find(std::string(name))->IsActive(); };
    RunFrames();
    EXPECT_EQ(level(), 2);
    EXPECT_TRUE(shown("Full") && !shown("Middle") && !shown("Low"));

    // The state that the button shows again at load or at the start is no press.
    button.SetClickState(1, false);
    button.SetClickState(1, false);
    EXPECT_EQ(level(), 2);

    for (int expected : {1, 0, -1}) {
        // Switches the button off before each pour. This is a press as well but uses no coffee, so
        // each round takes one level: 2 to 1, 0 and then -1.
        button.SetClickState(0, true);
        button.SetClickState(1, true);
        EXPECT_EQ(level(), expected);
    }
    EXPECT_TRUE(!shown("Full") && !shown("Middle") && !shown("Low"));
    EXPECT_TRUE(button.BlockInteraction());
    button.SetClickState(1, true);
    EXPECT_EQ(level(), -1) << "never below empty";
    // An empty tank is saved as -1 and not left out; the loads below use the same key.
    EXPECT_EQ(saved.GetComponentDataJSON(), R"({"<FillIndex>k__BackingField":-1})");
    EXPECT_EQ(saved.IsModified(), ComponentState::Unknown);

    struct Case {
        std::string_view json;
        int level;
        bool blocked;
    };
    // The cases run in turn on one machine, so each load has to set both the level and the block
    // anew: the first one frees a button that the empty tank had blocked. Levels out of range are
    // clamped, -7 to -1 and 9 to 2.
    for (const Case& c :
         {Case{R"({"<FillIndex>k__BackingField":1})", 1, false}, Case{R"({"<FillIndex>k__BackingField":-1})", -1, true},
          Case{R"({"<FillIndex>k__BackingField":-7})", -1, true},
          Case{R"({"<FillIndex>k__BackingField":9})", 2, false}}) {
        saved.LoadComponentDataFromJSON(std::string(c.json));
        EXPECT_EQ(level(), c.level) << c.json;
        EXPECT_EQ(button.BlockInteraction(), c.blocked) << c.json;
    }
}

// A tap saved while it poured: at the start it shows itself switched off, and only a press pours again.
TEST_F(FoodMachines, ATapSavedWhilePouringComesBackOffAndPoursNothing) {
    ItemBase& sink = Furniture({0, -8}, R"(
children:
  Basin: {extends: Spout, pours: Water}
  Tap: {ClickActionStateChanger: {loopStates: true, currentState: 1}}
)");
    auto& button = Part<ClickActionStateChanger>(sink);
    const auto& stream = Part<ParticleEmitter>(sink);
    RunFrames();
    EXPECT_EQ(button.CurrentState(), 0);
    EXPECT_FALSE(stream.IsPlaying());

    // Shows that this sink can pour, so the silence above came from the missing press and not from
    // a faulty setup.
    button.SetClickState(1, true);
    RunFrames();
    EXPECT_TRUE(stream.IsPlaying());
}

TEST_F(FoodMachines, TheMicrowaveHeatsWhatItsDoorIsShutOnAndOpeningItStopsTheHeat) {
    ItemBase& microwave = Furniture({0, -8}, R"(
children:
  Inside: {extends: Shelf, position: [0, 0.6]}
  Glow: {SpriteRenderer: {color: "#FFFFFF00"}, FadeEffect: {animationDuration: 0.2}}
  Tap:
    ClickActionStateChanger: {loopStates: true}
    MicrowaveController: {heatingDuration: 2, clickStateChanger: Tap, itemsContainer: Inside, redLightFade: Glow}
)");
    auto& door = Part<ClickActionStateChanger>(microwave);
    // The member is read as text, hence the comparisons with "true" and "false".
    const auto heating = [&] { return ReadMember(Named(microwave, "MicrowaveController"), "IsHeating")->Text(); };
    RunFrames();

    // State 1 is the open door and state 0 the shut one; heating starts on the press that shuts
    // it.
    door.SetClickState(1, true);
    door.SetClickState(0, true);
    EXPECT_EQ(heating(), "false") << "nothing inside";

    ItemDraggable& bun = Shipped("I_1041_0_Bun", {0, -7});
    auto& cook = Part<ActionCook>(bun);
    // Put straight into the container, without a drag, while the door is shut. That alone starts
    // no heating.
    microwave.GetEntity().Find("Inside")->GetComponent<ItemsContainer>()->AddItem(bun);
    RunFrames();
    const CookState raw = cook.CurrentCookState();

    door.SetClickState(1, true);
    door.SetClickState(0, false);
    EXPECT_EQ(heating(), "false") << "a state shown again heats nothing";

    door.SetClickState(0, true);
    EXPECT_EQ(heating(), "true");
    RunFor(1);
    door.SetClickState(1, true);
    // Heating takes 2 s and was stopped after 1. Had it gone on behind the open door, it would be
    // done by now.
    RunFor(2);
    EXPECT_EQ(cook.CurrentCookState(), raw) << "opened halfway";

    door.SetClickState(0, true);
    // A little more than one whole heating of 2 s.
    RunFor(2.2f);
    EXPECT_EQ(heating(), "false");
    EXPECT_NE(cook.CurrentCookState(), raw);
}

TEST_F(FoodMachines, AnIngredientsPicturesShowOnlyWhileItHoldsOneOfTheirIngredients) {
    ItemDraggable& cup = Item({0, -8}, R"(
ItemIngredients:
AdditionalIngredientSpritesController:
  customIngredientSprites: [{Ingredients: [MilkCoffee, MilkTea], Visuals: [Foam]}, {Ingredients: [Water], Visuals: [Drop]}]
children:
  Foam: {SpriteRenderer: {}}
  Drop: {SpriteRenderer: {}}
)");
    auto& ingredients = Part<ItemIngredients>(cup);
    const auto shown = [&](std::string_view name) { return cup.GetEntity().Find(std::string(name))->IsActive(); };
    RunFrames();
    // The snippet leaves both pictures active, so the controller itself must have hidden them for
    // an empty cup.
    EXPECT_FALSE(shown("Foam") || shown("Drop"));
    // MilkTea is the second name in its entry: any one of the listed ingredients is enough for the
    // picture.
    ingredients.AddIngredient(Assets::Find<ItemIngredientSO>("MilkTea"), true);
    EXPECT_TRUE(shown("Foam") && !shown("Drop"));
    // Foam goes as Drop comes: the pictures follow what the cup holds now, not everything that was
    // ever added.
    ingredients.AddIngredient(Assets::Find<ItemIngredientSO>("Water"), false);
    EXPECT_TRUE(!shown("Foam") && shown("Drop"));
    ingredients.ConsumeIngredient();
    EXPECT_FALSE(shown("Foam") || shown("Drop"));
}

}  // namespace
}  // namespace rozized
