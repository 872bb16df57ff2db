/*
 * Takes one in-game ad unit through a single test: a board with a poster child is spawned and
 * tapped through simulated input, taken out of click handling and put back, then deactivated and
 * reactivated. The taps are counted through InteractEvent, and the unit's registration is read
 * from the list in AdServices.
 */
#include "ads/units/in_game_ad_unit.h"

#include "ads/services/ad_services.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using InGameAdUnitTest = engine::EngineTest;

TEST_F(InGameAdUnitTest, TapsReachTheUnitWhileItHandlesClicksAndItIsKnownWhileEnabled) {
    Spawn("name: Camera\ntag: MainCamera\nCamera:");
    InGameAdUnit& unit = Spawn<InGameAdUnit>(R"(
name: Board
InGameAdUnit: {Placeholder: Poster}
children:
  Poster:
    SpriteRenderer: {sprite: market/poster}
    BoxCollider: [-2, -2, 2, 2]
    InGameAdUnitClickHandler:
)");
    auto& poster = *unit.GetEntity().Find("Poster");
    EXPECT_FALSE(poster.GetComponent<engine::Renderer>()->IsEnabled());
    EXPECT_THAT(AdServices::GetInGameAdUnits(), testing::ElementsAre(engine::Ref<InGameAdUnit>(&unit)));
    EXPECT_EQ(unit.CurrentState(), InGameAdUnit::State::Enabled);

    int interactions = 0;
    unit.InteractEvent.Add(engine::Owner::Process(), [&] { ++interactions; });
    // Frames run on both sides of the press and the release so that each is handled by itself; the
    // world point {0, 0} falls within the poster's box of -2 to 2.
    const auto tap = [] {
        RunFrames();
        engine::Input::Press(0, engine::Camera::Main()->WorldToScreen({0, 0}));
        RunFrames();
        engine::Input::Release(0);
        RunFrames();
    };
    tap();
    EXPECT_EQ(interactions, 1);

    unit.SetHandleClick(false);
    EXPECT_FALSE(poster.GetComponent<engine::Collider>()->IsEnabled());
    EXPECT_FALSE(poster.GetComponent<InGameAdUnitClickHandler>()->IsEnabled());
    tap();
    EXPECT_EQ(interactions, 1);
    unit.SetHandleClick(true);
    EXPECT_TRUE(poster.GetComponent<engine::Collider>()->IsEnabled());
    tap();
    EXPECT_EQ(interactions, 2);

    int added = 0;
    // Added after the unit has already registered itself once, so the 1 expected below counts the
    // reactivation alone.
    AdServices::OnAddInGameAdUnit.Add(engine::Owner::Process(), [&] { ++added; });
    unit.GetEntity().SetActive(false);
    EXPECT_TRUE(AdServices::GetInGameAdUnits().empty());
    EXPECT_EQ(unit.CurrentState(), InGameAdUnit::State::Disabled);
    unit.GetEntity().SetActive(true);
    EXPECT_EQ(added, 1);
}

}  // namespace
}  // namespace rozized
