/*
 * Builds small canvases from YAML text and checks their layout, their pixels and how they answer
 * touches and keys. A test calls Build, which spawns the scene and runs frames, then looks up
 * components by entity name and drives them through Input or Keyboard, with frames run after each
 * step so that the widgets see it. Positions are screen pixels counted from the bottom left, with
 * y going up. The scroll view and input field tests build on the same fixture and set up their
 * canvas once for each test.
 */
#include "platform/ui/canvas.h"

#include "platform/ui/sight.h"

#include "platform/input/input.h"
#include "platform/input/keyboard.h"
#include "platform/render/frame.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/ui_button.h"
#include "platform/ui/widgets/ui_input_field.h"
#include "platform/ui/widgets/ui_slider.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// One unit of the canvas is one pixel of the 1280 x 720 screen.
class CanvasTest : public EngineTest {
protected:
    // The children follow "children:" on the same line, so they are given as a YAML mapping in
    // braces. The doubled braces in the format string are fmt's escape for single ones.
    void Build(std::string_view children) {
        root =
            &Spawn(fmt::format("Camera: {{background: '#000000'}}\nchildren:\n  Canvas:\n"
                               "    Canvas: {{size: [720, 720]}}\n    children: {}",
                               children));
        RunFrames();
    }
    template <class T>
    T& At(std::string_view name) {
        // Hidden entities are found as well, which the placeholder of an input field needs. The
        // results are dereferenced unchecked, so the name and the component must exist.
        return *Ref<T>(Scenes::FindEntity(name, Inactive::Include)->GetComponent<T>());
    }
    /// Leaves the finger down.
    static void Drag(Vec2 from, Vec2 to) {
        Input::Press(0, from);
        RunFrames();
        // The way is split into ten moves with frames between them, so a drag of 300 pixels is
        // seen as steps of 30 and not as one jump.
        for (int step = 1; step <= 10; ++step) {
            Input::Move(0, Lerp(from, to, step / 10.0f));
            RunFrames();
        }
    }
    static void Release() {
        Input::Release(0);
        RunFrames();
    }
    static void Tap(Vec2 point) {
        Drag(point, point);
        Release();
    }

    // Also the owner the tests pass when they add listeners.
    Ref<Entity> root;
};

TEST_F(CanvasTest, RectanglesFollowTheirAnchorsWhenTheScreenChanges) {
    Build(R"({Panel: {UiRect: {anchor: [0.5, 0, 1, 1], margins: [10, 20, 30, 40]},
                      children: {Corner: {UiRect: {anchor: TopRight, pivot: [1, 1], size: [50, 60]}}}}})");
    // The anchors span the right half of the screen, x 640 to 1280 and y 0 to 720. The margins are
    // left, bottom, right and top, giving 650, 20, 1250 and 680. Corner hangs by its own top right
    // corner from the panel's, so it starts at 1250 - 50 and 680 - 60.
    EXPECT_EQ(At<UiRect>("Panel").WorldRect(), (Rect{{650, 20}, {1250, 680}}));
    EXPECT_EQ(At<UiRect>("Corner").WorldRect(), (Rect{{1200, 620}, {1250, 680}}));

    Application::SetScreenSize({1920, 1440});
    RunFrames();
    // At twice the height one unit is two pixels. The panel's top right corner is at 1920 - 2 * 30
    // = 1860 and 1440 - 2 * 40 = 1360, and Corner measures 100 by 120.
    EXPECT_EQ(At<UiRect>("Corner").WorldRect(), (Rect{{1760, 1240}, {1860, 1360}}));

    At<UiRect>("Panel").SetOffsetMax({0, 0});
    // Moving one corner leaves the offset of the other, which is in canvas units and not in
    // pixels. No frame is run here, so the child's rectangle must be up to date as soon as it is
    // asked for.
    EXPECT_EQ(At<UiRect>("Panel").OffsetMin(), Vec2(10, 20));
    EXPECT_EQ(At<UiRect>("Corner").WorldRect().max, Vec2(1920, 1440));
}

