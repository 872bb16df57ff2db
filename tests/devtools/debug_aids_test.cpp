/*
 * Checks the development aids in small scenes spawned from text: the pickers of frame rate and
 * sprite size, the sway switch, the sum of elapsed times and the strip of frame times. Names in
 * that text serve twice, as entities the test looks up and as references by which the components
 * find each other. Frames run after spawning, so that the components have set themselves up before
 * they are read. ElapsedTime and FilledRows need no scene and are tested by themselves.
 */
#include "devtools/scenes/debug_aids.h"

#include "devtools/performance/performance_monitor.h"
#include "devtools/scenes/size_test_controller.h"
#include "devtools/scenes/size_test_grid_controller.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/ui_dropdown.h"
#include "support/game_test.h"

namespace rozized {
namespace {

/// The development aids in a canvas of their own, with the shipped content at hand.
class DebugAidsTest : public GameTest {
protected:
    /// A dropdown of these options, the second chosen, with more components beside it.
    engine::UiDropdown& Dropdown(const std::string& options, const std::string& more) {
        // The options are pasted in as they are, so the caller quotes each one, and more must be a
        // single component line. Indentation is part of the format: a changed space in these
        // literals would move a component to another entity.
        Spawn(
            "Canvas: {}\nchildren:\n  Choice:\n    UiRect: {size: [200, 50]}\n    UiImage: {}\n"
            "    UiDropdown: {caption: Caption, itemTemplate: List/Item, options: [" +
            options + "], value: 1}\n    " + more +
            "\n    children:\n      Caption: {UiRect: {}, UiLabel: {}}\n"
            "      List: {UiRect: {}, children: {Item: {UiRect: {}, UiButton: {}, children: {Label: {UiRect: {}, "
            "UiLabel: {}}}}}}\n");
        RunFrames();
        return *engine::Scenes::FindEntity("Choice")->GetComponent<engine::UiDropdown>();
    }
};

TEST_F(DebugAidsTest, TheFrameRatePickerSetsTheRateOfItsOptionAndIgnoresOneThatIsNoNumber) {
    engine::UiDropdown& dropdown = Dropdown(R"("120", "45", "fast")", "TargetFramerateController: {}");
    // The second option, 45, is already applied although nothing has been chosen yet, so the
    // picker takes over the initial value too.
    EXPECT_EQ(engine::Application::TargetFrameRate(), 45);
    dropdown.SetValue(0);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 120);
    dropdown.SetValue(2);
    // The word fast cannot be read as a number, so the 120 of the choice before stays.
    EXPECT_EQ(engine::Application::TargetFrameRate(), 120);
}

TEST_F(DebugAidsTest, EverySpriteIsDrawnAtTheSizeOfTheReferenceTheLastOfTheList) {
    Spawn(R"(
children:
  Shown: {scale: [2, 3], SpriteRenderer: {sprite: food/banana}}
  Screen:
    Canvas: {}
    SizeTestController: {sr: Shown, dropdown: Choice, sprites: [food/apple, food/banana, market/cart]}
    children:
      Choice:
        UiRect: {size: [200, 50]}
        UiImage: {}
        UiDropdown: {caption: Caption, itemTemplate: List/Item}
        children:
          Caption: {UiRect: {}, UiLabel: {}}
          List: {UiRect: {}, children: {Item: {UiRect: {}, UiButton: {}, children: {Label: {UiRect: {}, UiLabel: {}}}}}}
)");
    RunFrames();
    auto& shown = *engine::Scenes::FindEntity("Shown")->GetComponent<engine::SpriteRenderer>();
    auto& dropdown = *engine::Scenes::FindEntity("Choice")->GetComponent<engine::UiDropdown>();
    ASSERT_EQ(dropdown.Options().size(), 3u);
    // The last sprite first, each with its picture and its size in hundredths of a unit.
    const engine::Sprite& cart = *dropdown.Options()[0].image;
    EXPECT_EQ(dropdown.Options()[2].text, SizeTestGridController::SizeText(*dropdown.Options()[2].image));
    // The entity was spawned with the banana, but the picker shows its first option, the cart,
    // from the start.
    EXPECT_EQ(shown.GetSprite(), &cart);
    // The size every sprite has to match: the cart's own bounds times the scale of 2 by 3 given to
    // the entity.
    const engine::Vec2 reference = cart.Bounds().Size() * engine::Vec2(2, 3);
    // Option 0 is already chosen, so going from 2 down to 0 makes each step a real change. The
    // sprites differ in size, so the scale must be worked out anew each time for the drawn bounds
    // to stay equal to the reference.
    for (int option : {2, 1, 0}) {
        dropdown.SetValue(option);
        EXPECT_EQ(shown.GetSprite(), dropdown.Options()[static_cast<std::size_t>(option)].image.Get());
        const engine::Vec2 size = shown.Bounds().Size();
        EXPECT_NEAR(size.x, reference.x, 1e-3) << option;
        EXPECT_NEAR(size.y, reference.y, 1e-3) << option;
    }
}

TEST_F(DebugAidsTest, TheSwaySwitchStartsOffAndSetsEveryBuildingOfTheMap) {
    Enter(SceneNames::MainMap);
    std::vector<engine::Component*> sways;
    for (engine::Component* component : engine::Scenes::FindAll<engine::Component>()) {
        // The component is recognised by the name of its type, so renaming the class would leave
        // this list empty.
        if (component->GetType().name == "BuildingSwayController") sways.push_back(component);
    }
    // Without this the loops below would pass on an empty list and prove nothing.
    ASSERT_FALSE(sways.empty());
    Spawn(R"(
Canvas: {}
children:
  Sway:
    UiRect: {size: [200, 50]}
    UiImage: {}
    UiButton: {}
    SwayDebug: {buttonText: Label}
    children: {Label: {UiRect: {}, UiLabel: {}}}
)");
    RunFrames();
    const auto label = [] { return engine::Scenes::FindEntity("Sway/Label")->GetComponent<engine::UiLabel>(); };
    EXPECT_EQ(label()->Text(), "Sway: False");
    Click("Sway");
    EXPECT_EQ(label()->Text(), "Sway: True");
    // Half-transparent green marks the switch as on.
    EXPECT_EQ(label()->GetColor(), (engine::Color{0, 1, 0, 0.5f}));
    // One click has to reach all the buildings found before, not just one; the second click turns
    // the same ones off.
    for (engine::Component* sway : sways) EXPECT_TRUE(sway->IsEnabled());
    Click("Sway");
    EXPECT_EQ(label()->Text(), "Sway: False");
    for (engine::Component* sway : sways) EXPECT_FALSE(sway->IsEnabled());
}

TEST(ElapsedTimeTest, EachStretchAddsToTheSumUntilReset) {
    // The sums are static and outlive a test, so they are cleared before anything is measured.
    ElapsedTime::Reset();
    EXPECT_EQ(ElapsedTime::Sum(), 0);
    ElapsedTime::EndTime();
    EXPECT_GE(ElapsedTime::Last(), 0);
    // After a single stretch the sum and the last stretch are the same number.
    EXPECT_DOUBLE_EQ(ElapsedTime::Sum(), ElapsedTime::Last());
    ElapsedTime::Reset();
    EXPECT_EQ(ElapsedTime::Sum(), 0);
    EXPECT_EQ(ElapsedTime::Start(), 0);
}

TEST(PerformanceMonitorTest, AColumnFillsAsMuchOfTheStripAsTheFrameTookOfTheLongestShown) {
    struct Case {
        float frame;
        int rows;
    };
    // With a longest frame of 0.1 and 600 rows, 0.05 fills 0.05 / 0.1 * 600 = 300. A frame of 0.5
    // would need 3000 and is held at 600, and zero or negative times fill none.
    for (const Case& each : {Case{0.05f, 300}, Case{0.1f, 600}, Case{0.5f, 600}, Case{0, 0}, Case{-1, 0}}) {
        EXPECT_EQ(PerformanceMonitor::FilledRows(each.frame, 0.1f, 600), each.rows) << each.frame;
    }
    // A longest frame of 0 gives no rows instead of a division by zero.
    EXPECT_EQ(PerformanceMonitor::FilledRows(0.05f, 0, 600), 0);
}

TEST_F(DebugAidsTest, TheFrameTimeStripIsMadeOnceAndStaysAcrossScenes) {
    Spawn("PerformanceMonitor: {}");
    // The second one has to give way to the first, or two strips would be drawn over each other.
    Spawn("PerformanceMonitor: {}");
    RunFrames(3);
    EXPECT_EQ(engine::Scenes::FindAll<PerformanceMonitor>().size(), 1u);
    Enter(SceneNames::DazarOvovMain);
    auto monitors = engine::Scenes::FindAll<PerformanceMonitor>();
    ASSERT_EQ(monitors.size(), 1u);
    EXPECT_EQ(monitors[0]->GetEntity().Name(), "PerformanceMonitorCanvas");
    EXPECT_TRUE(monitors[0]->GraphShown());
    // The column depends on how many frames have run so far, so only its progress is checked: one
    // column for each frame.
    const int column = monitors[0]->Column();
    RunFrames(2);
    EXPECT_EQ(monitors[0]->Column(), column + 2);
}

}  // namespace
}  // namespace rozized
