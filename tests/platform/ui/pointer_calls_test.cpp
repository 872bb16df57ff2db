#include "platform/ui/widgets/pointer_calls.h"

#include "platform/input/input.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A panel over the whole 1280 x 720 screen and a button in its middle, each calling what content binds; the marks
/// show which calls came.
class PointerCallsTest : public EngineTest {
protected:
    void Build(std::string_view panelCalls) {
        Spawn(fmt::format(R"(
Camera: {{background: '#000000'}}
children:
  Canvas:
    Canvas: {{size: [720, 720]}}
    children:
      Panel:
        UiRect: {{anchor: Fill}}
        UiImage: {{}}
        PointerCalls: {}
        children:
          Button:
            UiRect: {{size: [200, 200]}}
            UiImage: {{}}
            PointerCalls: {{onPointerDown: Down.SetActive(true), onPointerUp: Up.SetActive(true),
                            onPointerClick: Click.SetActive(true)}}
      Down: {{active: false}}
      Up: {{active: false}}
      Click: {{active: false}}
      Dragged: {{active: false}}
      Began: {{active: false}}
      Ended: {{active: false}}
)",
                          panelCalls));
        RunFrames();
    }
    static bool Shown(std::string_view mark) { return Scenes::FindEntity(mark) != nullptr; }
    static std::string Shown() {
        std::string marks;
        for (const char* mark : {"Down", "Up", "Click", "Began", "Dragged", "Ended"}) {
            if (Shown(mark)) marks += std::string(mark) + " ";
        }
        return marks;
    }
};

TEST_F(PointerCallsTest, ATapCallsPressReleaseAndClickInThatOrder) {
    Build("{}");
    Input::Press(0, {640, 360});
    RunFrames();
    EXPECT_EQ(Shown(), "Down ");
    Input::Release(0);
    RunFrames();
    EXPECT_EQ(Shown(), "Down Up Click ");
}

TEST_F(PointerCallsTest, ADragGoesToTheFirstObjectAboveThatBindsDragCalls) {
    Build("{onBeginDrag: Began.SetActive(true), onDrag: Dragged.SetActive(true), onEndDrag: Ended.SetActive(true)}");
    Input::Press(0, {640, 360});
    RunFrames();
    for (int step = 1; step <= 10; ++step) {
        Input::Move(0, {640 + step * 20, 360});
        RunFrames();
    }
    // The button binds no drag, so the panel takes it and the button is released at once, with no click.
    EXPECT_EQ(Shown(), "Down Up Began Dragged ");
    Input::Release(0);
    RunFrames();
    EXPECT_EQ(Shown(), "Down Up Began Dragged Ended ");
}

}  // namespace
}  // namespace engine