TEST_F(CanvasTest, MovingTheEntityMovesItsRectangleForGood) {
    Build("{Box: {UiRect: {anchor: Top, position: [0, -100], size: [10, 10]}}}");
    At<UiRect>("Box").GetEntity().SetLocalPosition({5, 0, 0});
    // The frames give the layout its chance to put the box back, which it must not do.
    RunFrames(2);
    // The entity's position counts from the middle of the canvas, the anchored one from the middle
    // of its top edge, 360 units higher. A local y of 0 is therefore -360 from the anchor.
    EXPECT_EQ(At<UiRect>("Box").AnchoredPosition(), Vec2(5, -360));
    EXPECT_EQ(At<UiRect>("Box").WorldRect().Center(), Vec2(645, 360));
}

TEST_F(CanvasTest, AGridLayoutWrapsSkipsHiddenChildrenAndFitsItsHeight) {
    Build(R"({Grid: {UiRect: {anchor: TopLeft, pivot: [0, 1], size: [250, 0]},
                     UiLayout: {flow: Grid, spacing: [10, 10], align: [0, 1], fit: true},
                     children: {A: {UiRect: {size: [100, 50]}}, B: {active: false, UiRect: {size: [100, 50]}},
                                C: {UiRect: {size: [100, 50]}}, D: {UiRect: {size: [100, 50]}}}}})");
    // The hidden B takes no cell, so C stands beside A at 100 + 10 = 110. D would end at 320, past
    // the width of 250, and starts a second row 10 below the first. The fitted height is 50 + 10 +
    // 50 = 110.
    EXPECT_EQ(At<UiRect>("C").WorldRect(), (Rect{{110, 670}, {210, 720}}));
    EXPECT_EQ(At<UiRect>("D").WorldRect(), (Rect{{0, 610}, {100, 660}}));
    EXPECT_EQ(At<UiRect>("Grid").Size(), Vec2(250, 110));
}

TEST_F(CanvasTest, TheTopmostGraphicTakesATapAndGroupsLockOrLetThrough) {
    Build(
        R"({Under: {UiImage: {}, UiButton: {}}, Cover: {UiGroup: {}, children: {Over: {UiImage: {}, UiButton: {}}}}})");
    std::string clicks;
    At<UiButton>("Under").OnClick.Add(root, [&] { clicks += "under "; });
    At<UiButton>("Over").OnClick.Add(root, [&] { clicks += "over "; });

    Tap({100, 100});
    // Over still takes the tap but does not click, and Under hears nothing because it is covered.
    At<UiGroup>("Cover").interactable = false;
    Tap({100, 100});
    // Now the group is passed through, and the tap reaches Under.
    At<UiGroup>("Cover").blocksInput = false;
    Tap({100, 100});
    EXPECT_EQ(clicks, "over under ");
}

TEST_F(CanvasTest, ClippingFadingAndSweepsShowInThePixels) {
    Build(R"({Window: {UiRect: {anchor: BottomLeft, pivot: [0, 0], size: [100, 100]}, UiClip: {}, UiGroup: {alpha: 0.5},
                       children: {Big: {UiRect: {size: [400, 400]}, UiImage: {}}}},
              Pie: {UiRect: {size: [200, 200]}, UiImage: {fill: AroundFromTop, fillAmount: 0.25}}})");
    const auto picture = Frame::Capture();
    // White at half strength over black gives about 128. Big reaches far past its window, from
    // -150 to 250, so only the clip can make the pixel at x 110 black.
    EXPECT_NEAR(picture->GetPixel({90, 90}).r, 128, 2);
    EXPECT_EQ(picture->GetPixel({110, 90}).r, 0);
    // The clip holds for touches as well as for pixels.
    EXPECT_TRUE(At<Canvas>("Canvas").Raycast({110, 90}).empty());
    // The pie spans 540 to 740 and 260 to 460. A quarter filled clockwise from the top lights the
    // upper right part only, so the points to the lower right and the upper left stay black.
    EXPECT_EQ(picture->GetPixel({730, 450}).r, 255);
    EXPECT_EQ(picture->GetPixel({730, 350}).r, 0);
    EXPECT_EQ(picture->GetPixel({630, 450}).r, 0);
}

