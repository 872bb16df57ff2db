/*
 * Drives buttons, swipes, popups, warped text and sprite sheets with made-up input and frames,
 * then checks clicks, scales, alphas, glyph corners and the sprites shown. Pointer events are
 * either passed straight to a widget's handler or sent through Input, with time run between press
 * and release.
 */
#include "foundation/ui/sprite_button.h"
#include "foundation/ui/sprite_sheet_animation.h"
#include "foundation/ui/swipe_detection.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/widgets/ui_button.h"
#include "support/engine_test.h"

namespace rozized {
namespace {

using namespace engine;
using UiWidgetsTest = EngineTest;

TEST_F(UiWidgetsTest, ASpriteButtonClicksUnlessTheFingerHasWanderedOrItIsLocked) {
    auto& button = Spawn<SpriteButton>("SpriteButton:");
    int clicks = 0;
    button.OnClick.Add(button, [&] { ++clicks; });
    const auto clickAfter = [&](float pixels) {
        PointerEvent event;
        event.position = {pixels, 0};
        button.OnPointerClick(event);
        return std::exchange(clicks, 0);
    };
    // A drift of 90 pixels still clicks; half a pixel more does not.
    EXPECT_EQ(clickAfter(90), 1);
    EXPECT_EQ(clickAfter(90.5f), 0);
    button.SetInteractable(false);
    EXPECT_EQ(clickAfter(0), 0);
}

TEST_F(UiWidgetsTest, ASpriteButtonGrowsWhilePressedAndEndsFlatAtItsOwnSize) {
    auto& button = Spawn<SpriteButton>("scale: [2, 3]\nSpriteButton:");
    const PointerEvent event;
    const auto scaleIs = [&](Vec3 expected) {
        return glm::distance(button.GetEntity().LocalScale(), expected) < 1e-5f;
    };
    button.OnPointerDown(event);
    RunFor(0.3f);
    // Ten percent above 2 and 3; the z scale ends at 0.
    EXPECT_TRUE(scaleIs({2.2f, 3.3f, 0}));
    button.OnPointerUp(event);
    RunFor(0.3f);
    EXPECT_TRUE(scaleIs({2, 3, 0}));

    button.SetInteractable(false);
    button.GetEntity().SetLocalScale({1, 1, 1});
    button.OnPointerDown(event);
    RunFor(0.3f);
    EXPECT_TRUE(scaleIs({1, 1, 1}));
}

TEST_F(UiWidgetsTest, AFingerOnTheRimStillClicksAButtonThatHasShrunkFromUnderIt) {
    auto& button = Spawn<UiButton>(R"(
Canvas: {size: [720, 720]}
children:
  Button: {extends: RoundButton, diameter: 200, ButtonOnClick: {overrideScaleDownPercent: true, scaleDownPercent: 35}})");
    int clicks = 0;
    button.OnClick.Add(button, [&] { ++clicks; });

    // Pressed, the button shrinks from a radius of 100 to 65. The finger on the rim is then
    // outside it, and the release must still count as a click.
    Input::Press(0, {735, 360});
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(button.GetEntity().LocalScale().x, 0.65f);
    Input::Release(0);
    RunFor(0.5f);
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(button.GetEntity().LocalScale().x, 1);
}

TEST_F(UiWidgetsTest, ASwipeIsHorizontalOnlyWhenItIsMoreSidewaysThanNot) {
    using enum SwipeDirection;
    // Sideways must win outright: the tie of 10 and 10 goes to Down, 10.5 against 10 to Right. No
    // movement at all also gives Down.
    const std::pair<Vec2, SwipeDirection> cases[] = {
        {{10, -10}, Down}, {{10.5f, -10}, Right}, {{-3, 1}, Left}, {{1, 3}, Up}, {{0, 0}, Down}};
    for (const auto& [drag, direction] : cases) EXPECT_EQ(SwipeDetection::GetSwipeDirection(drag), direction);
}

TEST_F(UiWidgetsTest, PopupsShareOneBackgroundUntilTheLastOfThemCloses) {
    Entity& root = Spawn(R"(
PanelsController: {panels: [First, Second, Own]}
children:
  FirstFade: PopupFade
  SecondFade: PopupFade
  OwnFade: PopupFade
  First: {active: false, PopupPanel: {fade: FirstFade, removeFadeOnDisable: true}}
  Second: {active: false, PopupPanel: {fade: SecondFade, removeFadeOnDisable: true}}
  Own: {active: false, PopupPanel: {fade: OwnFade, removeFadeOnDisable: true, persistentFade: true}})");
    // Opens or closes a popup, waits for the fades and lists their alphas in the order FirstFade,
    // SecondFade, OwnFade.
    const auto alphasAfter = [&](std::string_view popup, bool open) {
        root.Find(popup)->SetActive(open);
        RunFor(1);
        std::vector<float> alphas;
        for (const UiGroup* fade : root.GetComponentsInChildren<UiGroup>()) alphas.push_back(fade->Alpha());
        return alphas;
    };
    using testing::ElementsAre;
    EXPECT_THAT(alphasAfter("First", true), ElementsAre(1, 0, 0));
    // Second joins the background that First has opened, and that one stays after First closes,
    // until Second closes too. Own, with persistentFade set, shows its own fade beside it.
    EXPECT_THAT(alphasAfter("Second", true), ElementsAre(1, 0, 0));
    EXPECT_THAT(alphasAfter("Own", true), ElementsAre(1, 0, 1));
    EXPECT_THAT(alphasAfter("First", false), ElementsAre(1, 0, 1));
    EXPECT_THAT(alphasAfter("Second", false), ElementsAre(0, 0, 1));
    EXPECT_FALSE(root.Find("FirstFade")->GetComponent<UiGroup>()->blocksInput);
}

TEST_F(UiWidgetsTest, WarpedTextIsLiftedInTheMiddleOnceHoweverOftenItIsRefreshed) {
    auto& straight = Spawn<UiLabel>("UiLabel: {text: ooo, wrap: false}");
    auto& bent = Spawn<UiLabel>("{UiLabel: {text: ooo, wrap: false}, WarpText: {curveScale: 2}}");
    bent.Layout();
    // Forces a second layout. If the bend were added to corners already bent, the lift would be
    // about 40 instead of 20.
    bent.Invalidate();
    EXPECT_NEAR(bent.Layout().glyphs[1].corners[0].y - straight.Layout().glyphs[1].corners[0].y, 20, 0.2f);
    const auto& rising = bent.Layout().glyphs[0].corners;
    EXPECT_GT(rising[3].y, rising[0].y + 5);
}

TEST_F(UiWidgetsTest, ASpriteSheetSkipsSpritesInSlowFramesButNeverItsLast) {
    auto& sheet = Spawn<SpriteSheetAnimation>(R"(
SpriteRenderer:
SpriteSheetAnimation: {sprites: [ui/disc, ui/ring, ui/dot, ui/panel, ui/plate]})");
    EXPECT_FALSE(sheet.GetEntity().IsActive());
    Application::RunFrame(0.12);

    std::vector<std::string> shown;
    // A frame of 0.12 s passes three sprites, from index 0 to 3; the next would pass the end, so
    // it stops at index 4, the last. The limit of 9 ends the loop if the animation does not.
    for (sheet.PlayAnimation(); sheet.IsAnimating() && shown.size() < 9; Application::RunFrame(0.12)) {
        shown.push_back(sheet.GetComponent<SpriteRenderer>()->GetSprite()->Name());
    }
    EXPECT_THAT(shown, testing::ElementsAre("ui/disc", "ui/panel", "ui/plate"));
    EXPECT_FALSE(sheet.GetEntity().IsActive());
}

}  // namespace
}  // namespace rozized
