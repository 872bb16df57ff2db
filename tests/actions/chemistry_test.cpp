/*
 * Pours chemicals between bottles, beakers and cups and checks what each vessel holds afterwards.
 * The first case drives the holder's action directly and moves its aim point to set exact
 * distances, while the others carry a vessel and let the game find its partner. Contents are
 * compared by ingredient name, with an empty text for an empty vessel.
 */
#include "actions/chemistry/chemistry_actions.h"
#include "platform/particles/particle_emitter.h"
#include "support/item_test.h"

namespace rozized {
namespace {

using namespace engine;

class Chemistry : public ItemTest {
protected:
    static ItemDraggable& Beaker(Vec2 position, const std::string& chemical = "") {
        ItemDraggable& beaker = Shipped("I_7003_0_Beaker", position);
        if (!chemical.empty())
            Part<ItemIngredients>(beaker).AddIngredient(Assets::Find<ItemIngredientSO>(chemical), false);
        RunFrames();
        return beaker;
    }
    static std::string Contents(const ItemBase& vessel) {
        const ItemIngredientSO* held = Part<ItemIngredients>(vessel).Ingredient();
        return held ? held->Name() : "";
    }
};

TEST_F(Chemistry, ABottleTiltsByItsDistanceAndFillsOnlyFromClose) {
    ItemDraggable& beaker = Beaker({0, -8});
    auto& vessel = Part<ActionChemistryHolder>(beaker);
    // Tilting runs from distance 3, where it begins, to distance 1. At 4 the bottle stays upright,
    // and at 2, halfway, it stands at 64 degrees.
    vessel.RotationMaxMinDistance = {3, 1};
    // Pouring shows earlier than filling: at 2 the stream runs but the beaker gains nothing, while
    // 1.1 is under the threshold.
    vessel.FillThreshold = 1.2f;
    // Out of the vessel's zone, so that only this test registers it.
    ItemDraggable& bottle = Shipped("I_7001_0_RedChemical", {10, -8});
    RunFrames();
    Carry(bottle, {10, 0});
    Settle();
    vessel.StartAction(bottle);
    const auto holdAt = [&](float distance, float seconds, float depth = 0) {
        // The aim point moves under the spout while the bottle stays still, so the distance is
        // exact whatever the tilt does to the spout.
        beaker.GetEntity().Find("Aim")->SetPosition(bottle.GetEntity().Find("Spout")->Position() -
                                                    Vec3(0, distance, depth));
        RunFor(seconds);
    };
    const Entity& picture = *bottle.GetEntity().Find("Visual/Bottle");
    const auto& stream = Part<ParticleEmitter>(bottle);

    holdAt(4, 0.1f);
    EXPECT_NEAR(picture.LocalEulerAngles().z, 0, 0.1f);
    EXPECT_FALSE(stream.IsEmitting());

    holdAt(2, 2);
    EXPECT_NEAR(picture.LocalEulerAngles().z, 64, 0.1f);
    EXPECT_TRUE(stream.IsEmitting());

    // Depth is only the order of drawing: a vessel on a shelf lies far behind the carried bottle.
    holdAt(1.1f, 0.1f, -135);
    EXPECT_GT(picture.LocalEulerAngles().z, 110);
    EXPECT_TRUE(stream.IsEmitting());

    // Half a second up close is too short, and backing off must drop the started fill. The full
    // second further down then succeeds.
    holdAt(1.1f, 0.5f);
    holdAt(3.5f, 1);
    EXPECT_FALSE(stream.IsEmitting());
    EXPECT_EQ(Contents(beaker), "");

    holdAt(1.1f, 1);
    EXPECT_EQ(Contents(beaker), "ChemicalRed");

    vessel.StopAction(bottle);
    RunFor(0.3f);
    EXPECT_NEAR(picture.LocalEulerAngles().z, 0, 0.1f);
    EXPECT_FALSE(stream.IsEmitting());
}

// Blue and yellow make green. Which beaker is served does not matter, so the contents are compared
// as a set: one green, one still yellow, and the source empty.
TEST_F(Chemistry, AVesselHeldOverTwoOthersPoursOnce) {
    ItemDraggable& left = Beaker({-0.5f, -8}, "ChemicalYellow");
    ItemDraggable& right = Beaker({0.5f, -8}, "ChemicalYellow");
    ItemDraggable& source = Beaker({10, -8}, "ChemicalBlue");

    Carry(source, {0, -6});
    RunFor(2);

    EXPECT_EQ(Contents(source), "");
    EXPECT_EQ((std::set{Contents(left), Contents(right)}), (std::set<std::string>{"ChemicalGreen", "ChemicalYellow"}));
}

TEST_F(Chemistry, AVesselThatTakesNoIngredientsGetsNothing) {
    ItemDraggable& sealed = Item({0, -8}, "ItemIngredients:\nActionLiquidFill: {}");
    ItemDraggable& source = Beaker({10, -8}, "Water");
    // Tries the bottle's own action directly, as the carried beaker below covers just the other
    // way in.
    Part<ActionChemistryProvide>(Shipped("I_7001_0_RedChemical", {20, -8})).StartAction(sealed);

    Carry(source, {0, -7});
    RunFor(2);

    EXPECT_EQ(Contents(sealed), "");
    EXPECT_EQ(Contents(source), "Water");
}

TEST_F(Chemistry, ChemicalsAreNotPouredIntoCupsButWaterIs) {
    ItemDraggable& cup = Item({0, -8}, "ItemIngredients:\nActionIngredientReceive:\nActionLiquidFill: {}");
    ItemDraggable& source = Beaker({10, -8}, "ChemicalBlue");
    Carry(source, {0, -7});
    RunFor(1);
    EXPECT_EQ(Contents(cup), "");

    // The source still hangs over the cup, so the new contents alone must be enough to start the
    // pour.
    Part<ItemIngredients>(source).AddIngredient(Assets::Find<ItemIngredientSO>("Water"), false);
    RunFor(1);
    EXPECT_EQ(Contents(cup), "Water");
}

}  // namespace
}  // namespace rozized