TEST_F(CanvasTest, ItsOpaqueImagesCoverTheWorldUnderThem) {
    Build(R"({Solid: {UiRect: {anchor: BottomLeft, pivot: [0, 0], size: [100, 100]}, UiImage: {}},
              Faint: {UiRect: {anchor: BottomLeft, pivot: [0, 0], size: [100, 100]}, UiGroup: {alpha: 0.3},
                      children: {Inner: {UiRect: {}, UiImage: {}}}},
              Touch: {UiRect: {anchor: BottomLeft, pivot: [0, 0], size: [300, 300]}, UiGraphic: {}}})");
    // The 100 pixels at the bottom left of the screen are the four units from the view's corner.
    const auto byName = [](const Rect& area) {
        std::vector<std::string> names;
        for (const Cover& cover : CoversOver(area, SortKey(), nullptr)) names.push_back(cover.by->Name());
        return names;
    };
    // At 25 pixels to a unit the view begins at -25.6, and Solid ends four units on, at -21.6. The
    // first area lies under all three, but Faint is translucent and Touch draws no image. The
    // second lies under Touch alone, so nothing covers it.
    EXPECT_EQ(byName(Rect{{-25, -14}, {-24, -13}}), std::vector<std::string>{"Solid"});
    EXPECT_TRUE(byName(Rect{{-20, -14}, {-19, -13}}).empty());
}

TEST_F(CanvasTest, AnUnclippedGraphicLeavesItsWindowWhole) {
    Build(R"({Window: {UiRect: {anchor: BottomLeft, pivot: [0, 0], size: [100, 100]}, UiClip: {},
                       children: {Big: {UiRect: {size: [400, 400]}, UiImage: {clipped: false}}}}})");
    const auto picture = Frame::Capture();
    EXPECT_EQ(picture->GetPixel({90, 90}).r, 255);
    // Outside the window, which ends at 100, but inside the image, which ends at 250.
    EXPECT_EQ(picture->GetPixel({210, 210}).r, 255);
    EXPECT_EQ(picture->GetPixel({260, 260}).r, 0);
    EXPECT_FALSE(At<Canvas>("Canvas").Raycast({210, 210}).empty());
}

TEST_F(CanvasTest, ASliderFollowsTheFingerAndTellsOnlyOfNewValues) {
    Build(R"({Slider: {UiRect: {size: [200, 50]}, UiGraphic: {}, UiSlider: {handle: Knob, range: [-1, 1]},
                       children: {Knob: {UiRect: {size: [20, 20]}}}}})");
    std::vector<float> values;
    auto& slider = At<UiSlider>("Slider");
    slider.OnChanged.Add(root, [&](float value) { values.push_back(value); });

    // The slider spans x 540 to 740, so 690 is three quarters of the way: -1 + 0.75 * 2 = 0.5.
    Tap({690, 360});
    slider.SetValue(0.5f);
    slider.SetValue(-7);
    // Setting 0.5 again changes nothing and is not told, and -7 is told as the value it was held
    // to, -1.
    EXPECT_THAT(values, testing::ElementsAre(0.5f, -1));
    Drag({600, 360}, {1000, 100});
    EXPECT_EQ(slider.Value(), 1);
    // The finger went far to the right and down, but the knob stops at the end of the track and
    // keeps its height.
    EXPECT_EQ(At<UiRect>("Knob").WorldRect().Center(), Vec2(740, 360));
}

// A window 400 high over a list 1000 high. The list is itself a button, so a drag that counted as
// a tap would show up as a click.
class ScrollViewTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        Build(R"({View: {UiRect: {size: [300, 400]}, UiClip: {}, ScrollView: {content: List},
                         children: {List: {UiRect: {anchor: TopEdge, pivot: [0.5, 1], size: [0, 1000]},
                                           UiImage: {}, UiButton: {}}}}})");
    }
    // 0 shows the top of the list, and 1000 - 400 = 600 its bottom end; below 0 it is pulled past
    // the top.
    float Scrolled() { return At<UiRect>("List").AnchoredPosition().y; }
};

TEST_F(ScrollViewTest, AFlickGlidesToTheEndAndIsNoClick) {
    int clicks = 0;
    At<UiButton>("List").OnClick.Add(root, [&] { ++clicks; });
    Drag({640, 200}, {650, 500});
    Release();
    // The finger moved by 300, so the rest of the way to 600 must come from the glide.
    EXPECT_LT(Scrolled(), 400);
    RunFor(3);
    EXPECT_NEAR(Scrolled(), 600, 0.1f);
    EXPECT_EQ(clicks, 0);

    Tap({640, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, TellsHowMuchOfTheContentLiesBeyondEachEnd) {
    const ScrollView& view = At<ScrollView>("View");
    // "Before" is the lower end of the axis: with the top of the list in view, all 600 hidden
    // units lie below. Nothing is hidden sideways, as the list is as wide as the view.
    EXPECT_EQ(view.HiddenBefore(), Vec2(0, 600));
    EXPECT_EQ(view.HiddenAfter(), Vec2(0, 0));
    Drag({640, 200}, {650, 500});
    Release();
    RunFor(3);
    EXPECT_NEAR(view.HiddenBefore().y, 0, 0.1f);
    EXPECT_NEAR(view.HiddenAfter().y, 600, 0.1f);
}

TEST_F(ScrollViewTest, ANormalizedPositionRunsFromTheBottomEndToTheTopEnd) {
    ScrollView& view = At<ScrollView>("View");
    EXPECT_EQ(view.NormalizedPosition(), Vec2(0, 1));
    view.SetNormalizedPosition({0, 0.25f});
    // A quarter of the 600 hidden units lies below and the rest above.
    EXPECT_NEAR(view.HiddenBefore().y, 150, 0.01f);
    EXPECT_NEAR(view.HiddenAfter().y, 450, 0.01f);
    view.SetNormalizedPosition({0, -3});
    // A position out of range is held to the nearer end.
    EXPECT_EQ(view.NormalizedPosition(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, PullingPastTheEndStretchesOnlyAnElasticView) {
    Drag({640, 500}, {640, 200});
    // The finger pulls down by 300 from the top, where there is nothing more to show. The list
    // gives way, but by less than the finger moved, and springs back once it is let go.
    EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-20), testing::Gt(-200)));
    Release();
    RunFor(2);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);

    At<ScrollView>("View").elastic = false;
    Drag({640, 500}, {640, 200});
    EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

/// A field at the top of the screen, a button below it.
class InputFieldTest : public CanvasTest {
protected:
    void SetUp() override {
        CanvasTest::SetUp();
        Build(R"({Field: {UiRect: {anchor: TopEdge, pivot: [0.5, 1], size: [600, 80]}, UiImage: {},
                          UiInputField: {textLabel: Text, placeholder: Hint},
                          children: {Text: {UiRect: {anchor: Fill}, UiLabel: {align: [0, 0.5], size: 40}},
                                     Hint: {UiLabel: {text: Type here}}}},
                  Other: {UiRect: {size: [100, 100]}, UiImage: {}, UiButton: {}}})");
        // The three listeners write to one string, so a single comparison checks which events
        // came, how many, and in what order.
        field().OnValueChanged.Add(root, [&](const std::string& text) { heard += "changed:" + text + " "; });
        field().OnSubmit.Add(root, [&](const std::string& text) { heard += "submit:" + text + " "; });
        field().OnEndEdit.Add(root, [&](const std::string& text) { heard += "end:" + text + " "; });
    }
    /// Before `heard` goes.
    void TearDown() override { Keyboard::SetFocus(nullptr); }
    UiInputField& field() { return At<UiInputField>("Field"); }
    // What the label displays, which differs from the field's own text when the field is masked.
    std::string shown() { return At<UiLabel>("Text").Text(); }
    // The text arrives as one piece, so a field tells of one change and not of one for each
    // character.
    static void Type(std::string text) {
        Keyboard::Type(std::move(text));
        RunFrames();
    }
    static void Press(Key key) {
        Keyboard::Press(key);
        RunFrames();
    }

    std::string heard;
};

TEST_F(InputFieldTest, ATapGivesItTheKeysWhichEditAtTheCaret) {
    // Nothing has the focus yet, so these keys go nowhere and the hint stays.
    Type("lost");
    EXPECT_EQ(field().Text(), "");
    EXPECT_TRUE(Scenes::FindEntity("Hint", Inactive::Include)->IsActiveSelf());

    // The field is 80 high at the top of the screen, so 680 is its middle.
    Tap({640, 680});
    EXPECT_TRUE(field().IsFocused());
    EXPECT_FALSE(Scenes::FindEntity("Hint", Inactive::Include)->IsActiveSelf());
    // Step by step: héé, then hé after Backspace, hxyé typed before the last letter, xyé once Home
    // and Delete took the h, and xyé! at the end. Backspace removes é whole although it is two
    // bytes in UTF-8. Moving the caret tells nobody.
    Type("héé");
    Press(Key::Backspace);
    Press(Key::Left);
    Type("xy");
    Press(Key::Home);
    Press(Key::Delete);
    Press(Key::End);
    Type("!");
    EXPECT_EQ(field().Text(), "xyé!");
    EXPECT_EQ(shown(), "xyé!");
    EXPECT_EQ(heard, "changed:héé changed:hé changed:hxyé changed:xyé changed:xyé! ");
    EXPECT_TRUE(At<UiLabel>("Text").Caret().has_value());
}

TEST_F(InputFieldTest, ReturnSubmitsAndEndsTheEditButBreaksTheLineOfAFieldOfLines) {
    Tap({640, 680});
    Type("help");
    Press(Key::Return);
    // The submit is told before the end of the edit.
    EXPECT_EQ(heard, "changed:help submit:help end:help ");
    EXPECT_FALSE(field().IsFocused());
    EXPECT_FALSE(At<UiLabel>("Text").Caret().has_value());

    heard.clear();
    field().lineType = UiInputField::LineType::MultiLineNewline;
    // Focusing puts the caret behind the text that is there, so the break and what follows are
    // appended.
    field().Focus();
    Press(Key::Return);
    Type("me\nto");
    EXPECT_EQ(field().Text(), "help\nme\nto");
    EXPECT_EQ(heard, "changed:help\n changed:help\nme\nto ");
}

TEST_F(InputFieldTest, ALineBreakBreaksTheLineOfAFieldOfLinesAndSubmitsAFieldOfOne) {
    using LineType = UiInputField::LineType;
    const struct {
        LineType lineType;
        std::string text, heard;
        bool focused;
    } cases[] = {
        {LineType::SingleLine, "a", "changed:a submit:a end:a ", false},
        {LineType::MultiLineSubmit, "a\nb", "changed:a changed:a\n changed:a\nb ", true},
        {LineType::MultiLineNewline, "a\nb", "changed:a changed:a\n changed:a\nb ", true},
    };
    for (const auto& each : cases) {
        field().SetText("");
        // Emptied only after SetText, so that neither that change nor the end of the round before
        // is counted.
        heard.clear();
        field().lineType = each.lineType;
        field().Focus();
        Type("a");
        Press(Key::LineBreak);
        // A single line has lost the focus by now, so only the fields of several lines get the
        // second letter.
        if (field().IsFocused()) Type("b");
        EXPECT_EQ(field().Text(), each.text) << static_cast<int>(each.lineType);
        EXPECT_EQ(heard, each.heard) << static_cast<int>(each.lineType);
        EXPECT_EQ(field().IsFocused(), each.focused) << static_cast<int>(each.lineType);
        field().Unfocus();
    }
    heard.clear();
    field().lineType = LineType::MultiLineSubmit;
    field().Focus();
    // The text is still the two lines of the last round, and Return submits them where LineBreak
    // added a line.
    Press(Key::Return);
    EXPECT_EQ(heard, "submit:a\nb end:a\nb ") << "Return still submits the lines";
}

TEST_F(InputFieldTest, APressElsewhereOrDisablingEndsTheEdit) {
    Tap({640, 680});
    Type("a");
    // The button in the middle of the screen takes this press, and the b typed next reaches no
    // field.
    Tap({640, 360});
    EXPECT_FALSE(field().IsFocused());
    Type("b");
    field().Focus();
    field().SetEnabled(false);
    // The first end comes from the press elsewhere, the second from disabling the field while it
    // had the focus.
    EXPECT_EQ(heard, "changed:a end:a end:a ");
    EXPECT_EQ(Keyboard::Focused(), nullptr);
}

TEST_F(InputFieldTest, AMaskedFieldShowsStarsAndALimitCutsWhatIsTyped) {
    field().masked = true;
    field().characterLimit = 4;
    field().Focus();
    Type("sécret");
    // The limit counts characters and not bytes: sécr is four characters in five bytes. The mask
    // likewise shows one star for each character.
    EXPECT_EQ(field().Text(), "sécr");
    EXPECT_EQ(shown(), "****");
    field().SetTextWithoutNotify("ab");
    EXPECT_EQ(heard, "changed:sécr ");
    // Text set without notice still reaches the label, though no listener hears of it.
    EXPECT_EQ(shown(), "**");
}

}  // namespace
}  // namespace engine
